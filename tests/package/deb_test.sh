#!/usr/bin/env bash
# deb_test.sh ROOT VERSION WORKDIR
# The Debian package as a Linux user gets it. Builds the console tool as
# scripts/package does and makes the package with package/make-deb, then:
#   - its name, and dependencies that cover every library the tool needs;
#   - lintian finds no error and no warning;
#   - apt-get installs it from the file; the installed tool runs (--version,
#     --list, --list --json, an erase of an image file with a report), man
#     finds and renders its manual page without a warning, and bash loads
#     its completion where bash-completion looks;
#   - apt-get purge removes it and leaves nothing of it.
# Needs root; the only device it erases is an image file of its own.
set -uo pipefail
root=$1 version=$2 work=$3
. "$root/scripts/lib.sh"
package=blanquet-erase

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing a package needs root; run scripts/test as root"
  exit 77
fi
for need in apt-get dpkg-deb dpkg-shlibdeps dpkg-gencontrol lintian man python3 objdump; do
  command -v $need >/dev/null || { echo "SKIP: $need is missing; run scripts/setup"; exit 77; }
done
[ -f /usr/share/bash-completion/bash_completion ] ||
  { echo "SKIP: bash-completion is missing; run scripts/setup"; exit 77; }
mkdir -p "$work"
work=$(cd "$work" && pwd)
# A package this test installed and could not remove (a run that was
# killed) is removed now; one installed by anybody else is left alone.
mine=$work/.installed-by-deb-test
status() { dpkg-query -W -f='${db:Status-Abbrev}' $package 2>/dev/null | tr -d ' '; }
if [ -n "$(status)" ] && [ "$(status)" != un ] && [ ! -e "$mine" ]; then
  echo "SKIP: $package is installed on this machine ($(status)); the test would replace it and then remove it"
  exit 77
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
verdict() {  # verdict STATUS WHAT: reports a check by its status ($? after it)
  if [ "$1" -eq 0 ]; then echo "ok   $2"; else fail "$2"; fi
}
apt() {  # apt-get, waiting for another apt to let go of the dpkg lock
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; return 1; }
}
purge() { apt purge $package && rm -f "$mine"; }
trap '[ -e "$mine" ] && purge >/dev/null' EXIT
[ -e "$mine" ] && { purge || exit 1; }

# --- The package.
tool=$(build_deb_tool 2> "$work/build.log") || { cat "$work/build.log"; echo "FAIL: build"; exit 1; }
[ "$(built_version "$deb_dir")" = "$version" ] || fail "the release build is version $(built_version "$deb_dir")"
rm -rf "$work/out"
deb=$("$root/package/make-deb" "$tool" "$version" "$work/out") || { echo "FAIL: make-deb"; exit 1; }
[ "$(basename "$deb")" = "${package}_${version}_$(dpkg --print-architecture).deb" ]
verdict $? "the package is named $(basename "$deb")"
# Each library the tool loads comes from a package that Depends names.
owner() {  # the package that ships the file $1, under its name or its target's
  local real p
  real=$(readlink -f "$1")
  for p in "$1" "$real" "${real#/usr}"; do
    dpkg -S "$p" 2>/dev/null | head -1 | cut -d: -f1 | grep . && return
  done
}
depends=$(dpkg-deb -f "$deb" Depends)
missing=
for library in $(objdump -p "$tool" | awk '$1 == "NEEDED" { print $2 }'); do
  from=$(owner "$(ldconfig -p | awk -v l="$library" '$1 == l { print $NF; exit }')")
  [ -n "$from" ] && sed 's/, /\n/g' <<<"$depends" | cut -d' ' -f1 | grep -qxF "$from" ||
    missing+=" $library($from)"
done
[ -z "$missing" ]
verdict $? "Depends ($depends) covers every library the tool needs${missing:+; not:$missing}"

lintian -EIL +pedantic "$deb" > "$work/lintian.txt" 2>&1
sed -i '/running with root privileges is not recommended/d' "$work/lintian.txt"
echo "lintian: $(wc -l < "$work/lintian.txt") tags"
cat "$work/lintian.txt"
! grep -qE '^[EW]: ' "$work/lintian.txt"
verdict $? "lintian: no error and no warning"

# --- Installed as a user installs it.
touch "$mine"
(cd "$(dirname "$deb")" && apt install "./$(basename "$deb")")
verdict $? "apt-get install ./$(basename "$deb")"
[ "$(dpkg-query -W -f='${Status} ${Version}' $package 2>/dev/null)" = "install ok installed $version" ]
verdict $? "dpkg has $package $version installed"

export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
[ "$(command -v blanquet-erase)" = /usr/sbin/blanquet-erase ]
verdict $? "the tool is /usr/sbin/blanquet-erase"
[ "$(blanquet-erase --version)" = "blanquet-erase $version" ]
verdict $? "blanquet-erase --version"
blanquet-erase --list > "$work/list.txt" && grep -q "^Physical Drives$" "$work/list.txt"
verdict $? "blanquet-erase --list"
blanquet-erase --list --json > "$work/list.json" &&
  python3 "$root/tests/cli/check_listing.py" "$work/list.json" "$work/list.txt" "$version"
verdict $? "blanquet-erase --list --json"
image=$work/disk.img
head -c $((1024 * 1024 + 3 * 512)) /dev/zero | tr '\0' 'x' > "$image"
rm -f "$work/disk.json"
blanquet-erase --yes --verify --method 0 --report "$work/disk.json" "$image" > "$work/erase.log" 2>&1 &&
  cmp -s "$image" <(head -c $((1024 * 1024 + 3 * 512)) /dev/zero) &&
  python3 "$root/tests/cli/check_report.py" "$work/disk.json" outcome=verified \
    "version=$version" "device.path=$image" erase_bytes=$((1024 * 1024 + 3 * 512))
verdict $? "an erase of an image file, read back, with its report"

[ "$(man -w blanquet-erase)" = /usr/share/man/man8/$package.8.gz ]
verdict $? "man finds blanquet-erase(8)"
MANWIDTH=80 man --warnings 8 blanquet-erase > "$work/man.txt" 2> "$work/man.err" &&
  [ ! -s "$work/man.err" ] && grep -q "^EXIT STATUS$" "$work/man.txt" &&
  grep -q "blanquet-erase $version" "$work/man.txt"
verdict $? "man renders blanquet-erase(8) without a warning $(cat "$work/man.err")"
# bash-completion loads a command's completion on first use from its
# completions folder.
completed=$(bash -c '
  . /usr/share/bash-completion/bash_completion
  __load_completion blanquet-erase && complete -p blanquet-erase | grep -q " -F _blanquet_erase " ||
    exit 1
  compopt() { :; }
  COMP_WORDS=(blanquet-erase --me); COMP_CWORD=1; COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
  _blanquet_erase blanquet-erase --me blanquet-erase
  printf "%s\n" "${COMPREPLY[@]}"')
[ "$completed" = --method ]
verdict $? "bash loads the completion (--me completes to $completed)"

# --- Purged: nothing of it is left.
dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | grep -v '/$' > "$work/files.txt"
purge
verdict $? "apt-get purge $package"
[ -z "$(status)" ] || [ "$(status)" = un ]
verdict $? "dpkg knows $package no more"
left=$(while read -r f; do [ -e "$f" ] && echo "$f"; done < "$work/files.txt"
       ls -d /usr/share/doc/$package /var/lib/dpkg/info/$package.* 2>/dev/null)
[ -z "$left" ]
verdict $? "no file of it is left${left:+: $left}"

if [ $failures -eq 0 ]; then echo "deb_test: all passed"; else echo "deb_test: $failures failed"; fi
[ $failures -eq 0 ]

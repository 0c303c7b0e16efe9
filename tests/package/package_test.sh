#!/usr/bin/env bash
# package_test.sh ROOT BIN VERSION WORKDIR CHECKER
# The release as a Windows user gets it. Makes the packages from BIN with
# package/make-packages (and two more of other versions, for the upgrade
# rules), then, under Wine in a prefix of its own (WORKDIR/prefix):
#   - the checksums hold and the zip holds one folder with our files only;
#     Blanquet.exe starts from the unpacked folder;
#   - an older version installs; this one installs over it and replaces it
#     (one entry in Add/Remove Programs, with our version and publisher);
#   - the files and the Start-menu shortcut are where they belong, and the
#     installed program starts with its skin module beside it;
#   - an older package is refused over it, and a newer one replaces it;
#   - uninstalling leaves nothing of ours: no file, shortcut or registry key.
set -uo pipefail
root=$1 bin=$2 version=$3 work=$4 checker=$5
. "$root/scripts/lib.sh"
ensure_display || exit 1

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# verdict STATUS WHAT [WHY]: reports a check by its status, called as
# "verdict $? ..." right after it (before WHY's own commands change $?).
verdict() {
  if [ "$1" -eq 0 ]; then echo "ok   $2"; else fail "$2${3:+: $3}"; fi
}

mkdir -p "$work"
work=$(cd "$work" && pwd)
prefix=$work/prefix
export WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win32
# No menu entries or icons for this machine's desktop from the shortcut
# the installer makes inside the prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
# A prefix that a run left with our program installed is made anew: every
# run starts from a machine that never had it.
if [ -e "$prefix/.package-test-dirty" ]; then rm -rf "$prefix"; fi
"$root/scripts/wine-prefix" "$prefix" || exit 1
if [ ! -f "$prefix/.package-test-desktop" ]; then
  # Windows inside one virtual desktop, framed by Wine as on Windows, so
  # that the picture of the first window shows its caption.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.package-test-desktop"
fi
touch "$prefix/.package-test-dirty"

dos() { local p; p=$(readlink -f "$1"); echo "Z:${p//\//\\}"; }
msiexec() { wine msiexec "$@" >/dev/null 2>&1; }

# --- The packages.
out=$work/out
rm -rf "$out" "$work/older" "$work/newer"
if ! "$root/package/make-packages" "$bin" "$version" "$out" >/dev/null; then
  echo "FAIL: make-packages"; exit 1
fi
name=Blanquet-$version
zip=$out/$name-portable.zip msi=$out/$name.msi
older=0.0.1 newer=$(( ${version%%.*} + 1 )).0.0
"$root/package/make-packages" "$bin" $older "$work/older" >/dev/null || fail "an older package"
"$root/package/make-packages" "$bin" $newer "$work/newer" >/dev/null || fail "a newer package"

(cd "$out" && [ "$(wc -l < SHA256SUMS)" -eq 2 ] && sha256sum --quiet -c SHA256SUMS)
verdict $? "SHA256SUMS lists both packages and they match"

ours=(Blanquet.exe Blanquet.chm LICENSE.txt README.txt Voravaz.msstyles blanquet-erase.exe)
listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
want="$name/ $(for f in "${ours[@]}"; do echo "$name/$f"; done | sort | tr '\n' ' ')"
[ "$listing" = "$want" ]; verdict $? "the zip holds $name with our files only" "it holds $listing"
unzip -p "$zip" "$name/README.txt" | grep -q "Kestrelle Data Sanitizer $version"
verdict $? "README.txt names version $version"

rm -rf "$work/unzipped"
mkdir -p "$work/unzipped"
unzip -q "$zip" -d "$work/unzipped"; verdict $? "the zip unpacks"
echo "-- Blanquet.exe from the unpacked zip"
wine "$checker" "$(dos "$work/unzipped/$name")" | tr -d '\r'
verdict $? "the program from the unpacked zip"

# --- Install, upgrade, refuse a downgrade.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The Add/Remove Programs entries with our publisher, as "name|version"
# lines; their product codes are kept in product-codes for the search for
# leftovers.
entries() {
  wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk -v codes="$work/product-codes" '
    function flush() {
      if (pub == "Kestrelle") { print dn "|" dv; print key >> codes }
      pub = dn = dv = ""
    }
    /^HKEY_/ { flush(); key = $0; sub(/.*\\/, "", key); next }
    $1 == "Publisher" { pub = $3 }
    $1 == "DisplayVersion" { dv = $3 }
    $1 == "DisplayName" { dn = substr($0, index($0, "REG_SZ") + 10) }
    END { flush() }'
}
# A GUID as Windows Installer writes it in its registry keys: the first
# three groups reversed, every byte of the rest with its digits swapped.
packed() {
  local g=${1//[\{\}-]/} out i
  out=$(rev <<< "${g:0:8}")$(rev <<< "${g:8:4}")$(rev <<< "${g:12:4}")
  for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
  echo "$out"
}
upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' "$root/package/blanquet.wxs")
: > "$work/product-codes"
program_files=$prefix/drive_c/Program\ Files
install_dir=$program_files/Kestrelle\ Data\ Sanitizer
# The shortcut goes to the Programs folder of the Start menu: the common
# one on Windows (a per-machine install), the user's one under Wine, whose
# installer does not move it.
shortcuts() {
  find "$prefix/drive_c" -path '*/Start Menu/Programs/Kestrelle Data Sanitizer.lnk'
}

# The files of the prefix before anything of ours. Windows Installer keeps
# its folder of cached packages once it has one: it is the system's.
files() { (cd "$prefix/drive_c" && find . | grep -v -x './windows/Installer' | LC_ALL=C sort); }
files > "$work/before.files"

msiexec /i "$(dos "$work/older/Blanquet-$older.msi")" /qn
[ "$(entries)" = "Kestrelle Data Sanitizer|$older" ]; verdict $? "the older version ($older) installs"

msiexec /i "$(dos "$msi")" /qn; verdict $? "this version installs over it"
[ "$(entries)" = "Kestrelle Data Sanitizer|$version" ]
verdict $? "one Add/Remove Programs entry, version $version, publisher Kestrelle" "$(entries | paste -sd";")"
installed=$(cd "$install_dir" 2>/dev/null && ls | LC_ALL=C sort | tr '\n' ' ')
want_installed=$(printf '%s\n' "${ours[@]}" | LC_ALL=C sort | tr '\n' ' ')
[ "$installed" = "$want_installed" ]; verdict $? "the install folder holds our files" "it holds $installed"
for f in "${ours[@]}"; do
  cmp -s "$install_dir/$f" "$work/unzipped/$name/$f" || fail "installed $f differs from the zip's"
done
shortcut=$(shortcuts)
[ -n "$shortcut" ] && [ "$(wc -l <<< "$shortcut")" -eq 1 ]
verdict $? "one Start-menu shortcut: ${shortcut#"$prefix/"}"
grep -a -q 'Kestrelle Data Sanitizer\\Blanquet\.exe' "$shortcut" 2>/dev/null
verdict $? "the shortcut leads to the installed Blanquet.exe"

echo "-- the installed Blanquet.exe"
wine "$checker" 'C:\Program Files\Kestrelle Data Sanitizer' \
  "$(dos "$work")\\installed-first-window.bmp" | tr -d '\r'
verdict $? "the installed program"
v=$(wine "$install_dir/blanquet-erase.exe" --version 2>&1 | tr -d '\r')
[ "$v" = "blanquet-erase $version" ]; verdict $? "the installed blanquet-erase --version says $version" "$v"

! msiexec /i "$(dos "$work/older/Blanquet-$older.msi")" /qn; verdict $? "an older version is refused"
[ "$(entries)" = "Kestrelle Data Sanitizer|$version" ]; verdict $? "and this version stays" "$(entries | paste -sd";")"

msiexec /i "$(dos "$work/newer/Blanquet-$newer.msi")" /qn &&
  [ "$(entries)" = "Kestrelle Data Sanitizer|$newer" ]
verdict $? "a newer version ($newer) replaces this one" "$(entries | paste -sd";")"

# --- Uninstall.
msiexec /x "$(dos "$work/newer/Blanquet-$newer.msi")" /qn; verdict $? "it uninstalls"
[ -z "$(entries)" ]; verdict $? "no Add/Remove Programs entry is left"
[ ! -e "$install_dir" ]; verdict $? "the install folder is gone"
[ -z "$(shortcuts)" ]; verdict $? "the shortcut is gone"
wineserver -w
diff "$work/before.files" <(files) > "$work/left.files"
verdict $? "no file is left behind" "$(cat "$work/left.files")"
# The registry lines that name us: our names, our upgrade code and the
# product codes of what was installed, plain or packed.
patterns=(-e kestrelle -e blanquet -e voravaz -e "$upgrade_code" -e "$(packed "$upgrade_code")")
while read -r code; do patterns+=(-e "$code" -e "$(packed "$code")"); done < "$work/product-codes"
cat "$prefix/system.reg" "$prefix/user.reg" | grep -i -F "${patterns[@]}" > "$work/left.registry"
[ ! -s "$work/left.registry" ]; verdict $? "no registry entry of ours is left" "$(cat "$work/left.registry")"

wineserver -k 2>/dev/null || true
if [ $failures -eq 0 ]; then
  rm -f "$prefix/.package-test-dirty"
  echo "package_test: all passed"
else
  echo "package_test: $failures failed"
fi
[ $failures -eq 0 ]

#!/usr/bin/env bash
# The manual page and the bash completion stay true to the tool:
#   - the page renders without a warning (groff -ww, man --warnings) and has
#     the sections a manual page of a system tool has;
#   - its OPTIONS are --help's options, each of which the tool takes;
#   - its methods are --help's (label, group, passes), and the passes it
#     names are those the tool's report says each method wrote;
#   - the completion offers --help's options and methods, folders after
#     --report-dir, files and devices for DEVICE.
#   manual_test.sh TOOL ROOT VERSION
set -uo pipefail
tool=$1 root=$2 version=$3
page_source=$root/package/deb/blanquet-erase.8.in
completion=$root/package/deb/blanquet-erase.bash-completion
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for need in groff man python3; do
  command -v $need >/dev/null || { echo "SKIP: $need is missing; run scripts/setup"; exit 77; }
done
[ -f /usr/share/bash-completion/bash_completion ] ||
  { echo "SKIP: bash-completion is missing; run scripts/setup"; exit 77; }

# --- The page renders cleanly.
page=$tmp/blanquet-erase.8
sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/2024-05-31/g" "$page_source" > "$page"
grep -q @ "$page" && fail "a placeholder is left: $(grep -n @ "$page")"
out=$(groff -ww -z -man "$page" 2>&1) && [ -z "$out" ] || fail "groff -ww: $out"
MANWIDTH=80 man --warnings -l "$page" > "$tmp/page.txt" 2> "$tmp/man.err"
[ -s "$tmp/man.err" ] && fail "man -l: $(cat "$tmp/man.err")"
# Wide, so that every paragraph is one line.
MANWIDTH=1000 man -l "$page" 2>/dev/null | col -bx > "$tmp/wide.txt"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES "SEE ALSO"; do
  grep -qx "$section" "$tmp/wide.txt" || fail "the page has no $section"
done
grep -q "^BLANQUET-ERASE(8) .* BLANQUET-ERASE(8)$" "$tmp/wide.txt" || fail "the page is not blanquet-erase(8)"
grep -q "blanquet-erase $version" "$tmp/wide.txt" || fail "the page does not name version $version"

# --- Options and methods against --help, the passes against the reports.
"$tool" --help > "$tmp/help.txt" || fail "--help: exit $?"
mkdir "$tmp/reports"
for m in 0 1 2 3 4 5 6 7 8; do
  head -c 1536 /dev/zero > "$tmp/disk.img"
  "$tool" --yes --method $m --report "$tmp/reports/$m.json" "$tmp/disk.img" >/dev/null 2>&1 ||
    fail "method $m: exit $?"
done
python3 - "$tmp/wide.txt" "$tmp/help.txt" "$tmp/reports" > "$tmp/options.txt" <<'PY' || fail "the page and --help differ (above)"
import json, re, sys
page, help_text, reports = open(sys.argv[1]).read(), open(sys.argv[2]).read(), sys.argv[3]
ok = True
def differ(what, page, tool, source="--help"):
    global ok
    ok = False
    print(f"FAIL: {what}:\n  the page: {page}\n  {source}: {tool}", file=sys.stderr)

def section(text, name):
    return re.search(rf"^{name}\n(.*?)(?=^[A-Z][A-Z ]+$)", text, re.S | re.M).group(1)

# "-m, --method N" as a tag: the options and their arguments up to the text.
tag = r"-{1,2}[a-z][a-z-]*(?: [A-Z]+|\[=[A-Z]+\])?(?:, -{1,2}[a-z][a-z-]*(?: [A-Z]+)?)*"
page_options = re.findall(rf"^ {{7}}({tag})(?:$| )", section(page, "OPTIONS"), re.M)
help_options = re.findall(rf"^ +({tag})(?:$| )", help_text.split("\nOptions:\n")[1], re.M)
if sorted(page_options) != sorted(help_options):
    differ("options", page_options, help_options)

# "  2  DOD-5220.22M   Low, 3 passes" and "0 Fast Zero Write (Low, 1 pass): 00."
squeeze = lambda s: " ".join(s.split())
help_methods = {int(n): (squeeze(label), group, int(count)) for n, label, group, count in
                re.findall(r"^  (\d)  (.+?) +(Low|Medium|High), (\d+) pass", help_text, re.M)}
page_methods = {}
for n, label, group, count, passes in re.findall(
        r"^ {7}(\d) +(.+?) \((Low|Medium|High), (\d+) pass(?:es)?\): (.+?)\.(?: |$)", page, re.M):
    page_methods[int(n)] = (squeeze(label), group, int(count), passes.split(", "))
if {n: m[:3] for n, m in page_methods.items()} != help_methods:
    differ("methods", page_methods, help_methods)
for n, (_, _, count, passes) in page_methods.items():
    # "the 35 of method 7" stands for that method's passes.
    expanded = []
    for p in passes:
        step = re.fullmatch(r"(?:then )?the (\d+) of method (\d)", p)
        expanded += page_methods[int(step.group(2))][3] if step else [p.removeprefix("then ")]
    written = [p["pattern"] for p in json.load(open(f"{reports}/{n}.json"))["passes"]]
    if expanded != written or len(written) != count:
        differ(f"the passes of method {n}", expanded, written, "the report")

for o in help_options: print(o)
sys.exit(0 if ok else 1)
PY
[ -s "$tmp/options.txt" ] || fail "no option found in --help"
# Each option --help lists is one the tool takes: it is parsed, then
# --version ends the command (or the option does: --help, --list).
while read -r names; do
  for form in ${names//,/ }; do
    [[ $form == -* ]] || continue
    form=${form%%\[*}  # --purge[=ACTION]: the option alone
    args=("$form")
    argument=${names##* }
    [[ $argument == [A-Z]* ]] && args+=(0)
    out=$("$tool" "${args[@]}" --version 2>&1) && ! grep -q "unknown option" <<<"$out" ||
      fail "the tool does not take $form from --help: $(head -1 <<<"$out")"
  done
done < "$tmp/options.txt"

# --- The completion, as bash-completion runs it.
complete_line() {  # complete_line WORD...: what is offered for the last word
  bash -c '
    . /usr/share/bash-completion/bash_completion
    . "$0"
    compopt() { :; }  # only a completion that bash runs may set its options
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _blanquet_erase "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' "$completion" "$tool" "$@" | sort
}
want=$(grep -o -- '--[a-z][a-z-]*' "$tmp/options.txt" | sort)
got=$(complete_line -)
[ "$got" = "$want" ] || fail "completion of -: $(echo $got), --help: $(echo $want)"
[ "$(complete_line --method '')" = "$(seq 0 8)" ] || fail "completion of --method: $(complete_line --method '')"
[ "$(complete_line --ver)" = "$(printf -- '--verify\n--version')" ] || fail "completion of --ver: $(complete_line --ver)"
# --purge= offers the actions the tool names when it refuses an unknown one.
actions=$("$tool" --purge=none --version 2>&1 | sed -n 's/.*use one of //p' | tr -d ',')
[ -n "$actions" ] || fail "the tool names no purge action"
[ "$(complete_line --purge=)" = "$(printf -- '--purge=%s\n' $actions | sort)" ] ||
  fail "completion of --purge=: $(complete_line --purge=), the tool: $actions"
mkdir -p "$tmp/c/folder"
touch "$tmp/c/image.img"
[ "$(complete_line --report-dir "$tmp/c/")" = "$tmp/c/folder" ] ||
  fail "completion of --report-dir: $(complete_line --report-dir "$tmp/c/")"
[ "$(complete_line --yes "$tmp/c/ima")" = "$tmp/c/image.img" ] ||
  fail "completion of a file: $(complete_line --yes "$tmp/c/ima")"
# Under /dev: folders, and block devices that have a size.
for offered in $(complete_line /dev/); do
  if [ -b "$offered" ]; then
    name=$(basename "$(readlink -f "$offered")")
    [ "$(cat "/sys/class/block/$name/size")" != 0 ] || fail "completion offers $offered, which has no size"
  else
    [ -d "$offered" ] || fail "completion offers $offered, neither a folder nor a block device"
  fi
done

[ $failures -eq 0 ] && echo "manual_test: all passed"
[ $failures -eq 0 ]

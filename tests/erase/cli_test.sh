#!/usr/bin/env bash
# blanquet-erase end to end, on image files: every method leaves exactly
# what its last pass writes; answers, refusals, usage errors and Ctrl-C.
#   cli_test.sh native|windows TOOL SCRIPTS_DIR VERSION
set -uo pipefail
mode=$1 tool=$2 scripts=$3 version=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ "$mode" = windows ]; then
  dir=$PWD
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  export WINEPREFIX=$dir/wineprefix WINEDEBUG=-all
  "$scripts/wine-prefix" "$WINEPREFIX"
  # A scratch image mapped as drive T:, opened as the raw device "\\.\T:".
  "$scripts/wine-prefix" "$WINEPREFIX" T "$tmp/disk.img"
  # The prefix is shared with the other tests and with scripts/run: give the
  # letter back at the end.
  trap 'rm -f "$WINEPREFIX/dosdevices/t:" "$WINEPREFIX/dosdevices/t::"; rm -rf "$tmp" "$WINEPREFIX/drive_t"' EXIT
  device=T:
  # Windows ends lines with CR LF.
  run() { "$scripts/wine-run" "$tool" "$@" 2>&1 | tr -d '\r'; }
else
  device=$tmp/disk.img
  run() { "$tool" "$@"; }
fi

# make_image BYTES: the image filled with 'x'
make_image() { head -c "$1" /dev/zero | tr '\0' 'x' > "$tmp/disk.img"; }
# expect_fill BYTES HEX: the image is that byte throughout
expect_fill() {
  head -c "$1" /dev/zero | tr '\0' "\\$(printf '%03o' "0x$2")" > "$tmp/want"
  cmp -s "$tmp/disk.img" "$tmp/want"
}
# expect_random BYTES: the 1024-byte random block, repeated from offset 0
expect_random() {
  local first; first=$(head -c 16 "$tmp/disk.img" | od -An -tx1 | tr -d ' \n')
  [ "$first" = c8e450f66de948e4b42fdb984fd5faf5 ] || return 1
  head -c 1024 "$tmp/disk.img" > "$tmp/block"
  : > "$tmp/want"
  for _ in $(seq $(( ($1 + 1023) / 1024 ))); do cat "$tmp/block" >> "$tmp/want"; done
  truncate -s "$1" "$tmp/want"
  cmp -s "$tmp/disk.img" "$tmp/want"
}

size=$((2 * 16384 + 3 * 512))  # two chunks and a tail of three sectors
last=(fill:00 random random random random fill:aa random random random)
for m in 0 1 2 3 4 5 6 7 8; do
  make_image $size
  out=$(run --yes --method $m "$device" 2>&1); rc=$?
  [ $rc -eq 0 ] || fail "method $m: exit $rc: $out"
  grep -qx "Erasing Completed Successfully" <<<"$out" || fail "method $m: no completion: $out"
  top=100; [ $m -eq 2 ] && top=82  # DoD 5220.22-M counts the chunks before the current one: 66 + (100 * 1 / 2) / 3
  grep -qx "$top%" <<<"$out" || fail "method $m: no $top%"
  case ${last[$m]} in
    fill:*) expect_fill $size "${last[$m]#fill:}" || fail "method $m: image is not all ${last[$m]#fill:}" ;;
    random) expect_random $size || fail "method $m: image is not the random block throughout" ;;
  esac
done

# The question: anything but y/yes writes nothing.
for answer in n "" no maybe; do
  make_image $size
  out=$(echo "$answer" | run --method 0 "$device" 2>&1); rc=$?
  [ $rc -eq 1 ] || fail "answer '$answer': exit $rc"
  grep -q "Are you sure you want to ERASE $device?" <<<"$out" || fail "answer '$answer': no question: $out"
  expect_fill $size 78 || fail "answer '$answer': the image changed"
done
make_image $size
out=$(echo yes | run --method 0 "$device" 2>&1); rc=$?
[ $rc -eq 0 ] && expect_fill $size 00 || fail "answer yes: exit $rc: $out"

# Usage errors: exit 2 with the usage text, nothing written.
make_image $size
for args in "--method 9 $device" "--method" "" "--frobnicate $device" "$device $device"; do
  # shellcheck disable=SC2086
  out=$(run $args 2>&1 </dev/null); rc=$?
  [ $rc -eq 2 ] || fail "usage '$args': exit $rc"
  grep -q "usage: blanquet-erase" <<<"$out" || fail "usage '$args': no usage text"
done
expect_fill $size 78 || fail "a usage error changed the image"

# The version is the project's, whatever follows it; nothing is written.
out=$(run --version "$device" 2>&1); rc=$?
[ $rc -eq 0 ] && [ "$out" = "blanquet-erase $version" ] || fail "--version: exit $rc: $out"
expect_fill $size 78 || fail "--version changed the image"

# Refusals: exit 1 with the refusal's text.
if [ "$mode" = windows ]; then missing='Z:\no\such\device.img'; else missing=$tmp/missing.img; fi
out=$(run --yes "$missing" 2>&1); rc=$?
[ $rc -eq 1 ] && grep -qx "Cannot Open Device" <<<"$out" || fail "missing device: exit $rc: $out"
[ -e "$tmp/missing.img" ] && fail "a missing device was created"
# The drive that holds the system, and a device in use, are refused before
# the question. Never with --yes: were the refusal to fail, the question
# would come, answered n, and nothing would be written.
refused_first() {  # refused_first DEVICE TEXT
  local out rc
  out=$(echo n | run --method 0 "$1" 2>&1); rc=$?
  [ $rc -eq 1 ] || fail "$1: exit $rc: $out"
  grep -qF "$2" <<<"$out" || fail "$1: not refused with \"$2\": $out"
  grep -q "Are you sure" <<<"$out" && fail "$1: asked before refusing: $out"
}
if [ "$mode" = windows ]; then
  refused_first C: "Drive containing Operating System cannot be Erased."
  refused_first 'c:\' "Drive containing Operating System cannot be Erased."
  # Wine cannot tell the disk of the system volume: every disk is refused.
  refused_first '\\.\PHYSICALDRIVE0' "Operating System"
else
  mounted=$(sed -n 's/.* - [^ ]* \(\/dev\/[^ ]*\) .*/\1/p' /proc/self/mountinfo |
            while read -r source; do [ -b "$source" ] && { echo "$source"; break; }; done)
  if [ -n "$mounted" ]; then
    refused_first "$mounted" "is mounted or in use; nothing was written."
  else
    echo "cli_test: no mounted block device here to be refused"
  fi
fi

# A device without one whole sector has nothing to erase: refused, not
# reported as erased.
for bytes in 0 100; do
  make_image $bytes
  out=$(run --yes "$device" 2>&1); rc=$?
  [ $rc -eq 1 ] && grep -qx "This Device Can't be Erased / No Disk" <<<"$out" || fail "$bytes-byte device: exit $rc: $out"
  grep -q "Completed" <<<"$out" && fail "$bytes-byte device: reported as erased"
  expect_fill $bytes 78 || fail "$bytes-byte device: the image changed"
done

# A write that fails says where, with the system's reason, in one line.
# Under a file size limit of 16 MiB the write at 16 MiB fails (EFBIG). The
# limit leaves room for what else may write meanwhile (Wine's registry).
make_image $((16 * 1024 * 1024 + 2 * 16384))
out=$( (trap '' XFSZ; ulimit -f $((16 * 1024)); run --yes --method 0 "$device") 2>&1); rc=$?
if [ "$mode" = windows ]; then reason='.+'; else reason='File too large'; fi
want="^$device: pass 1/1: error writing 16384 bytes at offset 16777216: $reason\$"
[ $rc -eq 1 ] || fail "write failure: exit $rc: $out"
[ "$(grep -cE "$want" <<<"$out")" -eq 1 ] || fail "write failure: no line that says where: $out"
grep -q "Device Write Failure\|aborted" <<<"$out" && fail "write failure: more than its one line: $out"

# Ctrl-C stops after the current chunk.
make_image $((256 * 1024 * 1024))
if [ "$mode" = windows ]; then
  "$scripts/wine-run" "$tool" --yes --method 8 "$device" > "$tmp/out" 2>&1 &
else
  "$tool" --yes --method 8 "$device" > "$tmp/out" 2>&1 &
fi
pid=$!
for _ in $(seq 300); do grep -q "%" "$tmp/out" && break; sleep 0.1; done
if [ "$mode" = windows ]; then pkill -INT -f "$tool"; else kill -INT $pid; fi
wait $pid; rc=$?
[ $rc -eq 1 ] || fail "Ctrl-C: exit $rc"
tr -d '\r' < "$tmp/out" | grep -qx "Erasing of drive $device aborted" || fail "Ctrl-C: no aborted message: $(cat "$tmp/out")"

if [ $failures -eq 0 ]; then echo "cli_test: all passed ($mode)"; else echo "cli_test: $failures failed"; fi
[ $failures -eq 0 ]

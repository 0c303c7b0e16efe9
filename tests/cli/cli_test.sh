#!/usr/bin/env bash
# blanquet-erase end to end, on image files (and, natively as root, on loop
# devices): every method leaves exactly what its last pass writes and reads
# it back; the reports of every outcome; several devices at once; answers,
# refusals, usage errors and Ctrl-C.
#   cli_test.sh native|windows TOOL SCRIPTS_DIR VERSION
set -uo pipefail
mode=$1 tool=$2 scripts=$3 version=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tmp=$(mktemp -d)
at_exit=()
trap 'for c in "${at_exit[@]}"; do eval "$c"; done; rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ "$mode" = windows ]; then
  dir=$PWD
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  export WINEPREFIX=$dir/wineprefix WINEDEBUG=-all
  "$scripts/wine-prefix" "$WINEPREFIX"
  # Scratch images mapped as drives T: and U:, opened as the raw devices
  # "\\.\T:" and "\\.\U:". The prefix is shared with the other tests and with
  # scripts/run: the letters are given back at the end.
  for letter in t u; do
    "$scripts/wine-prefix" "$WINEPREFIX" $letter "$tmp/disk-$letter.img"
    at_exit+=("rm -rf '$WINEPREFIX/dosdevices/$letter:' '$WINEPREFIX/dosdevices/$letter::' '$WINEPREFIX/drive_$letter'")
  done
  # One Wine session for the whole test, begun here with nothing attached to
  # it. A run inside $(...) that began the session would leave its server
  # and services holding the captured output: every capture waited for them
  # to end (the server's few seconds), and what they printed landed in the
  # middle of the run's lines.
  wineserver -p60 </dev/null >/dev/null 2>&1 || true
  "$scripts/wine-run" "$tool" --version </dev/null >/dev/null 2>&1
  device=T: second=U:
  # Windows ends lines with CR LF.
  run() { "$scripts/wine-run" "$tool" "$@" 2>&1 | tr -d '\r'; }
  # A Linux path as the program sees it: under drive Z:.
  hostpath() { echo "Z:${1//\//\\}"; }
  # The report name of a device, and the tool's own name for it.
  report_stem() { echo "${1%:}"; }
else
  device=$tmp/disk-t.img second=$tmp/disk-u.img
  run() { "$tool" "$@"; }
  hostpath() { echo "$1"; }
  report_stem() { basename "$1"; }
fi
image_of() { [ "$1" = "$second" ] && echo "$tmp/disk-u.img" || echo "$tmp/disk-t.img"; }
check_report() { python3 "$here/check_report.py" "$@" || fail "report $1 (above)"; }

# make_image BYTES [IMAGE]: the image filled with 'x'
make_image() { head -c "$1" /dev/zero | tr '\0' 'x' > "${2:-$tmp/disk-t.img}"; }
# expect_fill BYTES HEX [IMAGE]: the image is that byte throughout
expect_fill() {
  head -c "$1" /dev/zero | tr '\0' "\\$(printf '%03o' "0x$2")" > "$tmp/want"
  cmp -s "${3:-$tmp/disk-t.img}" "$tmp/want"
}
# expect_random BYTES [IMAGE]: the 1024-byte random block, repeated from offset 0
expect_random() {
  local image=${2:-$tmp/disk-t.img} first
  first=$(head -c 16 "$image" | od -An -tx1 | tr -d ' \n')
  [ "$first" = c8e450f66de948e4b42fdb984fd5faf5 ] || return 1
  head -c 1024 "$image" > "$tmp/block"
  : > "$tmp/want"
  for _ in $(seq $(( ($1 + 1023) / 1024 ))); do cat "$tmp/block" >> "$tmp/want"; done
  truncate -s "$1" "$tmp/want"
  cmp -s "$image" "$tmp/want"
}

# Every method, read back. The run ends its progress at 100% and its
# read-back at 100%, whatever the method's bar shows in the dialog.
size=$((2 * 16384 + 3 * 512))  # two chunks and a tail of three sectors
last=(fill:00 random random random random fill:aa random random random)
for m in 0 1 2 3 4 5 6 7 8; do
  make_image $size
  args=(--yes --verify --method $m)
  [ $m -eq 2 ] && args+=(--report "$(hostpath "$tmp/verified.json")")
  out=$(run "${args[@]}" "$device" 2>&1); rc=$?
  [ $rc -eq 0 ] || fail "method $m: exit $rc: $out"
  for line in "Erasing Completed Successfully" "100%" "verifying 100%" \
              "Verified: all $size bytes read back as the last pass wrote them"; do
    grep -qxF "$line" <<<"$out" || fail "method $m: no \"$line\": $out"
  done
  case ${last[$m]} in
    fill:*) expect_fill $size "${last[$m]#fill:}" || fail "method $m: image is not all ${last[$m]#fill:}" ;;
    random) expect_random $size || fail "method $m: image is not the random block throughout" ;;
  esac
done
# The DoD routine's first passes leave the tail alone.
check_report "$tmp/verified.json" outcome=verified version="$version" device.path="$device" \
  method.number=2 method.label=DOD-5220.22M erase_bytes=$size passes.#=3 \
  passes.0.pattern=12 passes.1.pattern=ED passes.2.pattern=random \
  passes.0.bytes_written=32768 passes.2.bytes_written=$size refusal=null failure=null \
  verification.requested=true verification.result=passed verification.bytes_read=$size \
  verification.mismatched_bytes=0 verification.first_mismatch_offset=null
[ "$mode" = native ] && check_report "$tmp/verified.json" device.size_bytes=$size host="$(hostname)"

# Without --verify: completed, not read back.
make_image $size
out=$(run --yes --method 5 --report "$(hostpath "$tmp/completed.json")" "$device" 2>&1); rc=$?
[ $rc -eq 0 ] || fail "completed run: exit $rc: $out"
grep -q "verifying\|Verified" <<<"$out" && fail "a run without --verify read back: $out"
check_report "$tmp/completed.json" outcome=completed passes.#=7 passes.6.pattern=AA \
  passes.6.bytes_written=$size verification.requested=false verification.result=not_requested

# The question: anything but y/yes writes nothing; the report says so.
for answer in n "" no maybe; do
  make_image $size
  out=$(echo "$answer" | run --method 0 --report "$(hostpath "$tmp/declined.json")" "$device" 2>&1); rc=$?
  [ $rc -eq 1 ] || fail "answer '$answer': exit $rc"
  grep -q "Are you sure you want to ERASE $device?" <<<"$out" || fail "answer '$answer': no question: $out"
  expect_fill $size 78 || fail "answer '$answer': the image changed"
done
check_report "$tmp/declined.json" outcome=refused "refusal=The erase was not confirmed." \
  passes.0.bytes_written=0 erase_bytes=null
make_image $size
out=$(echo yes | run --method 0 "$device" 2>&1); rc=$?
[ $rc -eq 0 ] && expect_fill $size 00 || fail "answer yes: exit $rc: $out"

# Usage errors: exit 2 with the usage text, nothing written.
make_image $size
for args in "--method 9 $device" "--method" "" "--frobnicate $device" "--report" "--report-dir" \
            "--report a.json --report-dir . $device" "--report a.json $device $second"; do
  # shellcheck disable=SC2086
  out=$(run $args 2>&1 </dev/null); rc=$?
  [ $rc -eq 2 ] || fail "usage '$args': exit $rc"
  grep -q "usage: blanquet-erase" <<<"$out" || fail "usage '$args': no usage text"
done
expect_fill $size 78 || fail "a usage error changed the image"

# A report that cannot be written is refused before anything is: exit 2,
# no question, the image as it was.
touch "$tmp/afile"
for args in "--report $(hostpath "$tmp/no/such/folder/r.json")" "--report $(hostpath "$tmp")" \
            "--report-dir $(hostpath "$tmp/missing")" "--report-dir $(hostpath "$tmp/afile")"; do
  # shellcheck disable=SC2086
  out=$(echo y | run $args "$device" 2>&1); rc=$?
  [ $rc -eq 2 ] || fail "report '$args': exit $rc: $out"
  grep -q "cannot write\|is a folder" <<<"$out" || fail "report '$args': no reason: $out"
  grep -q "Are you sure" <<<"$out" && fail "report '$args': asked first: $out"
done
expect_fill $size 78 || fail "an unwritable report changed the image"

# One device named twice, under names that differ: exit 2, nothing written.
if [ "$mode" = windows ]; then
  pairs=("T: T:" "T: t:" 'T: \\.\T:')
else
  ln -s "$device" "$tmp/link.img"
  pairs=("$device $device" "$device $tmp/link.img")
fi
for pair in "${pairs[@]}"; do
  # shellcheck disable=SC2086
  out=$(run --yes $pair 2>&1); rc=$?
  [ $rc -eq 2 ] && grep -q "name each device once" <<<"$out" || fail "twice '$pair': exit $rc: $out"
done
expect_fill $size 78 || fail "a device named twice was written"

# The version is the project's, whatever follows it; nothing is written.
out=$(run --version "$device" 2>&1); rc=$?
[ $rc -eq 0 ] && [ "$out" = "blanquet-erase $version" ] || fail "--version: exit $rc: $out"
expect_fill $size 78 || fail "--version changed the image"

# --purge: the drive's firmware is asked, and a file has none. Refused
# before any question, with a report; its usage errors; Windows has none.
make_image $size
if [ "$mode" = windows ]; then
  out=$(run --purge --yes "$device" 2>&1); rc=$?
  [ $rc -eq 2 ] && grep -q "not available" <<<"$out" || fail "--purge on Windows: exit $rc: $out"
else
  out=$(echo y | run --purge --report "$tmp/purge.json" "$device" 2>&1); rc=$?
  [ $rc -eq 1 ] && grep -q "not a drive but a file" <<<"$out" || fail "--purge of a file: exit $rc: $out"
  grep -q "Are you sure" <<<"$out" && fail "--purge of a file: asked first: $out"
  check_report "$tmp/purge.json" outcome=refused technique.kind="firmware purge" level=purge \
    technique.chosen=automatic purge=null capabilities.asked=false "refusal=~.*not a drive but a file.*"
  for args in "--purge=bogus $device" "--purge --method 1 $device" "--purge $device $second"; do
    # shellcheck disable=SC2086
    out=$(run $args 2>&1 </dev/null); rc=$?
    [ $rc -eq 2 ] && grep -q "usage: blanquet-erase" <<<"$out" || fail "usage '$args': exit $rc: $out"
  done
fi
expect_fill $size 78 || fail "--purge changed the image"

# The listing of this machine, as text and for scripts: the same devices
# and marks.
check_listing() {
  run --list > "$tmp/list.txt" && run --list --json > "$tmp/list.json" || fail "--list: exit $?"
  python3 "$here/check_listing.py" "$tmp/list.json" "$tmp/list.txt" "$version" ||
    fail "--list --json (above)"
}
[ "$mode" = native ] && check_listing

# Refusals: exit 1 with the refusal's text, and a report that says why. A
# device that cannot be opened is refused before the question, with the
# system's reason; the other devices go on.
if [ "$mode" = windows ]; then missing='Z:\no\such\device.img'; else missing=$tmp/missing.img; fi
# The reason is the system's own text (Linux's strerror, or Windows' for
# the path not found, which Wine words otherwise than Windows).
cannot_open="blanquet-erase: cannot open $(sed 's/[][\.*^$]/\\&/g' <<<"$missing"): [^;]+; nothing was written\."
[ "$mode" = native ] && cannot_open=${cannot_open/\[^;]+/No such file or directory}
out=$(run --yes --report "$(hostpath "$tmp/refused.json")" "$missing" 2>&1); rc=$?
[ $rc -eq 1 ] && grep -qxE "$cannot_open" <<<"$out" || fail "missing device: exit $rc: $out"
[ -e "$tmp/missing.img" ] && fail "a missing device was created"
check_report "$tmp/refused.json" outcome=refused "refusal=~$cannot_open" failure=null \
  device.size_bytes=null
# The drive that holds the system, and a device in use, are refused before
# the question. Never with --yes: were the refusal to fail, the question
# would come, answered n, and nothing would be written.
refused_first() {  # refused_first DEVICE TEXT
  local out rc
  out=$(echo n | run --method 0 "$1" 2>&1); rc=$?
  [ $rc -eq 1 ] || fail "$1: exit $rc: $out"
  grep -qE "$2" <<<"$out" || fail "$1: not refused with \"$2\": $out"
  grep -q "Are you sure" <<<"$out" && fail "$1: asked before refusing: $out"
}
refused_first "$missing" "$cannot_open"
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

# A write that fails says where, with the system's reason, in one line, and
# so does the report. Under a file size limit of 16 MiB the write at 16 MiB
# (the last, of the two chunks past it) fails (EFBIG). The limit leaves room
# for what else may write meanwhile (Wine's registry, the report).
make_image $((16 * 1024 * 1024 + 2 * 16384))
out=$( (trap '' XFSZ; ulimit -f $((16 * 1024)); run --yes --method 0 --report "$(hostpath "$tmp/failed.json")" "$device") 2>&1); rc=$?
if [ "$mode" = windows ]; then reason='.+'; else reason='File too large'; fi
want="^$device: pass 1/1: error writing 32768 bytes at offset 16777216: $reason\$"
[ $rc -eq 1 ] || fail "write failure: exit $rc: $out"
[ "$(grep -cE "$want" <<<"$out")" -eq 1 ] || fail "write failure: no line that says where: $out"
grep -q "Device Write Failure\|aborted" <<<"$out" && fail "write failure: more than its one line: $out"
check_report "$tmp/failed.json" outcome=failed failure.operation=writing failure.pass=1 \
  failure.offset=16777216 failure.bytes=32768 "failure.system_error.code=~[1-9][0-9]*" \
  "failure.system_error.text=~$reason" passes.0.bytes_written=16777216 verification.result=not_requested

# Several devices at once, one worker each, one report each; one fails
# (the big one, past the file size limit), the other goes on and is read
# back. The exit code tells that not all were erased.
mkdir -p "$tmp/reports"
make_image $size "$(image_of "$device")"
make_image $((16 * 1024 * 1024 + 2 * 16384)) "$(image_of "$second")"
out=$( (trap '' XFSZ; ulimit -f $((16 * 1024)); run --yes --verify --method 2 --report-dir "$(hostpath "$tmp/reports")" "$device" "$second") 2>&1); rc=$?
[ $rc -eq 1 ] || fail "several devices: exit $rc: $out"
expect_random $size "$(image_of "$device")" || fail "several devices: the first is not erased"
grep -qxF "$device: Erasing Completed Successfully" <<<"$out" || fail "several devices: no completion of $device: $out"
grep -qE "^$second: pass 1/3: error writing 32768 bytes at offset 16777216" <<<"$out" || fail "several devices: no failure of $second: $out"
grep -qxF "$device: verifying 100%" <<<"$out" || fail "several devices: no read-back progress: $out"
good=("$tmp"/reports/"$(report_stem "$device")"-*.json) bad=("$tmp"/reports/"$(report_stem "$second")"-*.json)
if [ -f "${good[0]}" ] && [ -f "${bad[0]}" ]; then
  check_report "${good[0]}" outcome=verified device.path="$device" verification.result=passed
  check_report "${bad[0]}" outcome=failed device.path="$second" failure.offset=16777216 verification.result=not_run
  [[ $(basename "${good[0]}") =~ ^$(report_stem "$device")-[0-9]{8}T[0-9]{6}Z\.json$ ]] || fail "report name $(basename "${good[0]}")"
else
  fail "several devices: reports $(ls "$tmp/reports")"
fi
# One question for all, listing them; no writes are made on "no".
make_image $size "$(image_of "$device")"; make_image $size "$(image_of "$second")"
out=$(echo n | run --method 0 "$device" "$second" 2>&1); rc=$?
[ $rc -eq 1 ] || fail "several devices, no: exit $rc"
grep -qx "Are you sure you want to ERASE these 2 devices? \[y/N\] Nothing was written." <<<"$out" &&
  grep -qx "  $second" <<<"$out" || fail "several devices, no: no question listing them: $out"
expect_fill $size 78 "$(image_of "$device")" && expect_fill $size 78 "$(image_of "$second")" ||
  fail "several devices, no: an image changed"
# A device that cannot be opened is refused before the question, which
# then names only the other, and does not keep it from being erased.
out=$(echo y | run --method 0 "$device" "$missing" 2>&1); rc=$?
[ $rc -eq 1 ] && grep -qxE "$cannot_open" <<<"$out" && expect_fill $size 00 "$(image_of "$device")" ||
  fail "several devices, one missing: exit $rc: $out"
grep -qF "Are you sure you want to ERASE $device? [y/N]" <<<"$out" ||
  fail "several devices, one missing: the question is not for the present device alone: $out"

# Ctrl-C stops after the current write; the report says stopped.
make_image $((256 * 1024 * 1024))
if [ "$mode" = windows ]; then
  "$scripts/wine-run" "$tool" --yes --method 8 --report "$(hostpath "$tmp/stopped.json")" "$device" > "$tmp/out" 2>&1 &
else
  "$tool" --yes --method 8 --report "$tmp/stopped.json" "$device" > "$tmp/out" 2>&1 &
fi
pid=$!
for _ in $(seq 300); do grep -q "%" "$tmp/out" && break; sleep 0.1; done
if [ "$mode" = windows ]; then pkill -INT -f "$tool"; else kill -INT $pid; fi
wait $pid; rc=$?
[ $rc -eq 1 ] || fail "Ctrl-C: exit $rc"
tr -d '\r' < "$tmp/out" | grep -qx "Erasing of drive $device aborted" || fail "Ctrl-C: no aborted message: $(cat "$tmp/out")"
check_report "$tmp/stopped.json" outcome=stopped failure=null

# Loop devices: written and read back unbuffered, two at once; a loop
# device named with the file behind it is refused.
if [ "$mode" = native ]; then
  loops=()
  for n in 1 2; do
    head -c $((8 * 1024 * 1024)) /dev/zero | tr '\0' 'x' > "$tmp/loop$n.img"
    loop=$(losetup -f --show "$tmp/loop$n.img" 2>/dev/null) || break
    loops+=("$loop")
    at_exit+=("losetup -d $loop")
  done
  if [ ${#loops[@]} -eq 2 ]; then
    out=$(run --yes --verify --method 1 --report-dir "$tmp/reports" "${loops[@]}" 2>&1); rc=$?
    [ $rc -eq 0 ] || fail "loop devices: exit $rc: $out"
    for n in 1 2; do
      expect_random $((8 * 1024 * 1024)) "$tmp/loop$n.img" || fail "loop device $n: not erased"
      check_report "$tmp"/reports/"$(basename "${loops[n - 1]}")"-*.json outcome=verified \
        device.size_bytes=8388608 verification.bytes_read=8388608
    done
    out=$(run --yes "${loops[0]}" "$tmp/loop1.img" 2>&1); rc=$?
    [ $rc -eq 2 ] && grep -q "are a loop device and the file behind it" <<<"$out" || fail "loop and its file: exit $rc: $out"
    # A disk and a partition on it: an image with one partition (sectors
    # 2048 to 6143 of a DOS partition table), attached with its partitions.
    head -c $((4 * 1024 * 1024)) /dev/zero > "$tmp/parted.img"
    printf '\x00\x00\x00\x00\x83\x00\x00\x00\x00\x08\x00\x00\x00\x10\x00\x00' |
      dd of="$tmp/parted.img" bs=1 seek=446 conv=notrunc status=none
    printf '\x55\xaa' | dd of="$tmp/parted.img" bs=1 seek=510 conv=notrunc status=none
    if disk=$(losetup -f --show -P "$tmp/parted.img" 2>/dev/null); then
      at_exit+=("losetup -d $disk")
      for _ in $(seq 20); do [ -b "${disk}p1" ] && break; sleep 0.1; done
      if [ -b "${disk}p1" ]; then
        out=$(run --yes "${disk}p1" "$disk" 2>&1); rc=$?
        [ $rc -eq 2 ] && grep -q "are a disk and a partition on it" <<<"$out" || fail "disk and partition: exit $rc: $out"
        # The listing shows the disk with its partition, neither refused.
        check_listing
        python3 - "$tmp/list.json" "$disk" <<'PY' || fail "--list --json: $disk: $(cat "$tmp/list.json")"
import json, sys
disk = {d["path"]: d for d in json.load(open(sys.argv[1]))["devices"]}[sys.argv[2]]
parts = [(p["path"], p["size_bytes"], p["use"]) for p in disk["partitions"]]
sys.exit(not (disk["size_bytes"] == 4194304 and disk["use"] == "free" and
              parts == [(sys.argv[2] + "p1", 2097152, "free")]))
PY
      else
        echo "cli_test: a disk with its partition skipped: this kernel reads no partition table on a loop device"
      fi
    fi
  else
    echo "cli_test: loop devices skipped: losetup cannot attach a loop device here (not root, or no loop driver)"
  fi
fi

if [ $failures -eq 0 ]; then echo "cli_test: all passed ($mode)"; else echo "cli_test: $failures failed"; fi
[ $failures -eq 0 ]

#!/usr/bin/env bash
# purge_vm_test.sh ROOT WORKDIR
# blanquet-erase on the NVMe, SATA and SCSI disks of a virtual machine:
# builds the tool statically (build/static), boots the VM once with run-vm
# and the disks of ./devices, runs guest/cases.sh in it, then checks here
# what the guest sent back (its listings and its erase report, against the
# disks it saw) and every disk image: the one it erased is zeroed, every
# other holds its pattern untouched. Exits 77, with one line, where the VM
# cannot run (no QEMU, no kernel to be had); the disks are image files of
# the test's own, seen only by the guest.
set -uo pipefail
root=$1 work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$root/scripts/lib.sh"
mkdir -p "$work"
work=$(cd "$work" && pwd)
vm=$work/vm
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
verdict() {  # verdict STATUS WHAT: reports a check by its status ($? after it)
  if [ "$1" -eq 0 ]; then echo "ok   $2"; else fail "$2"; fi
}

tool=$(build_static_tool 2> "$work/build.log") || { tail -30 "$work/build.log"; echo "FAIL: the static build"; exit 1; }

"$here/run-vm" --timeout 300 "$tool" "$here/guest/cases.sh" "$vm"
status=$?
[ $status -eq 77 ] && exit 77
echo "--- the guest's disks (image, device, serial, nsid):"
sed 's/^/  /' "$vm/files/disks" 2>/dev/null
echo "--- the guest's cases:"
sed 's/^/  /' "$vm/guest.log"
case $status in
  0) echo "ok   the guest's cases" ;;
  1) fail "the guest's cases (above)" ;;
  *) echo "FAIL: the VM run (run-vm exit $status; $vm/serial.log)"; exit 1 ;;
esac

# --- The JSON listing against the disks the guest saw: each disk of the
# table under its /dev path, with its serial number and size, free to erase.
python3 - "$vm/files/list.json" "$vm/files/disks" "$vm/files/map" "$vm/images" <<'EOF'
import json, os, sys
listing_path, disks_path, map_path, images = sys.argv[1:]
listing = {d["path"]: d for d in json.load(open(listing_path, encoding="utf-8"))["devices"]}
failed = 0
for line in open(disks_path):
    image, path, serial, nsid = line.split()
    want = {"serial": serial, "size_bytes": os.path.getsize(f"{images}/{image}"),
            "use": "free", "refused": False, "partitions": []}
    got = listing.get(path)
    differs = [f"{k}={got.get(k)!r} (not {v!r})" for k, v in want.items() if got and got.get(k) != v]
    if got is None or differs:
        print(f"FAIL: --list --json: {path} ({image}): " + ("not listed" if got is None else ", ".join(differs)))
        failed += 1
    else:
        print(f"ok   --list --json: {path} is {serial}, {want['size_bytes']} bytes, free")
# The kernel's paths to a shared namespace (nvmeXcYnZ) have no /dev node:
# listed, they name devices that cannot be opened.
hidden_names = {line.split()[0] for line in open(map_path) if "(no /dev node)" in line}
hidden = [path for path in listing if os.path.basename(path) in hidden_names]
if hidden:
    print("NOTE: --list --json lists paths that have no /dev node in the guest: " + " ".join(hidden))
sys.exit(1 if failed else 0)
EOF
[ $? -eq 0 ] || failures=$((failures + 1))

# --- The erase report of the ordinary erase.
erased=$(awk '$1 == "BLQVM-NVME-ERASE.img" { print $2 }' "$vm/files/disks")
python3 "$root/tests/cli/check_report.py" "$vm/files/erase.json" outcome=verified device.path="$erased" \
  device.serial=BLQVM-NVME-ERASE device.size_bytes=16777216 erase_bytes=16777216 method.number=0 \
  verification.result=passed verification.mismatched_bytes=0
verdict $? "the report of the erase of $erased"

# --- The firmware purges' reports.
dev_of() { awk -v s="$1" -v n="${2:--}" '$3 == s && $4 == n { print $2 }' "$vm/files/disks"; }
report() {  # report NAME FIELD=VALUE...: the guest's report NAME.json
  local name=$1
  shift
  python3 "$root/tests/cli/check_report.py" "$vm/files/$name.json" "$@"
  verdict $? "the report of $name"
}
sample='~[1-9][0-9]*'
report auto outcome=verified technique.kind="firmware purge" technique.action=format-erase \
  technique.chosen=automatic level=purge device.path="$(dev_of BLQVM-NVME-PURGE 1)" \
  capabilities.interface=nvme capabilities.offers.#=1 capabilities.offers.0=format-erase \
  capabilities.nvme.format_crypto_erase_supported=false "technique.command=~NVMe Format NVM, NSID 1, SES 1.*" \
  purge.command_sent=true purge.status_codes.0="NVMe status 0x0000" purge.sample.result=passed \
  purge.sample.blocks_checked="$sample" purge.sample.unchanged=0 purge.sample.unexpected=0 \
  purge.sample.seed='~[0-9]+' verification.result=passed verification.blocks_checked=32768 failure=null
report subsys outcome=completed reaches.#=1 reaches.0="$(dev_of BLQVM-NVME-SUBSYS 1)" \
  verification.result=not_requested
report crypto outcome=refused purge=null technique.chosen=requested technique.action=format-crypto \
  "refusal=~.*does not offer format-crypto; it offers format-erase.*"
report declined outcome=refused "refusal=The purge was not confirmed." purge=null
report sata outcome=refused capabilities.interface=ata capabilities.offers.#=0 \
  capabilities.ata.security.supported=false capabilities.ata.sanitize.supported=false
report swap outcome=refused "refusal=~.*in use.*"
report reject outcome=failed purge.command_sent=true "failure=~.*Invalid Command Opcode.*" \
  purge.sample.result=not_run
report ata-reject outcome=failed purge.command_sent=true capabilities.interface=ata
report scsi-reject outcome=failed purge.command_sent=true capabilities.interface=scsi

# --- Every image: the erased ones as the table says, every other untouched.
declare -A expected=([BLQVM-NVME-ERASE]=zeroed [BLQVM-NVME-PURGE]=zeroed
  [BLQVM-NVME-SUBSYS-ns1]=zeroed [BLQVM-NVME-SWAP]=other)
for image in "$vm"/images/*.img; do
  name=$(basename "$image" .img)
  want=${expected[$name]:-untouched}
  got=$(python3 "$here/vm_image.py" check "$image" --expect "$want")
  verdict $? "image $name: $got (expected $want)"
done

echo "purge_vm_test: $failures failed"
[ $failures -eq 0 ]

# The purge tests' cases inside the VM (busybox sh, run by run-vm as
# /vm/guest.sh). The host (purge_vm_test.sh) checks what they send back and
# the images afterwards. Every /dev path here is the guest's.
. /vm/lib.sh
tool=blanquet-erase

# holds_block DEV LBA IMAGE: that 512-byte block of DEV begins as the block
# of the host's IMAGE (vm_image.py's pattern names the image and the block).
holds_block() {
  local want
  want=$(printf 'BLANQUET-VM %s lba=%016x ' "${3%.img}" "$2")
  [ "$(dd if="$1" bs=512 skip="$2" count=1 2>/dev/null | head -c ${#want})" = "$want" ]
}
# holds_image DEV IMAGE: its first and its last block are IMAGE's.
holds_image() {
  holds_block "$1" 0 "$2" && holds_block "$1" $(($(blockdev --getsz "$1") - 1)) "$2"
}

# --- Every disk of the table is there under its serial number (and
# namespace id), and reads as its own image from its first block to its last.
while read -r image dev serial nsid; do
  if [ "$dev" = - ]; then
    vm_fail "$serial nsid $nsid: no disk"
    continue
  fi
  vm_check "$serial nsid $nsid is $dev and holds $image" holds_image "$dev" "$image"
done < /vm/disks

# --- The listings: the text one names each disk with its serial number;
# the JSON one goes to the host, which checks it against the map.
$tool --list > list.txt 2>&1
vm_check "--list exits 0" [ $? -eq 0 ]
vm_save list.txt list.txt
while read -r image dev serial nsid; do
  # "Drive:    /dev/X" and then its "Serial Number:    S".
  listed=$(awk -v dev="$dev" '$1 == "Drive:" { here = ($2 == dev) }
                              here && $1 == "Serial" { print $3; exit }' list.txt)
  vm_check "--list shows $dev with serial $serial" [ "$listed" = "$serial" ]
done < /vm/disks
$tool --list --json > list.json 2> list.err
vm_check "--list --json exits 0" [ $? -eq 0 ]
vm_save list.json list.json

# --- The subsystem's one controller has two namespaces, two disks.
ctrl=
for c in /sys/class/nvme/*; do
  [ "$(cat "$c/serial" 2>/dev/null | sed 's/[[:space:]]*$//')" = BLQVM-NVME-SUBSYS ] && ctrl=$c
done
paths=$(ls "$ctrl" 2>/dev/null | grep -Ec '^nvme[0-9]+(c[0-9]+)?n[0-9]+$')
vm_check "the subsystem's controller ${ctrl##*/} has 2 namespaces (it has $paths)" [ "$paths" -eq 2 ]
ns1=$(vm_dev BLQVM-NVME-SUBSYS 1) ns2=$(vm_dev BLQVM-NVME-SUBSYS 2)
vm_check "the subsystem's namespaces are two disks ($ns1, $ns2)" \
  [ -n "$ns1" -a -n "$ns2" -a "$ns1" != "$ns2" ]

# --- An ordinary erase (method 0, read back) of one namespace of its own
# controller; the host finds that image zeroed and every other untouched.
dev=$(vm_dev BLQVM-NVME-ERASE 1)
$tool -m 0 -y --verify --report erase.json "$dev" > erase.out 2>&1
vm_check "-m 0 -y --verify $dev exits 0" [ $? -eq 0 ]
vm_check "-m 0 -y --verify $dev completes" grep -q "Erasing Completed Successfully" erase.out
vm_save erase.json erase.json
vm_save erase.out erase.out
vm_check "$dev reads zeros afterwards" cmp -s -n $((1024 * 1024)) "$dev" /dev/zero

# --- Firmware purge. QEMU's NVMe controllers offer Format NVM (secure
# erase settings zero the namespace) and no Sanitize, with FNA 0 (a Format
# reaches its namespace only); its SATA disk has no security or sanitize
# feature set; its SCSI disk has no SANITIZE. Each case that may write has
# an NVMe controller of its own; the host checks every image afterwards.

# purge NAME ARGS...: runs --purge ARGS with a report NAME.json, the output
# in NAME.out, both sent to the host; the exit status in $rc.
purge() {
  local name=$1
  shift
  $tool "$@" --report "$name.json" > "$name.out" 2>&1
  rc=$?
  vm_save "$name.json" "$name.json"
  vm_save "$name.out" "$name.out"
  return 0
}
said() { grep -q "$1" "$2.out"; }
# The MD5 of a device's first and last MiB, to show a refusal wrote nothing.
ends_md5() {
  { dd if="$1" bs=1M count=1 2>/dev/null
    dd if="$1" bs=1M skip=$(($(blockdev --getsize64 "$1") / 1048576 - 1)) 2>/dev/null; } | md5sum
}

idle=$(vm_dev BLQVM-NVME-IDLE 1)
sata=$(vm_dev BLQVM-SATA)
scsi=$(vm_dev BLQVM-SCSI)
grep -A3 "^Firmware purge" list.txt | sed 's/^/  listed: /'
vm_check "--list: $idle offers format-erase only" grep -q "^  $idle (nvme): offers format-erase$" list.txt
vm_check "--list: $sata (ata) offers none" grep -q "^  $sata (ata): offers none$" list.txt
vm_check "--list: $scsi (scsi) offers none" grep -Eq "^  $scsi \(scsi\): (offers none|could not be asked)" list.txt

# The whole namespace by the strongest action it offers, read back whole.
dev=$(vm_dev BLQVM-NVME-PURGE 1)
purge auto --purge --yes --verify "$dev"
sed 's/^/  auto: /' auto.out
vm_check "--purge --yes --verify $dev exits 0" [ $rc -eq 0 ]
vm_check "--purge chose format-erase" said "(format-erase)" auto
vm_check "--purge proved it by the sample" said "^Purged: none of the" auto
vm_check "$dev reads zeros afterwards" cmp -s -n $((1024 * 1024)) "$dev" /dev/zero

# One namespace of the subsystem, answered at the question: FNA 0, so the
# other keeps its content.
echo y > yes.txt
purge subsys --purge=format-erase "$ns1" < yes.txt
sed 's/^/  subsys: /' subsys.out
vm_check "--purge=format-erase $ns1 answered y exits 0" [ $rc -eq 0 ]
vm_check "it asked first" said "Are you sure you want to PURGE $ns1?" subsys
vm_check "the question names $ns1 alone" sh -c "! grep -q 'every one of these namespaces' subsys.out"
vm_check "$ns2 keeps its content" holds_image "$ns2" BLQVM-NVME-SUBSYS-ns2.img

# Refused before the question, with what the drive offers: nothing written.
before=$(ends_md5 "$idle")
purge crypto --purge=format-crypto "$idle" < /dev/null
vm_check "format-crypto on $idle is refused (exit 1)" [ $rc -eq 1 ]
vm_check "the refusal names what $idle offers" said "does not offer format-crypto; it offers format-erase" crypto
vm_check "the refusal comes before the question" sh -c "! grep -q 'Are you sure' crypto.out"
purge sanitize --purge=sanitize-block --yes "$idle"
vm_check "sanitize-block on $idle is refused (exit 1)" [ $rc -eq 1 ]
echo n > no.txt
purge declined --purge "$idle" < no.txt
vm_check "answered no: exit 1" [ $rc -eq 1 ]
vm_check "answered no: nothing written" said "Nothing was written" declined
vm_check "$idle is as it was" [ "$(ends_md5 "$idle")" = "$before" ]
purge sata --purge --yes "$sata"
vm_check "--purge on $sata is refused: no firmware purge" [ $rc -eq 1 ]
vm_check "the refusal says $sata offers none" said "offers no firmware purge" sata
purge scsi --purge=sanitize-overwrite --yes "$scsi"
vm_check "sanitize-overwrite on $scsi is refused" [ $rc -eq 1 ]

# A namespace in use (swap) is refused before the question.
swapdev=$(vm_dev BLQVM-NVME-SWAP 1)
mkswap "$swapdev" > /dev/null && swapon "$swapdev"
before=$(ends_md5 "$swapdev")
purge swap --purge --yes "$swapdev"
swapoff "$swapdev"
vm_check "--purge of $swapdev in use as swap is refused" [ $rc -eq 1 ]
vm_check "the refusal says it is in use" said "in use" swap
vm_check "$swapdev is as it was" [ "$(ends_md5 "$swapdev")" = "$before" ]

# Commands the drive does not advertise, sent all the same (the test
# build's BLANQUET_TEST_SEND): the drive's rejection ends as a failure, not
# as a success, and nothing was erased.
BLANQUET_TEST_SEND=sanitize-block purge reject --purge=sanitize-block --yes "$(vm_dev BLQVM-NVME-REJECT 1)"
sed 's/^/  reject: /' reject.out
vm_check "a rejected NVMe Sanitize fails (exit 1)" [ $rc -eq 1 ]
vm_check "the failure gives the drive's status" said "the drive did not purge: Invalid Command Opcode" reject
BLANQUET_TEST_SEND=security-erase purge ata-reject --purge=security-erase --yes "$sata"
sed 's/^/  ata-reject: /' ata-reject.out
vm_check "a rejected ATA security erase fails (exit 1)" [ $rc -eq 1 ]
vm_check "it says the drive refused the password" said "SECURITY SET PASSWORD was refused" ata-reject
BLANQUET_TEST_SEND=sanitize-overwrite purge scsi-reject --purge=sanitize-overwrite --yes "$scsi"
sed 's/^/  scsi-reject: /' scsi-reject.out
vm_check "a rejected SCSI SANITIZE fails (exit 1)" [ $rc -eq 1 ]
vm_check "it says SANITIZE was refused" said "SANITIZE was refused" scsi-reject

vm_summary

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

# --- Firmware purge cases go here: one NVMe controller of ./devices each,
# run with --purge=ACTION, their images checked on the host
# (purge_vm_test.sh).

vm_summary

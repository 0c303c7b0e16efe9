# Helpers for the scripts that run inside the test VM (busybox sh), sourced
# by the init and by the guest script: the disks by serial number, the case
# lines, and the channel that brings files to the host. Inside the guest.

# The serial number of the disk NAME of /sys/block, as the kernel tells it:
# its own (virtio), its device's (NVMe), or the SCSI unit serial number page
# (SCSI and SATA). Builtins where it can: under TCG every program started
# costs.
vm_serial() {
  local dir=/sys/block/$1 f line
  for f in "$dir/serial" "$dir/device/serial"; do
    if [ -r "$f" ]; then
      read -r line < "$f"
      echo "$line"
      return
    fi
  done
  if [ -r "$dir/device/vpd_pg80" ]; then
    tail -c +5 "$dir/device/vpd_pg80" | tr -d '\000' | sed 's/^[[:space:]]*//;s/[[:space:]]*$//'
  fi
}

# The NVMe namespace id of the disk NAME, "-" for a disk of another kind.
vm_nsid() {
  local nsid=-
  [ -r "/sys/block/$1/nsid" ] && read -r nsid < "/sys/block/$1/nsid"
  echo "$nsid"
}

# Every disk of /sys/block: NAME SERIAL NSID SIZE-IN-512-BYTE-SECTORS ("-"
# for what is not known, "(no /dev node)" after one that has none: the
# hidden paths under an NVMe subsystem's shared namespace).
vm_map() {
  local dir name serial size
  for dir in /sys/block/*; do
    name=${dir##*/}
    serial=$(vm_serial "$name")
    read -r size < "$dir/size"
    printf '%s %s %s %s%s\n' "$name" "${serial:--}" "$(vm_nsid "$name")" "$size" \
      "$([ -b "/dev/$name" ] || echo ' (no /dev node)')"
  done
}

# vm_dev SERIAL [NSID]: the /dev path of the disk with that serial number
# (and namespace id) as it is now; nothing when there is none. (The disks
# as the init found them: /vm/disks, IMAGE DEV SERIAL NSID a line.)
vm_dev() {
  local dir name
  for dir in /sys/block/*; do
    name=${dir##*/}
    [ -b "/dev/$name" ] || continue
    [ "$(vm_serial "$name")" = "$1" ] || continue
    [ -z "$2" ] || [ "$2" = "$(vm_nsid "$name")" ] || continue
    echo "/dev/$name"
    return
  done
}

# vm_save NAME FILE: sends FILE to the host, where run-vm writes it as
# OUTDIR/files/NAME.
vm_save() {
  { echo "=== begin $1"; base64 < "$2"; echo "=== end $1"; } > /dev/ttyS1
}

# The case lines: "ok   WHAT" or "FAIL: WHAT", and the count of failures,
# which vm_summary prints and returns (the guest script's exit status).
vm_failures=0
vm_ok() { echo "ok   $*"; }
vm_fail() {
  echo "FAIL: $*"
  vm_failures=$((vm_failures + 1))
}
# vm_check WHAT COMMAND...: ok when the command succeeds.
vm_check() {
  local what=$1
  shift
  if "$@"; then vm_ok "$what"; else vm_fail "$what"; fi
}
vm_summary() {
  echo "guest: $vm_failures failed"
  [ "$vm_failures" -eq 0 ]
}

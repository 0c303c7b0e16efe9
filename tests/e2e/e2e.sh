#!/usr/bin/env bash
# e2e.sh SCRIPTS WORKDIR DRIVER BLANQUET [--shots DIR]
# Makes a Wine prefix of its own with a 256 MiB scratch image as drive K:
# and a virtual desktop, and runs the driver against Blanquet.exe in it.
set -euo pipefail
scripts=$1 work=$2 driver=$3 blanquet=$4
shift 4
# Without a display: a private Xvfb for the run.
. "$scripts/lib.sh"
ensure_display
mkdir -p "$work"
image=$work/scratch-k.img
prefix=$work/prefix
# The image starts as 0x5A throughout, so that an erase is plain to see. Its
# size gives the long run of Gutmann's passes time enough for the steps the
# driver takes while it runs, on a fast idle machine too (about 8 s there).
head -c $((256 * 1024 * 1024)) /dev/zero | tr '\000' '\132' > "$image"
# L: leads to an image that is not there: a drive that cannot be opened.
rm -f "$work/missing-l.img"
"$scripts/wine-prefix" "$prefix" L "$work/missing-l.img"
"$scripts/wine-prefix" "$prefix" K "$image"
export WINEPREFIX=$prefix WINEDEBUG=-all
if [ ! -f "$prefix/.blanquet-desktop" ]; then
  # Every window inside one virtual desktop: the same frames, focus and
  # coordinates whatever the X server does.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.blanquet-desktop"
fi
status=0
wine "$driver" "$blanquet" "$image" "$@" | stdbuf -o0 tr -d '\r' || status=$?
wineserver -k 2>/dev/null || true
exit $status

#!/bin/sh
# Draws the artwork of Kestrelle Data Sanitizer into res/art/: the six 16 x 16
# drive images of the drive tree, the program icon, the help icon, the
# select-drive dialog's banner and picture, and the erase dialog's left
# picture. The output is committed; run this again after changing a drawing.
#
#   tools/art/make-art.sh [output folder] [preview folder]
#
# Needs ImageMagick 6 (convert) and the fonts of the Debian packages
# fonts-urw-base35 and fonts-dejavu-core. With a preview folder it also writes
# magnified PNG copies of every image there, on light and dark backgrounds.
#
# The look: one accent colour (teal) with slate greys, soft gradients, and a
# hovering kestrel over the arc of a disk platter (the clean sweep).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../res/art}
preview=${2:-}
mkdir -p "$out"
out=$(cd "$out" && pwd)

GOTHIC=/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf
SANS=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
SANS_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
for f in "$GOTHIC" "$SANS" "$SANS_BOLD"; do
  [ -f "$f" ] || { echo "make-art: font $f is missing" >&2; exit 1; }
done
command -v convert >/dev/null || { echo "make-art: ImageMagick's convert is missing" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# ---------------------------------------------------------------------------
# Shapes

# The kestrel, hovering, seen from below: the right half in a 200-unit box
# (centre line x = 100); kestrel() draws it and its mirror image.
KESTREL_HALF='
path "M 96,37 L 100,37 C 107,37 112.5,41 112.5,48 C 112.5,54 110,57 110.5,62 C 117.5,70 118.5,90 112,104 C 110,110 107,114 104,116 L 96,116 Z"
path "M 106,64 C 128,56 160,44 199,42 C 184,52 168,60 154,66 C 140,74 128,90 110,100 Z"
path "M 97,106 L 105,106 C 110,126 116,150 121,165 C 114,172 106,174 100,174 L 97,174 Z"'

# kestrel SCALE X Y: MVG for the whole bird, its 200-unit box scaled and
# placed with its top-left corner at (X, Y). The bird spans units 1..199
# across and 37..174 down.
kestrel() {
  mirror_x=$(awk -v s="$1" -v x="$2" 'BEGIN { printf "%g", x + 200 * s }')
  printf 'push graphic-context\naffine %s,0,0,%s,%s,%s\n%s\npop graphic-context\n' \
    "$1" "$1" "$2" "$3" "$KESTREL_HALF"
  printf 'push graphic-context\naffine -%s,0,0,%s,%s,%s\n%s\npop graphic-context\n' \
    "$1" "$1" "$mirror_x" "$3" "$KESTREL_HALF"
}

# arc CX CY R FROM TO: MVG for an open arc (degrees, clockwise from east),
# as a polyline with round caps; ImageMagick 6 closes elliptic arcs and
# spikes the ends of mitred polylines.
arc() {
  awk -v cx="$1" -v cy="$2" -v r="$3" -v a="$4" -v b="$5" 'BEGIN {
    p = 3.14159265358979 / 180; n = int((b - a) / 3) + 2
    printf "stroke-linecap round stroke-linejoin round polyline"
    for (i = 0; i < n; i++) {
      t = (a + (b - a) * i / (n - 1)) * p
      printf " %.2f,%.2f", cx + r * cos(t), cy + r * sin(t)
    }
  }'
}

# sweep CX CY R FROM TO: the clean sweep, a bright arc whose tail fades out
# behind it over its first half.
sweep() {
  awk -v a="$4" -v b="$5" 'BEGIN { q = (b - a) / 6; for (i = 0; i < 3; i++) printf "%g %g\n", a + q * i, a + q * (i + 1); printf "%g %g\n", a + q * 3, b }' |
  { for alpha in 40 70 B0 FF; do
      read -r from to
      printf 'stroke #FFFFFF%s %s\n' "$alpha" "$(arc "$1" "$2" "$3" "$from" "$to")"
    done; }
}

# pixels NAME: turns the XPM pixel rows on stdin (after a palette line per
# colour: "<char> <colour>") into $tmp/NAME.xpm. "." is the background.
pixels() {
  awk -v name="$1" '
    NF == 2 && length($1) == 1 { pal[++np] = $0; next }
    length($0) > 0 { row[++nr] = $0 }
    END {
      print "/* XPM */"; print "static char *" name "[] = {"
      printf "\"%d %d %d 1\",\n", length(row[1]), nr, np
      for (i = 1; i <= np; i++) { split(pal[i], p, " "); printf "\"%s c %s\",\n", p[1], p[2] }
      for (i = 1; i <= nr; i++) printf "\"%s\"%s\n", row[i], (i < nr ? "," : "")
      print "};"
    }' > "$tmp/$1.xpm"
}

# bmp24 IN OUT: a 24-bit Windows bitmap without alpha.
bmp24() { convert "$1" -alpha off -type TrueColor "BMP3:$2"; }

# ---------------------------------------------------------------------------
# The drive images: 16 x 16, 24-bit, white (FFFFFF) as the transparent
# colour, so no pixel of a drawing is pure white (the highlight is F4F7F8).

DRIVE_PALETTE='. #FFFFFF
K #2B3840
k #46555E
m #5E6E77
g #7E8D95
G #A7B3B9
h #CBD4D8
l #E1E7EA
w #F4F7F8
D #0A5863
T #0E7C86
t #3FA9B3
s #8CD3D8'

# 184: fixed drive, a hard disk box with its activity light.
{ echo "$DRIVE_PALETTE"; cat <<'EOF'
................
................
................
................
..KKKKKKKKKKKK..
.KwwwwwwwwwwwwK.
.KllllllllllllK.
.KhhhhhhhhhhhhK.
.KGGGGGGGGGGGGK.
.KkkkkkkkkkkkkK.
.KmmmmmmmmmmmmK.
.KmggggggmmssmK.
.KmmmmmmmmmmmmK.
..KKKKKKKKKKKK..
................
................
EOF
} | pixels bmp184

# 186: floppy drive, a diskette with its shutter and label.
{ echo "$DRIVE_PALETTE"; cat <<'EOF'
................
.KKKKKKKKKKKK...
.KkkhhhhhhhkkK..
.KkkhhhKKhhkkkK.
.KkkhhhKKhhkkkK.
.KkkhhhKKhhkkkK.
.KkkGGGGGGGkkkK.
.KkkkkkkkkkkkkK.
.KkwwwwwwwwwwkK.
.KkwttttttttwkK.
.KkwwwwwwwwwwkK.
.KkwttttttttwkK.
.KkwwwwwwwwwwkK.
.KkwwwwwwwwwwkK.
.KKKKKKKKKKKKKK.
................
EOF
} | pixels bmp186

# 185: optical drive, a disc with a teal reflection; its hole is transparent.
{ echo "$DRIVE_PALETTE"; cat <<'EOF'
................
....KKKKKKKK....
...KhhhlwwhhK...
..KhhhhlwwhhhK..
.KGhhhhlwwhhhhK.
.KGhhhhhlwhhhhK.
.KGGhhGGGGhhhhK.
.KGGhhG..GhhhhK.
.KGGhhG..GhhhhK.
.KGGhhGGGGsshhK.
.KGGhhhhhssttGK.
.KGGhhhhssttGGK.
..KGhhhssttGhK..
...KGhssthhGK...
....KKKKKKKK....
................
EOF
} | pixels bmp185

# 177: computer, a monitor on its stand.
{ echo "$DRIVE_PALETTE"; cat <<'EOF'
................
.KKKKKKKKKKKKKK.
.KkkkkkkkkkkkkK.
.KksssssssssskK.
.KktttttttttskK.
.KkttttttttttkK.
.KkTTTTTTTTTTkK.
.KkTTTTTTTTTTkK.
.KkDDDDDDDDDDkK.
.KkkkkkkkkkkkkK.
.KKKKKKKKKKKKKK.
......KggK......
......KGgK......
....KKKKKKKK....
...KGhhhhhhGK...
...KKKKKKKKKK...
EOF
} | pixels bmp177

# 180: disk, an open hard disk: platter, spindle and the teal head arm.
{ echo "$DRIVE_PALETTE"; cat <<'EOF'
................
..KKKKKKKKKKKK..
..KgmmllllmmgK..
..KmmlwwllhmmK..
..KmlwllllhhmK..
..KmllwllllhmK..
..KmlllggllhmK..
..KmlllggllhmK..
..KmhllllllhmK..
..KmmhllllThmK..
..KmmmhhhhTmmK..
..KmmmmmmmmTmK..
..KmmmmmmmDDmK..
..KgmmmmmmDDgK..
..KKKKKKKKKKKK..
................
EOF
} | pixels bmp180

# 178: removable device, a USB stick.
{ echo "$DRIVE_PALETTE"; cat <<'EOF'
................
................
................
................
.....KKKKKKKKKK.
.KKKKKssssssssK.
.KhhhKttttttttK.
.KhKhKttttttttK.
.KhhhKTTTTTTTTK.
.KhKhKTTTTTTTTK.
.KhhhKDDDDDDDDK.
.KKKKKDDDDDDDDK.
.....KKKKKKKKKK.
................
................
................
EOF
} | pixels bmp178

for name in bmp184 bmp186 bmp185 bmp177 bmp180 bmp178; do
  bmp24 "$tmp/$name.xpm" "$out/$name.bmp"
done

# ---------------------------------------------------------------------------
# Icons: 32-bit with alpha. The large sizes are drawn at eight times their
# size and reduced by area averaging; the 16-pixel ones are drawn pixel by
# pixel, where a reduced drawing would blur.

ICON_PALETTE='. None
o #08434C
a #23A8B1
b #1C98A2
c #158693
d #0F7380
e #0B616C
f #11707C
x #6CC3CA
W #FFFFFF
w #A9DDE1'

# app_tile SIZE OUT: the program icon, a teal tile with rounded corners, the
# kestrel in white over the arc of a platter.
app_tile() {
  s=$1; z=$((s * 8)); r=$((z * 22 / 100))
  scale=$(awk -v z=$z 'BEGIN { printf "%g", z * 0.84 / 200 }')
  bx=$(awk -v z=$z 'BEGIN { printf "%g", z * 0.08 }')
  by=$(awk -v z=$z -v k="$scale" 'BEGIN { printf "%g", z * 0.45 - 106 * k }')
  bird=$(kestrel "$scale" "$bx" "$by")
  convert -size ${z}x${z} gradient:'#22A7B0'-'#0A525D' \
    \( -size ${z}x${z} xc:black -fill white -draw "roundrectangle 0,0 $((z - 1)),$((z - 1)) $r,$r" \) \
    -alpha off -compose CopyOpacity -composite \
    \( -size ${z}x${z} xc:none -fill '#FFFFFF1A' -stroke '#FFFFFF55' -strokewidth $((s / 8 + 3)) \
       -draw "ellipse $((z / 2)),$((z * 135 / 100)) $((z * 80 / 100)),$((z * 62 / 100)) 0,360" \) \
    -compose Atop -composite \
    \( -size ${z}x${z} xc:none -stroke none -fill '#05353D' -draw "$bird" \
       -channel A -evaluate multiply 0.55 +channel -blur 0x$((s / 4 + 2)) -geometry +0+$((s / 3 + 4)) \) \
    -compose Atop -composite \
    \( -size ${z}x${z} xc:none -stroke none -fill white -draw "$bird" \) -compose Atop -composite \
    \( -size ${z}x${z} xc:none -fill none -stroke '#08434C' -strokewidth 8 \
       -draw "roundrectangle 4,4 $((z - 4)),$((z - 4)) $((r - 4)),$((r - 4))" \) -compose Atop -composite \
    -filter Box -resize 12.5% "PNG32:$2"
}

# help_disc SIZE OUT: the help icon, a teal disc with a white question mark.
help_disc() {
  s=$1; z=$((s * 8)); c=$((z / 2))
  convert -size ${z}x${z} gradient:'#22A7B0'-'#0A525D' \
    \( -size ${z}x${z} xc:black -fill white -draw "circle $c,$c $c,4" \) \
    -alpha off -compose CopyOpacity -composite \
    \( -size ${z}x${z} xc:none -fill none -stroke '#08434C' -strokewidth 8 -draw "circle $c,$c $c,8" \) \
    -compose Atop -composite \
    \( -size ${z}x${z} xc:none -stroke none -fill white -font "$SANS_BOLD" -pointsize $((z * 62 / 100)) \
       -gravity center -annotate +0+$((z / 40)) '?' \) -compose Atop -composite \
    -filter Box -resize 12.5% "PNG32:$2"
}

# The program icon at 16 pixels: tile, kestrel, platter arc.
{ echo "$ICON_PALETTE"; cat <<'EOF'
..oooooooooooo..
.oaaaaaaaaaaaao.
oaaaaaaaaaaaaaao
obwbbbbWWbbbbwbo
obWwbbWWWWbbwWbo
occWWwWWWWwWWcco
occcwWWWWWWwccco
occcccWWWWccccco
oddddddWWddddddo
oddddddWWddddddo
odddddwWWwdddddo
oeeeeeWWWWeeeeeo
oeexxxxxxxxxxeeo
oxxffffffffffxxo
.offffffffffffo.
..oooooooooooo..
EOF
} | pixels app16

# The help icon at 16 pixels.
{ echo "$ICON_PALETTE"; cat <<'EOF'
................
....oooooooo....
...oaaaaaaaao...
..oaaawWWwaaao..
.obbbWWbbWWbbbo.
.obbbbbbbWWbbbo.
.occcccwWWcccco.
.occcccWWwcccco.
.odddddWWdddddo.
.oddddddddddddo.
.oeeeeeWWeeeeeo.
.oeeeeeWWeeeeeo.
..oeeeeeeeeeeo..
...oeeeeeeeeo...
....oooooooo....
................
EOF
} | pixels help16

app_tile 48 "$tmp/app48.png"
app_tile 32 "$tmp/app32.png"
convert "$tmp/app16.xpm" "PNG32:$tmp/app16.png"
convert "$tmp/app48.png" "$tmp/app32.png" "$tmp/app16.png" "$out/icon192.ico"

help_disc 32 "$tmp/help32.png"
convert "$tmp/help16.xpm" "PNG32:$tmp/help16.png"
convert "$tmp/help32.png" "$tmp/help16.png" "$out/icon193.ico"

# ---------------------------------------------------------------------------
# Dialog pictures, 24-bit. Sizes: the controls' dialog units at 96 DPI with
# MS Shell Dlg 8 (6 x 13 pixel base units: 1.5 pixels across and 1.625 down
# per unit), rounded as MapDialogRect rounds.

# 196: the select-drive dialog's banner, 233 x 49 units = 350 x 80 pixels.
W=350; H=80
bird=$(kestrel 0.30 14 8.5)
convert -size ${H}x${W} gradient:'#0A4E59'-'#127F8A' -rotate -90 \
  \( -size ${W}x${H} xc:none -fill none -strokewidth 1.2 \
     -stroke '#FFFFFF22' -draw "$(arc 420 160 150 195 300)" -draw "$(arc 420 160 185 195 300)" \
     -stroke '#FFFFFF14' -draw "$(arc 420 160 220 195 300)" \
     -strokewidth 2 -draw "$(sweep 420 160 185 222 262)" \) -compose over -composite \
  \( -size ${W}x${H} xc:none -fill '#FFFFFF18' -draw "circle 44,40 44,6" -blur 0x6 \) -compose over -composite \
  \( -size ${W}x${H} xc:none -stroke none -fill '#04343C' -draw "$bird" \
     -channel A -evaluate multiply 0.5 +channel -blur 0x2 -geometry +0+2 \) -compose over -composite \
  \( -size ${W}x${H} xc:none -stroke none -fill white -draw "$bird" \) -compose over -composite \
  -fill white -font "$GOTHIC" -pointsize 31 -annotate +90+44 'Kestrelle' \
  -fill '#A9DFE3' -font "$SANS" -pointsize 9 -kerning 2.6 -annotate +92+61 'DATA SANITIZER' \
  "$tmp/bmp196.png"
bmp24 "$tmp/bmp196.png" "$out/bmp196.bmp"

# 199: the select-drive dialog's picture beside Next and Exit,
# 131 x 44 units = 197 x 72 pixels: a platter with the sweep, and a reminder.
W=197; H=72; z=4
cx=$((30 * z)); cy=$((36 * z)); r=$((21 * z)); rs=$((r * 82 / 100))
convert -size $((W * z))x$((H * z)) xc:none \
  -fill '#0E7C86' -stroke '#0A5A64' -strokewidth $z -draw "circle $cx,$cy $((cx + r)),$cy" \
  -fill none -stroke '#FFFFFF30' -draw "circle $cx,$cy $((cx + r * 72 / 100)),$cy" \
  -draw "circle $cx,$cy $((cx + r * 48 / 100)),$cy" \
  -strokewidth $((z * 5 / 2)) -draw "$(sweep $cx $cy $rs 130 335)" \
  -stroke none -fill '#DDF1F3' -draw "circle $cx,$cy $((cx + r * 18 / 100)),$cy" \
  -fill '#0A5A64' -draw "circle $cx,$cy $((cx + r * 7 / 100)),$cy" \
  -filter Box -resize 25% "$tmp/platter.png"
convert -size ${H}x${W} gradient:'#EEF7F8'-'#DCEEF0' -rotate -90 \
  -fill none -stroke '#B9DADE' -draw "rectangle 0,0 $((W - 1)),$((H - 1))" \
  "$tmp/platter.png" -compose over -composite \
  -stroke none -fill '#0A5A64' -font "$SANS_BOLD" -pointsize 10 -annotate +62+25 'Erasing is permanent' \
  -fill '#33434C' -font "$SANS" -pointsize 10 \
  -annotate +62+42 'Check the drive details' -annotate +62+56 'before you press Next.' \
  "$tmp/bmp199.png"
bmp24 "$tmp/bmp199.png" "$out/bmp199.bmp"

# 194: the erase dialog's left picture, 98 x 185 units = 147 x 301 pixels:
# the kestrel above the tracks of a platter and the sweep, and the name.
W=147; H=301; z=4
cx=$((74 * z)); cy=$((372 * z))
convert -size $((W * z))x$((H * z)) xc:none -fill none -strokewidth $((z * 12 / 10)) \
  -stroke '#FFFFFF1C' -draw "$(arc $cx $cy $((150 * z)) 200 340)" -draw "$(arc $cx $cy $((190 * z)) 200 340)" \
  -stroke '#FFFFFF12' -draw "$(arc $cx $cy $((230 * z)) 200 340)" -draw "$(arc $cx $cy $((110 * z)) 200 340)" \
  -strokewidth $((z * 5 / 2)) -draw "$(sweep $cx $cy $((170 * z)) 205 292)" \
  -filter Box -resize 25% "$tmp/tracks.png"
bird=$(kestrel 0.6 13.5 20)
convert -size ${W}x${H} gradient:'#168690'-'#083F48' \
  \( -size ${W}x${H} xc:none -fill '#FFFFFF16' -draw "circle 73,82 73,22" -blur 0x14 \) -compose over -composite \
  "$tmp/tracks.png" -compose over -composite \
  \( -size ${W}x${H} xc:none -stroke none -fill '#04343C' -draw "$bird" \
     -channel A -evaluate multiply 0.5 +channel -blur 0x3 -geometry +0+3 \) -compose over -composite \
  \( -size ${W}x${H} xc:none -stroke none -fill white -draw "$bird" \) -compose over -composite \
  -fill white -font "$GOTHIC" -pointsize 25 -gravity North -annotate +0+232 'Kestrelle' \
  -fill '#A9DFE3' -font "$SANS" -pointsize 7.5 -kerning 2.2 -annotate +1+264 'DATA SANITIZER' \
  "$tmp/bmp194.png"
bmp24 "$tmp/bmp194.png" "$out/bmp194.bmp"

# ---------------------------------------------------------------------------
# Previews: every image magnified, on white and on a dark slate background
# (the drive images with their white made transparent, as the tree shows
# them).
if [ -n "$preview" ]; then
  mkdir -p "$preview"
  for name in bmp184 bmp186 bmp185 bmp177 bmp180 bmp178; do
    for bg in white '#3A4A52'; do
      convert "$out/$name.bmp" -transparent white -background "$bg" -flatten \
        -bordercolor "$bg" -border 4 "$tmp/p-$name-${bg#\#}.png"
    done
  done
  convert \( "$tmp"/p-*-white.png +append \) \( "$tmp"/p-*-3A4A52.png +append \) -append \
    -scale 800% "$preview/drives.png"
  for bg in white '#3A4A52' '#D4D0C8'; do
    convert "$out/icon192.ico" "$out/icon193.ico" -background "$bg" -gravity center -extent 52x52 \
      +append "$tmp/q-${bg#\#}.png"
  done
  convert "$tmp"/q-*.png -append -scale 400% "$preview/icons.png"
  convert "$out/bmp196.bmp" -scale 300% "$preview/bmp196.png"
  convert "$out/bmp199.bmp" -scale 400% "$preview/bmp199.png"
  convert "$out/bmp194.bmp" -scale 200% "$preview/bmp194.png"
fi
echo "make-art: images written to $out"

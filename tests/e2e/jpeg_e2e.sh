#!/usr/bin/env bash
# The JPEG codec against ImageMagick: jpegconv's JPEG of the test card reads
# in ImageMagick as 480 x 480 and close to gfx_testcard's testcard.png (PSNR
# above 35 dB), and a JPEG that ImageMagick makes of that card decodes through
# jpegconv just as close. On a failure the pictures are kept in
# <build>/e2e_failures/jpeg/. Skips (77) where ImageMagick is missing.
set -u
build="$2"
jpegconv="$build/tools/jpegconv/jpegconv"
testcard_tool="$build/tools/gfx_testcard/gfx_testcard"
for tool in convert identify compare; do
  command -v "$tool" > /dev/null || { echo "skip: $tool missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail=0
keep() {
  mkdir -p "$build/e2e_failures/jpeg"
  cp "$@" "$build/e2e_failures/jpeg/"
  echo "  kept in $build/e2e_failures/jpeg/: $*"
  fail=1
}
# compare prints the PSNR in dB ("inf" for equal pictures) on stderr.
expect_close() {
  local psnr
  psnr=$(compare -metric PSNR "$1" testcard.png null: 2>&1)
  if awk -v db="$psnr" 'BEGIN { exit !(db == "inf" || db + 0 > 35) }'; then
    echo "$1: $psnr dB"
  else
    echo "FAIL: $1 differs from the test card: PSNR $psnr dB"
    keep "$1" testcard.png
  fi
}

"$testcard_tool" . > /dev/null || { echo "FAIL: gfx_testcard"; exit 1; }
"$jpegconv" --card card.jpg 90 || { echo "FAIL: jpegconv --card"; exit 1; }
size=$(identify -format "%wx%h" card.jpg)
[ "$size" = "480x480" ] || { echo "FAIL: card.jpg is $size"; keep card.jpg; }
expect_close card.jpg

convert testcard.png -quality 90 magick.jpg
"$jpegconv" magick.jpg magick.png || { echo "FAIL: jpegconv magick.jpg"; exit 1; }
expect_close magick.png

# A file that is no JPEG is refused with the library's reason.
reason=$("$jpegconv" testcard.png nothing.png 2>&1)
if [ $? -eq 0 ] || [ -e nothing.png ] || [[ "$reason" != *"Not a JPEG file: starts with 0x89 0x50"* ]]; then
  echo "FAIL: a PNG given as JPEG: $reason"
  fail=1
fi
exit $fail

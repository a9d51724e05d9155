#!/usr/bin/env bash
# The Software Update page reprogramming two bus devices, played by
# `ui_demo --reprogram` without a window: n2k_image makes the image (a
# payload of the numbers 1..2000, one a line, for the GPS receiver, product
# id 1), two devices join, the question is answered "Yes" by LEFT and ENT,
# and the replies of the whole transfer reach the page on the demo's manual
# clock. Each frame it writes (the question, both rows "Ready", the bars
# moving, the first device complete, "Reprogram successful!" over the demo
# page) must match its golden PNG beside this script pixel for pixel; a
# frame that differs is written beside its golden as NAME_actual.png.
# Skips (77) where ImageMagick's compare is missing.
set -u
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
command -v compare > /dev/null || { echo "skip: compare missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

seq 2000 > payload.bin
"$build/tools/n2k_image/n2k_image" payload.bin image.bin --product 1 || { echo "FAIL: n2k_image"; exit 1; }
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/tools/ui_demo/ui_demo" --reprogram image.bin "$work" \
  > out.log 2>&1
code=$?
fail=0
[ "$code" -eq 0 ] || { echo "FAIL: ui_demo ended with $code"; fail=1; }

# The success box is pushed (mail 4) and the page dismissed (mail 5) on the
# second device's "programmed", not before.
grep -q "^device 33 joins (product 9301)$" out.log || { echo "FAIL: no device 33"; fail=1; }
last=$(sed -n '/^device 34 replies (0, 8)$/,$p' out.log | grep -c -x -e "  mail 4" -e "  mail 5")
[ "$last" = "2" ] || { echo "FAIL: the result box and the dismissal do not follow the last reply"; fail=1; }

frames=(00_question 01_ready 02_receiving 03_second_window 04_one_complete 05_successful)
for frame in "${frames[@]}"; do
  name="ui_demo_reprogram_$frame.png"
  golden="$here/$name"
  if [ ! -f "$work/$name" ]; then
    echo "FAIL: no frame $name"
    fail=1
  elif [ ! -f "$golden" ]; then
    cp "$work/$name" "${golden%.png}_actual.png"
    echo "FAIL: no golden $name; the frame is in ${golden%.png}_actual.png"
    fail=1
  else
    differing=$(compare -metric AE "$work/$name" "$golden" null: 2>&1)
    if [ "$differing" != "0" ]; then
      cp "$work/$name" "${golden%.png}_actual.png"
      echo "FAIL: $differing pixels of $name differ; the frame is in ${golden%.png}_actual.png"
      fail=1
    fi
  fi
done

[ $fail -eq 0 ] && echo "ui_demo reprogram e2e passed"
[ $fail -eq 0 ] || cat out.log
exit $fail

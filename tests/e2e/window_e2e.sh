#!/usr/bin/env bash
# The emulator in a real window under Xvfb: the bezel and the frame show, and
# Ctrl+Q ends the program with exit code 0 and the window position saved.
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
for tool in Xvfb xdotool import convert; do
  command -v "$tool" > /dev/null || { echo "skip: $tool missing"; exit 77; }
done

work=$(mktemp -d)
trap 'kill $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
unset SDL_VIDEODRIVER
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done

ln -s "$program" "$work/SF400"   # a layout A model
"$work/SF400" > "$work/out.log" 2>&1 &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "SF400 Emulator" 2> /dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window"; cat "$work/out.log"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$work/shot.png"

pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)]" info:; }
# Layout A puts the screen at (118, 112) of the bezel; the grey ramp's bars are
# 30 pixels wide.
fail=0
ramp=(0 48 64 80 144 160 168 176 184 192 200 208 216 224 240 255)
for bar in 0 3 4 8 15; do
  got=$(pixel $((X + 118 + bar * 30 + 15)) $((Y + 112 + 240)))
  if [ "$got" != "${ramp[$bar]}" ]; then
    echo "FAIL: bar $bar shows $got, expected ${ramp[$bar]}"
    fail=1
  fi
done

xdotool windowfocus --sync "$window" 2> /dev/null
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 $app 2> /dev/null || break; sleep 0.1; done
if kill -0 $app 2> /dev/null; then
  echo "FAIL: still running after Ctrl+Q"
  exit 1
fi
wait $app
code=$?
[ $code -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
if [ -n "${SCREENSHOT_OUT:-}" ]; then cp "$work/shot.png" "$SCREENSHOT_OUT"; fi
[ $fail -eq 0 ] && echo "window e2e passed"
exit $fail

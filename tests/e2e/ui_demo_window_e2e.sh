#!/usr/bin/env bash
# ui_demo --window in a real window under Xvfb: the firmware starts with the
# test card, GroupManager shows a page of two panes (mail 1) and opens a
# popup over it (mail 2); the screen area of the window then matches the
# golden frame ui_demo_window.png beside this script pixel for pixel, and
# SIGTERM ends the program through the power-off path with exit code 0.
# On a mismatch the screen is kept in /tmp/ui_demo_window_e2e_actual.png.
# Skips (77) where Xvfb or the X tools are missing.
set -u
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
demo="$build/tools/ui_demo/ui_demo"
golden="$here/ui_demo_window.png"
source "$here/x_session.sh"
need_x_tools
[ -x "$demo" ] || { echo "skip: ui_demo not built"; exit 77; }

work=$(mktemp -d)
app=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb

# Started by a model's name, the bezel is layout A: the screen lies at
# (118, 112) of the window.
ln -s "$demo" "$work/SF400"
cd "$work"
"$work/SF400" --window > "$work/out.log" 2>&1 &
app=$!
fail=0
find_window "SF400 Emulator" || { echo "FAIL: no window"; cat "$work/out.log"; exit 1; }
for line in "mail 1 ShowPage" "page shown" "mail 2 OpenPopup" "popup shown"; do
  wait_for_line "$line" 400 || { echo "FAIL: no '$line' line"; cat "$work/out.log"; exit 1; }
done

# The window paints the presented frame on its own clock: a few tries.
eval "$(xdotool getwindowgeometry --shell "$window")"
differing=""
for _ in $(seq 30); do
  shoot_screen $((X + 118)) $((Y + 112))
  differing=$(screen_differs_from "$golden")
  [ "$differing" = "0" ] && break
  sleep 0.2
done
if [ "$differing" != "0" ]; then
  cp "$work/screen.png" /tmp/ui_demo_window_e2e_actual.png 2> /dev/null
  echo "FAIL: $differing pixels of the screen differ from $golden; the screen is in /tmp/ui_demo_window_e2e_actual.png"
  fail=1
fi

kill -TERM $app
for _ in $(seq 400); do kill -0 $app 2> /dev/null || break; sleep 0.05; done
if kill -0 $app 2> /dev/null; then
  echo "FAIL: still running 20 s after SIGTERM"
  exit 1
fi
wait $app
code=$?
app=""
[ $code -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
grep -q "^power off$" "$work/out.log" || { echo "FAIL: no power off on the log"; fail=1; }
[ $fail -eq 0 ] && echo "ui_demo window e2e passed" || cat "$work/out.log"
exit $fail

#!/usr/bin/env bash
# ui_demo --window in a real window under Xvfb: the firmware starts with the
# test card, GroupManager shows a page of two panes (mail 1) and opens a
# popup over it (mail 2); the screen area of the window then matches the
# golden frame ui_demo_window.png beside this script pixel for pixel.
# Then the message boxes, driven by PC keys: EXIT closes the popup, the
# page's "Ask" button pushes a two-button question (mail 4, which
# GroupManager handles), RIGHT and ENT choose "No", which the page prints;
# the page then pushes a notice that closes itself (mail 5) after 5000 ms.
# Each step's screen matches its golden frame (ui_demo_window_*.png); on a
# mismatch the screen is written beside it as NAME_actual.png. SIGTERM ends
# the program through the power-off path with exit code 0.
# Skips (77) where Xvfb or the X tools are missing.
set -u
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
demo="$build/tools/ui_demo/ui_demo"
source "$here/x_session.sh"
need_x_tools
[ -x "$demo" ] || { echo "skip: ui_demo not built"; exit 77; }

work=$(mktemp -d)
app=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb
fail=0
start_ui_demo "$demo"
expect_lines "mail 1 ShowPage" "page shown" "mail 2 OpenPopup" "popup shown"
expect_screen ui_demo_window.png

# EXIT closes the popup: the page, its first control focused.
press_key Escape 5
expect_lines "  popup: EXIT" "no popup shown"
expect_screen ui_demo_window_page.png

# RIGHT to "Ask", ENT: the question, "Yes" focused.
press_key Right 3
expect_screen ui_demo_window_ask.png
press_key Return 6
expect_lines "  page: OnButton(4)" "popup {1, 3} shown"
expect_screen ui_demo_window_question.png
press_key Right 3
expect_screen ui_demo_window_question_no.png

# ENT chooses "No": the page hears 2 and pushes the notice, which closes
# itself after 5000 ms with no key pressed.
press_key Return 6
expect_lines "  page: OnDialogResult(2)"
wait_for_more "popup {1, 3} shown" 1 400 || { echo "FAIL: no notice shown"; cat "$work/out.log"; exit 1; }
shown_at=$(date +%s%N)
closed=$(count_lines "no popup shown")
expect_screen ui_demo_window_notice.png
wait_for_more "no popup shown" "$closed" 300 || { echo "FAIL: the notice did not close itself"; fail=1; }
open_ms=$((($(date +%s%N) - shown_at) / 1000000))
echo "the notice closed after about $open_ms ms"
# It was seen shown after it was pushed: most of its 5 s remain.
[ "$open_ms" -ge 3000 ] || { echo "FAIL: the notice closed after $open_ms ms, not 5000"; fail=1; }
expect_screen ui_demo_window_ask.png
[ "$(count_lines "  page: OnDialogResult(2)")" = 1 ] || { echo "FAIL: not one result"; fail=1; }

kill -TERM $app
wait_for_exit
[ $code -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
grep -q "^power off$" "$work/out.log" || { echo "FAIL: no power off on the log"; fail=1; }
[ $fail -eq 0 ] && echo "ui_demo window e2e passed" || cat "$work/out.log"
exit $fail

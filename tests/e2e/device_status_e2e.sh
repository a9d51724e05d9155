#!/usr/bin/env bash
# The Device Status pages that nothing in the unit opens, shown by ui_demo
# --window --popup ID in a real window under Xvfb over the demo page: {1, 43}
# (the unconfigured bus) and {1, 45} for the empty options' device, which is
# not in the bus list. Each screen matches its golden frame beside this
# script pixel for pixel (on a mismatch it is written as NAME_actual.png);
# SIGTERM ends each run through the power-off path with exit code 0.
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

for page in 43 45; do
  rm -f "$work"/SF400*
  demo_args="--popup $page"
  start_ui_demo "$demo"
  expect_lines "mail 1 ShowPage" "page shown" "mail 2 OpenPopup" "popup shown"
  expect_screen "device_status_$page.png"
  kill -TERM $app
  wait_for_exit
  [ $code -eq 0 ] || { echo "FAIL: page $page: exit code $code"; fail=1; }
done

[ $fail -eq 0 ] && echo "device status e2e passed" || cat "$work/out.log"
exit $fail

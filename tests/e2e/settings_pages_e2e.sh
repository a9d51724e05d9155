#!/usr/bin/env bash
# The Screen, Sounds and Language pages of the main menu in the emulator's
# window under Xvfb (SF420), on "Full Sonar Chart". MENU (again where a
# menu is open or the pane has a context menu) opens the main menu
# (settings_main_menu.png), ENT on "Screen..." opens Screen, whose rectangle
# is settings_screen_page.png beside this script;
# RIGHT three times on Contrast changes the greys of the whole screen at
# once (the main menu in the new greys is settings_main_menu_contrast_13.png).
# The main menu again, DOWN, ENT opens Sounds, where the volume goes two
# steps down; the main menu, UP, UP, ENT opens Language, where "Français" is
# chosen and EXIT closes the page: the main menu then comes up in French
# (settings_main_menu_french.png). After Ctrl+Q the settings file holds
# contrast 13 (its stored float 0.3) in item 1, volume 768 in item 3 and
# language 1 in item 64.
# A first headless run writes the settings file, in which popup help is
# then switched off, so that no help callout comes up over a frame on a
# loaded machine. Skips (77) where the X tools are missing.
set -u
program="$1"
build="$2"
datdump="$build/tools/datdump/datdump"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
need_x_tools
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
ln -s "$program" SF420  # layout A: the screen at (118, 112)
fail=0

stored() { "$datdump" SF420.dat | sed -n "s/^item $1 field 0: //p"; }
# The region $2 (W x H + X + Y of the unit's screen) shows the golden crop
# $1 within $3 tries, 0.2 s apart.
shows() {
  local golden="$here/$1"
  for _ in $(seq "$3"); do
    shoot_screen "$screen_x" "$screen_y"
    convert screen.png -crop "$2" +repage crop.png
    [ "$(compare -metric AE crop.png "$golden" null: 2>&1)" = "0" ] && return 0
    sleep 0.2
  done
  return 1
}
# The region $2 against the golden crop $1, waited for up to 10 s; a
# differing one is kept beside it as NAME_actual.png, a missing golden is
# written (to be looked at).
expect_crop() {
  local golden="$here/$1" differing=""
  for _ in $(seq 50); do
    shoot_screen "$screen_x" "$screen_y"
    convert screen.png -crop "$2" +repage crop.png
    [ -f "$golden" ] || { cp crop.png "$golden"; echo "NOTE: wrote $1"; return 0; }
    differing=$(compare -metric AE crop.png "$golden" null: 2>&1)
    [ "$differing" = "0" ] && return 0
    sleep 0.2
  done
  cp crop.png "${golden%.png}_actual.png"
  echo "FAIL: $differing pixels of $2 differ from $1; they are in ${golden%.png}_actual.png"
  fail=1
}
# Opens the main menu afresh ("Screen..." selected), whose rectangle is the
# golden $1. MENU closes a menu that is open, opens a pane's context menu
# where it has one, and the main menu from there or where it has none: at
# most three presses.
main_menu() {
  for _ in 1 2 3; do
    step F2 4
    shows "$1" 320x332+0+0 15 && return 0
  done
  expect_crop "$1" 320x332+0+0
}
# The greys the unit's screen shows, one per line.
greys() {
  shoot_screen "$screen_x" "$screen_y"
  convert screen.png -unique-colors txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p' | sort
}

start_headless SF420
end_unit
"$datdump" --write 44 0 00 SF420.dat > /dev/null || { echo "FAIL: popup help not switched off"; exit 1; }

start_in_window SF420
sleep 0.5
main_menu settings_main_menu.png
step Return 6
expect_crop settings_screen_page.png 337x273+71+103
before=$(greys)
for _ in 1 2 3; do step Right 3; done
after=$(greys)
[ "$before" != "$after" ] || { echo "FAIL: the greys did not change with the contrast"; fail=1; }
step Escape 5

main_menu settings_main_menu_contrast_13.png
step Down 1
step Return 6
step Down 1
step Down 1
step Left 2
step Left 2
step Escape 5

main_menu settings_main_menu_contrast_13.png
step Up 0
step Up 0
step Return 6
step Down 1
step Escape 5
sleep 1
main_menu settings_main_menu_french.png

timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
xdotool key ctrl+q
wait_for_exit
[ "$code" = 0 ] || { echo "FAIL: exit code $code"; fail=1; }

display=$(stored 1)
[ "$(echo "$display" | cut -d' ' -f9-12)" = "9A 99 99 3E" ] ||
  { echo "FAIL: item 1 is '$display', not contrast 13 (9A 99 99 3E)"; fail=1; }
[ "$(stored 3)" = "01 01 00 03 00 00" ] || { echo "FAIL: item 3 is '$(stored 3)', not volume 768"; fail=1; }
language=$(stored 64)
[ "${language%% *}" = "01" ] || { echo "FAIL: item 64 is '$language', not French"; fail=1; }

[ $fail -eq 0 ] && echo "settings pages e2e passed"
[ $fail -eq 0 ] || cp out.log "$build/settings_pages_e2e_out.log" 2> /dev/null
exit $fail

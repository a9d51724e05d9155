#!/usr/bin/env bash
# Demo Mode from the settings file: a first headless run writes the ".dat"
# file, `datdump --write 85 0 01` switches Demo Mode on and `datdump` shows
# it. The next run, a model of type 0 (SF400) in a window under Xvfb, shows
# the "Demo Mode" popup within 8 s of the firmware's start
# (demo_mode_popup.png beside this script), 6 s later the Flasher page
# without it (its title bar is demo_mode_flasher_title.png), and sounds
# nothing (SDL's "disk" driver captures only silence). Skips (77) where the
# X tools are missing.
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
ln -s "$program" "$work/SF400"
cd "$work"

SDL_AUDIODRIVER=dummy start_headless SF400
end_unit
"$datdump" --write 85 0 01 SF400.dat || { echo "FAIL: datdump --write"; exit 1; }
grep -qx "item 85 field 0: 01" <("$datdump" SF400.dat) || { echo "FAIL: datdump does not show item 85 = 01"; exit 1; }

start_in_window SF400 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/capture.raw"
started=$SECONDS

# The popup (208 x 74 at (136, 203)) and the Flasher's title bar (the top
# 20 rows) are compared with their golden crops: the panes below draw the
# simulated pings.
popup_shows() {
  convert "$work/screen.png" -crop 208x74+136+203 +repage "$work/popup.png"
  [ "$(compare -metric AE "$work/popup.png" "$here/demo_mode_popup.png" null: 2>&1)" = "0" ]
}
flasher_shows() {
  convert "$work/screen.png" -crop 480x20+0+0 +repage "$work/title.png"
  [ "$(compare -metric AE "$work/title.png" "$here/demo_mode_flasher_title.png" null: 2>&1)" = "0" ]
}
keep_screen() {
  cp "$work/screen.png" "$build/demo_mode_e2e_screen.png" 2> /dev/null
  echo "FAIL: $1; the screen is in $build/demo_mode_e2e_screen.png"
  exit 1
}

shown=""
while [ $((SECONDS - started)) -le 8 ]; do
  shoot_screen "$screen_x" "$screen_y"
  popup_shows && { shown=$SECONDS; break; }
  sleep 0.2
done
[ -n "$shown" ] || keep_screen "no Demo Mode popup within 8 s of the start"
sleep 6
gone=""
while [ $((SECONDS - shown)) -le 7 ]; do
  shoot_screen "$screen_x" "$screen_y"
  ! popup_shows && flasher_shows && { gone=1; break; }
  sleep 0.2
done
[ -n "$gone" ] || keep_screen "6 s after the popup, not the Flasher alone"
end_unit
[ -s capture.raw ] || { echo "FAIL: no sound capture"; exit 1; }
[ "$(tr -d '\000' < capture.raw | wc -c)" -eq 0 ] || { echo "FAIL: the unit sounded"; exit 1; }
echo "demo mode e2e passed"

# Shell functions of the end-to-end tests that run the unit, headless or in a
# real window under Xvfb; sourced by the *_e2e.sh scripts (not a test itself).
# Each function uses the caller's `work` folder.

# Exits with 77 (skip) when one of the X tools is missing.
need_x_tools() {
  local tool
  for tool in Xvfb xdotool xprop import convert compare python3 "$@"; do
    command -v "$tool" > /dev/null || { echo "skip: $tool missing"; exit 77; }
  done
}

# Starts Xvfb on a display number it picks itself (tests may run side by
# side), exports DISPLAY and SDL_VIDEODRIVER and sets `xvfb` to its pid. A
# loaded machine can take seconds to start the server: it is waited for (up
# to 30 s for its number, 30 s more for its first answer), and the test
# fails when it never comes rather than starting a program without a display.
start_xvfb() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb named no display in 30 s"; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
  export SDL_VIDEODRIVER=x11
  for _ in $(seq 300); do xdotool getmouselocation > /dev/null 2>&1 && return 0; sleep 0.1; done
  echo "FAIL: Xvfb on $DISPLAY did not answer in 30 s"
  exit 1
}

# Runs the command $2... from $work in the background, its output in
# $work/out.log (any $work/unit.log of an earlier run removed), until a window
# named $1 maps; sets `app` and `window`. A loaded machine can map the first
# window late or refuse the program its X connection (it then runs headless):
# that gets one more try. Fails the test when no window comes.
spawn_window() {
  local name="$1"
  shift
  for _ in 1 2; do
    rm -f "$work/unit.log"
    (cd "$work" && exec "$@") > "$work/out.log" 2>&1 &
    app=$!
    find_window "$name" && return 0
    kill -9 "$app" 2> /dev/null
    wait "$app" 2> /dev/null
    app=""
  done
  echo "FAIL: no window"
  cat "$work/out.log"
  exit 1
}

# Sets `window` to the first window named $1, waiting up to 20 s.
find_window() {
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --name "$1" 2> /dev/null | head -1)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 tenths of a second for the line $1 in $work/out.log.
wait_for_line() {
  for _ in $(seq "$2"); do grep -qx "$1" "$work/out.log" && return 0; sleep 0.1; done
  return 1
}

# How often the line $1 (a fixed text) stands in $work/out.log.
count_lines() {
  grep -cFx -- "$1" "$work/out.log"
}

# Waits up to $3 tenths of a second until the line $1 stands in
# $work/out.log more than $2 times.
wait_for_more() {
  for _ in $(seq "$3"); do [ "$(count_lines "$1")" -gt "$2" ] && return 0; sleep 0.1; done
  return 1
}

# Takes a screenshot of the unit's screen (480 x 480 at $1, $2 of the
# display) into $work/screen.png.
shoot_screen() {
  import -silent -window root -crop "480x480+$1+$2" +repage "$work/screen.png"
}

# Takes the rectangle $1 (WxH+X+Y) of the unit's screen into the PNG $2, in
# one grab (no whole screen in between: quicker on a loaded machine).
shoot_crop() {
  local size="${1%%+*}" at="${1#*+}"
  import -silent -window root -crop "$size+$((screen_x + ${at%%+*}))+$((screen_y + ${at#*+}))" +repage "$2"
}

# The number of pixels in which $work/screen.png differs from the PNG $1.
screen_differs_from() {
  compare -metric AE "$work/screen.png" "$1" null: 2>&1
}

# The number of pixels in which the rectangle $1 (WxH+X+Y) of
# $work/screen.png differs from the same rectangle of the PNG $2: for
# screens whose other parts move (the sonar chart scrolls).
crop_differs_from() {
  convert "$work/screen.png" -crop "$1" +repage "$work/crop.png"
  convert "$2" -crop "$1" +repage "$work/golden_crop.png"
  compare -metric AE "$work/crop.png" "$work/golden_crop.png" null: 2>&1
}

# Waits up to $4 tenths of a second (default 200) for the pixel $1, $2 of
# the unit's screen to have the grey $3 (0-255): e.g. for a title bar drawn
# active again once a popup above its window has closed. Returns 1 when it
# never does.
wait_for_pixel() {
  local _
  for _ in $(seq "${4:-200}"); do
    shoot_screen "$screen_x" "$screen_y"
    [ "$(convert "$work/screen.png" -format "%[fx:int(255*p{$1,$2}.intensity+0.5)]" info:)" = "$3" ] && return 0
    sleep 0.1
  done
  return 1
}

# ---- ui_demo --window ----

# Starts ui_demo ($1) as the model SF400 in $work with the output in
# $work/out.log, and sets `app`, `window` and the place of the unit's screen
# on the display (`screen_x`, `screen_y`; the model's bezel, layout A, has it
# at (118, 112) of the window). Further words go to the program's
# environment (e.g. SDL_AUDIODRIVER=disk); `demo_args` holds further words of
# its command line (e.g. "--pane 1007").
start_ui_demo() {
  local demo="$1"
  shift
  ln -s "$demo" "$work/SF400"
  # shellcheck disable=SC2086
  spawn_window "SF400 Emulator" env "$@" ./SF400 --window ${demo_args-}
  eval "$(xdotool getwindowgeometry --shell "$window")"
  screen_x=$((X + 118))
  screen_y=$((Y + 112))
}

# Waits for each line given, in turn, up to 40 s each; fails the test when
# one does not come.
expect_lines() {
  local line
  for line in "$@"; do
    wait_for_line "$line" 400 || { echo "FAIL: no '$line' line"; cat "$work/out.log"; exit 1; }
  done
}

# Presses and releases the PC key $1 in the window; the firmware knows it as
# key $2. Without a window manager the focus can come late on a loaded
# machine: when GroupManager has not logged the release within 5 s the key
# is sent again (twice at most). Fails the test when it never arrives.
press_key() {
  local before
  before=$(count_lines "key up $2")
  for _ in 1 2 3; do
    timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
    xdotool key "$1"
    wait_for_more "key up $2" "$before" 50 && return 0
  done
  echo "FAIL: the key $1 did not reach the firmware"
  cat "$work/out.log"
  exit 1
}

# Waits up to 10 s for the unit's screen to match the golden PNG $1 (a name
# beside the scripts, in `here`) pixel for pixel: the window paints the
# presented frame on its own clock. On a mismatch the last screen is written
# beside the golden one as NAME_actual.png, `fail` is set and 1 returned.
expect_screen() {
  local golden="$here/$1" differing="" until=$((SECONDS + 10))
  # A new golden frame: the screen a second after the step, to look at.
  [ -f "$golden" ] || { sleep 1; until=0; }
  while :; do
    shoot_screen "$screen_x" "$screen_y"
    differing=$(screen_differs_from "$golden")
    [ "$differing" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp "$work/screen.png" "${golden%.png}_actual.png"
  echo "FAIL: $differing pixels of the screen differ from $1; the screen is in ${golden%.png}_actual.png"
  fail=1
  return 1
}

# As expect_screen, for the rectangle $2 (WxH+X+Y) of the screen and of the
# golden PNG $1 only.
expect_screen_crop() {
  local golden="$here/$1" differing="" until=$((SECONDS + 10))
  [ -f "$golden" ] || { sleep 1; until=0; }
  while :; do
    shoot_screen "$screen_x" "$screen_y"
    [ -f "$golden" ] && differing=$(crop_differs_from "$2" "$golden")
    [ "$differing" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp "$work/screen.png" "${golden%.png}_actual.png"
  echo "FAIL: ${differing:-all} pixels of $2 differ from $1; the screen is in ${golden%.png}_actual.png"
  fail=1
  return 1
}

# Waits up to 10 s for the rectangle $2 (WxH+X+Y) of the unit's screen to
# match the golden PNG $1 (a name beside the scripts, in `here`, the size of
# the rectangle) pixel for pixel: a box or a title bar over a screen whose
# other parts move. On a mismatch the rectangle is written beside the golden
# one as NAME_actual.png, `fail` is set and 1 returned.
expect_part() {
  local golden="$here/$1" differing="" until=$((SECONDS + 10))
  [ -f "$golden" ] || { sleep 1; until=0; }
  while :; do
    shoot_screen "$screen_x" "$screen_y"
    convert "$work/screen.png" -crop "$2" +repage "$work/part.png"
    [ -f "$golden" ] && differing=$(compare -metric AE "$work/part.png" "$golden" null: 2>&1)
    [ "$differing" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp "$work/part.png" "${golden%.png}_actual.png"
  echo "FAIL: ${differing:-all} pixels of $2 differ from $1; the rectangle is in ${golden%.png}_actual.png"
  fail=1
  return 1
}

# Waits up to 20 s for the program to end and sets `code` to its exit code;
# fails the test when it is still running.
wait_for_exit() {
  for _ in $(seq 400); do kill -0 "$app" 2> /dev/null || break; sleep 0.05; done
  if kill -0 "$app" 2> /dev/null; then
    echo "FAIL: still running after 20 s"
    cat "$work/out.log"
    exit 1
  fi
  wait "$app"
  code=$?
  app=""
}

# Starts the unit headless (the program's link $1, from $work) with its output
# in $work/out.log, and waits up to 30 s until its tasks run.
start_headless() {
  SDL_VIDEODRIVER=offscreen "./$1" > "$work/out.log" 2>&1 &
  app=$!
  for _ in $(seq 600); do grep -q "^run Idle" "$work/out.log" && break; sleep 0.05; done
}

# Ends the unit by SIGTERM; fails the test unless it exits with 0 within 20 s.
end_unit() {
  kill -TERM "$app"
  wait_for_exit
  [ "$code" = 0 ] || { echo "FAIL: exit code $code"; exit 1; }
}

# Starts the unit (the model link $1 in $work) in its window on the
# running Xvfb, with its output in $work/out.log and any $work/unit.log of an
# earlier run removed; a slow first map on a loaded machine gets one more
# try. Further words go to the program's environment (after
# SDL_AUDIODRIVER=dummy, so they can change it); `unit_args` holds words of
# its command line (e.g. "TEST"). Waits up to 30 s until its tasks run and
# sets `app`, `window` and the place of the unit's screen (`screen_x`,
# `screen_y`; layout A bezels have it at (118, 112) of the window).
launch_in_window() {
  local model="$1"
  shift
  # shellcheck disable=SC2086
  spawn_window "$model Emulator" env SDL_AUDIODRIVER=dummy "$@" "./$model" ${unit_args-}
  for _ in $(seq 600); do grep -q "^run Idle" "$work/out.log" && break; sleep 0.05; done
  eval "$(xdotool getwindowgeometry --shell "$window")"
  screen_x=$((X + 118))
  screen_y=$((Y + 112))
}

# Starts Xvfb, then the unit in its window as launch_in_window does.
start_in_window() {
  start_xvfb
  launch_in_window "$@"
}

# press_key, then a moment: a key that comes before the page or menu it is
# meant for goes to the one before.
step() {
  press_key "$@"
  sleep 0.5
}

# As press_key, but the key is sent again only when it never arrived (no
# press logged within 15 s): a key sent twice would move a selection twice.
# Then waits up to 30 s for its release; fails the test when it never comes.
press_once() {
  local downs ups _
  downs=$(count_lines "key down $2")
  ups=$(count_lines "key up $2")
  for _ in 1 2 3; do
    timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
    xdotool key "$1"
    wait_for_more "key down $2" "$downs" 150 && break
  done
  wait_for_more "key up $2" "$ups" 300 && return 0
  echo "FAIL: the key $1 did not reach the firmware"
  cat "$work/out.log"
  exit 1
}

# Presses the PC key $1 (the firmware's key $2) until the rectangle $4
# (WxH+X+Y) of the unit's screen matches the golden PNG $5 (a name beside the
# scripts): $3 presses when all goes well, then at most 20 more one by one: a
# menu or list row reached by arrows, whatever a loaded machine makes of a
# key (a release that comes late repeats it; the menus wrap). The $3 presses
# go at once and the rectangle has 3 s to match; each further key is waited
# for to change the rectangle (up to 10 s) and looked at half a second later.
# With no golden yet, the rectangle after the $3 presses is written as
# NAME_actual.png and 1 returned; so too when it never matches (and `fail`
# set).
press_until_crop() {
  local golden="$here/$5" count=0 _
  for _ in $(seq "$3"); do press_once "$1" "$2"; sleep 0.2; done
  if [ ! -f "$golden" ]; then
    sleep 1
    shoot_crop "$4" "${golden%.png}_actual.png"
    echo "FAIL: no $5; the rectangle $4 is in ${golden%.png}_actual.png"
    fail=1
    return 1
  fi
  for _ in $(seq 10); do
    shoot_crop "$4" "$work/seek_now.png"
    [ "$(compare -metric AE "$work/seek_now.png" "$golden" null: 2>&1)" = "0" ] && return 0
    sleep 0.3
  done
  while [ $count -lt 20 ]; do
    shoot_crop "$4" "$work/seek_before.png"
    press_once "$1" "$2"
    count=$((count + 1))
    for _ in $(seq 50); do
      shoot_crop "$4" "$work/seek_now.png"
      [ "$(compare -metric AE "$work/seek_now.png" "$work/seek_before.png" null: 2>&1)" != "0" ] && break
      sleep 0.2
    done
    sleep 0.5
    shoot_crop "$4" "$work/seek_now.png"
    [ "$(compare -metric AE "$work/seek_now.png" "$golden" null: 2>&1)" = "0" ] && return 0
  done
  cp "$work/seek_now.png" "${golden%.png}_actual.png"
  echo "FAIL: $1 never brought $4 to $5; the last is in ${golden%.png}_actual.png"
  fail=1
  return 1
}

# Ctrl+Q powers the unit off (the settings saved; sent again while it still
# runs after 5 s); fails the test unless it ends with 0.
power_off() {
  for _ in 1 2 3; do
    timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
    xdotool key ctrl+q
    for _ in $(seq 50); do kill -0 "$app" 2> /dev/null || break; sleep 0.1; done
    kill -0 "$app" 2> /dev/null || break
  done
  wait_for_exit
  [ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; exit 1; }
}

# Starts the unit as the model SF420 (layout A with NMEA 2000; the caller's
# `program`) in its window, as start_in_window does (on the running Xvfb when
# `xvfb` names one), on a replayed bus:
# tools/n2k_loggen (in the caller's `build`) writes $work/bus.log from the
# scenario $1 (a file name in tools/n2k_loggen), which $work/SF420.ini has
# the unit replay while it records its own traffic in $work/unit.log. Waits
# up to 60 s until the recorded log holds a line matching $2 (a grep
# pattern, e.g. " 19F01440#" for 0x40's product information) and a second
# more; fails the test, naming $3, when it never comes. Called again after
# the unit has ended, it starts the unit anew on the same replay.
start_on_replayed_bus() {
  "$build/tools/n2k_loggen/n2k_loggen" "$here/../../tools/n2k_loggen/$1" > "$work/bus.log" ||
    { echo "FAIL: n2k_loggen $1"; exit 1; }
  ln -sf "$program" "$work/SF420"
  printf '[CAN]\nDevice=replay:bus.log\nRecord=unit.log\n' > "$work/SF420.ini"
  if [ -n "${xvfb-}" ]; then launch_in_window SF420; else start_in_window SF420; fi
  for _ in $(seq 600); do grep -q -- "$2" "$work/unit.log" 2> /dev/null && break; sleep 0.1; done
  grep -q -- "$2" "$work/unit.log" 2> /dev/null || { echo "FAIL: no $3 in the recorded log"; exit 1; }
  sleep 1
}

# Waits up to 10 s until the unit's recorded traffic ($work/unit.log, as
# tools/n2k_devices --messages reads it, from the caller's `build`) holds a
# message of PGN $1 whose bytes from the third on (after the maker's word)
# begin with $2, or with $3 "exactly" are $2. Otherwise lists that PGN's
# messages and sets `fail`.
expect_sent() {
  local found=""
  for _ in $(seq 50); do
    found=$("$build/tools/n2k_devices/n2k_devices" --messages "$work/unit.log" |
      awk -v pgn="$1" -v want="$2" -v exactly="${3-}" '
        $3 == pgn {
          bytes = ""; for (i = 8; i <= NF; i++) bytes = bytes (bytes == "" ? "" : " ") $i
          if (exactly == "exactly" ? bytes == want : index(bytes, want) == 1) print bytes }')
    [ -n "$found" ] && return 0
    sleep 0.2
  done
  echo "FAIL: no $1 with bytes $2 in the recorded log"
  "$build/tools/n2k_devices/n2k_devices" --messages "$work/unit.log" | awk -v pgn="$1" '$3 == pgn'
  fail=1
}

# ---- the service port on a pseudo-terminal ----

# Run first thing in a script whose unit takes a pseudo-terminal as its
# service port: re-runs the script ($1, the further words its arguments)
# under a holder of a fresh pseudo-terminal, unless it runs so already.
# PTY_PATH names the terminal end (the unit's COM port in its ".ini");
# descriptors PTY_NEAR_FD (that end) and PTY_FAR_FD (the one that
# service_client --fd talks on) stay open for the whole run: a hang-up would
# end the unit's port.
hold_pseudo_terminal() {
  [ -z "${PTY_FAR_FD:-}" ] || return 0
  exec python3 -c '
import fcntl, os, sys
# Above the low numbers that the shell functions redirect (start_xvfb: 3).
far, near = (fcntl.fcntl(fd, fcntl.F_DUPFD, 60) for fd in os.openpty())
os.set_inheritable(far, True)
os.set_inheritable(near, True)
os.environ.update(PTY_FAR_FD=str(far), PTY_NEAR_FD=str(near), PTY_PATH=os.ttyname(near))
os.execvp("bash", ["bash"] + sys.argv[1:])
' "$@"
}

# Writes the file $1: a software image of three 1024-byte blocks for
# `service_client blocks` whose bytes past the block numbers (CRC included)
# hold no 00 01 or 00 02 pair, so that the unit's resync finds nothing in a
# spoilt one.
write_service_blocks() {
  python3 - "$1" <<'PY'
import sys
def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc
image = bytes(0x10 + (i * 11) % 0xE0 for i in range(3 * 1024))
for n in range(3):
    block = n.to_bytes(2, "big") + image[n * 1024:(n + 1) * 1024]
    block += crc16(block).to_bytes(2, "big")
    assert all(block[i] or block[i + 1] not in (1, 2) for i in range(1, len(block) - 1)), n
open(sys.argv[1], "wb").write(image)
PY
}

# ---- images over NMEA 2000 from tools/n2k_loggen's image sender ----

# Writes $work/$1.log, the bus of tools/n2k_loggen's scenario
# $1_scenario.txt (updater, updater_bad, updater_cut), from the caller's
# `build`; the first call makes the image they send, $work/updater_image.bin
# (20 KiB by n2k_image, whose check of it must pass). Fails the test when a
# tool fails.
write_updater_log() {
  local tools="$here/../../tools/n2k_loggen"
  if [ ! -f "$work/updater_image.bin" ]; then
    awk 'BEGIN { for (i = 0; i < 20224; i++) printf "%c", (i * 7 + 3) % 251 + 1 }' > "$work/payload.bin"
    "$build/tools/n2k_image/n2k_image" "$work/payload.bin" "$work/updater_image.bin" ||
      { echo "FAIL: n2k_image"; exit 1; }
    "$build/tools/n2k_image/n2k_image" "$work/updater_image.bin" > /dev/null ||
      { echo "FAIL: n2k_image finds the sum wrong"; exit 1; }
  fi
  cp "$tools/$1_scenario.txt" "$work/"
  "$build/tools/n2k_loggen/n2k_loggen" "$work/$1_scenario.txt" > "$work/$1.log" || { echo "FAIL: n2k_loggen $1"; exit 1; }
}

# The replies the unit sent to an image sender, "flag value" a line, from
# its recorded traffic ($work/unit.log, read by the caller's `build`'s
# n2k_devices).
updater_replies() {
  "$build/tools/n2k_devices/n2k_devices" --messages "$work/unit.log" |
    awk '$3 == 130820 && $4 != 48 { print $8, $12 $11 $10 $9 }' |
    while read -r flag value; do echo "$((16#$flag)) $((16#$value))"; done
}

# Waits up to $2 seconds until the unit has sent the reply $1 ("flag value",
# as updater_replies gives it) at least $3 times (default once); returns 1
# when it never has. One look a second: each decodes the whole recorded log,
# and looking more often loads the machine whose unit takes a bus replayed
# in time (a stalled unit loses frames).
wait_for_reply() {
  local until=$((SECONDS + $2))
  while [ $SECONDS -lt $until ]; do
    [ "$(updater_replies 2> /dev/null | grep -cx "$1")" -ge "${3:-1}" ] && return 0
    sleep 1
  done
  return 1
}

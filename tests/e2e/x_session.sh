# Shell functions of the end-to-end tests that run a real window under Xvfb;
# sourced by the *_e2e.sh scripts (not a test itself). Each function uses
# the caller's `work` folder.

# Exits with 77 (skip) when one of the X tools is missing.
need_x_tools() {
  local tool
  for tool in Xvfb xdotool xprop import convert compare python3 "$@"; do
    command -v "$tool" > /dev/null || { echo "skip: $tool missing"; exit 77; }
  done
}

# Starts Xvfb on a display number it picks itself (tests may run side by
# side), exports DISPLAY and SDL_VIDEODRIVER and sets `xvfb` to its pid.
start_xvfb() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -1 "$work/display")"
  export SDL_VIDEODRIVER=x11
  for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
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

# Takes a screenshot of the whole display into $work/shot.png and cuts the
# unit's screen (480 x 480 at $1, $2 of the display) into $work/screen.png.
shoot_screen() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "480x480+$1+$2" +repage "$work/screen.png"
}

# The number of pixels in which $work/screen.png differs from the PNG $1.
screen_differs_from() {
  compare -metric AE "$work/screen.png" "$1" null: 2>&1
}

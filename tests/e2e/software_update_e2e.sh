#!/usr/bin/env bash
# The Software Update page as a user meets it, under Xvfb:
# - the service port on a pseudo-terminal (COM2 of an SF520, layout B): a
#   small image sent whole shows "Success!" with the bar full
#   (software_update_success.png); one announcing product 02 2D shows the
#   wrong-product text (software_update_wrong_product.png); three numbered
#   blocks, block 1 spoilt on its first sending: while the unit waits for
#   block 1 the page shows "Receiving Packets" and "1 / 3"
#   (software_update_packets.png, those two lines), and "Success!" once the
#   blocks came again;
# - an image over NMEA 2000 replayed to an SF420 (tools/n2k_loggen's
#   "updater" scenario): the page in receive mode (the rows above its bar
#   against software_update_receive.png), then the flash-programming
#   screen, which stays; the chart stays stopped and is stored so;
# - the "updater-bad" scenario (one byte spoilt) on a fresh SF420: the
#   checksum box (software_update_checksum_box.png) once; Return closes it
#   and it does not come back; after SIGTERM the active preset's chart
#   record is stored with its chart running, as a fresh unit has it.
# The bus replay is timed: a process stalled on a loaded machine loses
# frames, which the replay never sends again, and the transfer then fails
# after 25 s. When the unit asked for blocks that the replay did send, that
# replay runs once more (with a note).
# Skips (77) where the X tools are missing.
set -u
program="$1"
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
need_x_tools
client="$build/tools/service_client/service_client"
datdump="$build/tools/datdump/datdump"
[ -x "$client" ] || { echo "SKIP: no service_client in $build"; exit 77; }
hold_pseudo_terminal "$0" "$@"

work=$(mktemp -d)
app=""
xvfb=""
sender=""
trap 'kill -9 $app $sender $xvfb 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
fail=0
# The first two lines of the second text: "Receiving Packets", then the count.
packets_lines="150x32+28+48"

# Waits up to $3 seconds for the rectangle $2 (WxH+X+Y) of the unit's screen
# to match the same rectangle of the golden PNG $1, a look every half
# second, then checks it as expect_screen_crop does (which writes what was
# drawn on a mismatch).
await_crop() {
  local until=$((SECONDS + $3))
  while [ $SECONDS -lt $until ] && [ -f "$here/$1" ]; do
    shoot_screen "$screen_x" "$screen_y"
    [ "$(crop_differs_from "$2" "$here/$1")" = 0 ] && return 0
    sleep 0.5
  done
  expect_screen_crop "$1" "$2"
}

# ---- the service port (SF520) ----
ln -s "$program" SF520
printf '[SERIAL PORTS]\nCOM2=%s\n' "$PTY_PATH" > SF520.ini
start_in_window SF520
# Layout B has the screen at (160, 131) of the window.
screen_x=$((X + 160))
screen_y=$((Y + 131))

# Sends the file $1 as one image (further words: service_client's options);
# fails the test unless the client ends with 0.
send_image() {
  "$client" --fd "$PTY_FAR_FD" image "$@" > image.out 2> image.err ||
    { echo "FAIL: service_client image $*: $(cat image.out image.err)"; fail=1; }
}

# No byte 0xAA: no frame of the protocol can start inside the image.
awk 'BEGIN { for (i = 0; i < 3000; i++) printf "%c", (i * 13) % 160 + 16 }' > small.bin
send_image small.bin
await_crop software_update_success.png 480x480+0+0 30
send_image small.bin --product 022d
await_crop software_update_wrong_product.png 480x480+0+0 30

write_service_blocks blocks.bin
"$client" --fd "$PTY_FAR_FD" blocks blocks.bin --corrupt 1 > blocks.out 2> blocks.err &
sender=$!
# Block 1 is asked again 2 s after block 0 came: until then the page shows
# the packet count of the wait.
seen=0
until grep -q "asked again" blocks.out; do
  kill -0 "$sender" 2> /dev/null || break
  shoot_crop "$packets_lines" packets_now.png
  if [ -f "$here/software_update_packets.png" ] &&
    [ "$(compare -metric AE packets_now.png "$here/software_update_packets.png" null: 2>&1)" = 0 ]; then
    seen=1
    break
  fi
done
if [ $seen -eq 0 ]; then
  cp packets_now.png "$here/software_update_packets_actual.png"
  echo "FAIL: no 'Receiving Packets' of 1 / 3 while block 1 was awaited; the last is in software_update_packets_actual.png"
  fail=1
fi
wait "$sender"
code=$?
sender=""
[ $code -eq 0 ] || { echo "FAIL: service_client blocks ended with exit $code; $(cat blocks.out blocks.err)"; fail=1; }
grep -q "^block 1 asked again" blocks.out || { echo "FAIL: block 1 never asked again: $(cat blocks.out)"; fail=1; }
await_crop software_update_success.png 480x480+0+0 30
end_unit

# ---- an image over NMEA 2000 (SF420) ----
write_updater_log updater
write_updater_log updater_bad
ln -s "$program" SF420

# The replay is timed and cannot send a block again. On a loaded machine
# the unit can lose frames (its receive queue full) and then asks for blocks
# that the replay did send, until the transfer fails 25 s later with the
# checksum box. The blocks it asked for other than those held back ($1, a
# pattern such as "5|40").
lost_blocks() {
  updater_replies | awk -v held="^($1)\$" '$1 == 1 && $2 !~ held { print $2 }' | sort -un | tr '\n' ' '
}

# Replays $1 to a unit started afresh (no settings file).
replay_to_fresh_unit() {
  rm -f SF420.dat
  printf '[CAN]\nDevice=replay:%s.log\nRecord=unit.log\n' "$1" > SF420.ini
  launch_in_window SF420
}

# After a transfer whose end ($4, a golden PNG) did not show: when the unit
# lost blocks of the replay other than the held ones ($2), says so; on the
# first try ($1) also ends the unit, drops that try's mismatch (`fail` back
# to $3, the written PNG removed) and returns 0 for the caller to replay
# once more.
lost_to_load() {
  local lost
  lost=$(lost_blocks "$2")
  [ -n "$lost" ] || return 1
  echo "NOTE: the unit lost blocks $lost of the timed replay: the process stalled (a loaded machine)"
  [ "$1" = 1 ] || return 1
  echo "NOTE: the mismatch above comes from that; the replay once more"
  end_unit
  fail=$3
  rm -f "$here/${4%.png}_actual.png"
  return 0
}

# The chart record of the active preset (item 108) in the stored settings:
# its first byte is the chart-running flag.
stored_chart() {
  local preset
  preset=$("$datdump" SF420.dat | sed -n 's/^item 108 field 0: \(..\).*/\1/p')
  "$datdump" SF420.dat | sed -n "s/^item 7 field $((16#${preset:-00})): //p"
}

# "updater": the command comes 8 s into the replay and the image takes some
# 5 s more, blocks 5 and 40 held back 1.5 s each.
for try in 1 2; do
  before=$fail
  replay_to_fresh_unit updater
  await_crop software_update_receive.png 480x296+0+0 60
  await_crop flash_programming_screen.png 480x480+0+0 60 && break
  lost_to_load $try "5|40" "$before" flash_programming_screen.png || break
done
sleep 5
expect_screen flash_programming_screen.png
end_unit
# A good image leaves the chart stopped.
[ "$(stored_chart | cut -c1-2)" = 00 ] || { echo "FAIL: updater: the stored chart record is $(stored_chart)"; fail=1; }

# "updater-bad" to a fresh unit, whose chart runs.
for try in 1 2; do
  before=$fail
  replay_to_fresh_unit updater_bad
  await_crop software_update_checksum_box.png 480x480+0+0 60 && break
  lost_to_load $try "" "$before" software_update_checksum_box.png || break
done
press_once Return 6
expect_screen software_update_failed.png
# Event 1 comes every 400 or 800 ms: the box would be back by now.
sleep 3
expect_screen software_update_failed.png
end_unit
[ "$(updater_replies | grep -cx "0 1")" = 1 ] || { echo "FAIL: updater-bad: the unit replied $(updater_replies | tr '\n' ,)"; fail=1; }
[ "$(stored_chart | cut -c1-2)" = 01 ] || { echo "FAIL: updater-bad: the stored chart record is $(stored_chart)"; fail=1; }

[ $fail -eq 0 ] && echo "software update e2e passed"
exit $fail

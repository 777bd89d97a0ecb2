#!/bin/sh
# scripts/run.sh without a display: it starts the program on a virtual display of its own and
# prints that display's number and the commands to look at it and type into it; the screenshot
# command it prints shows the program's frame, its key command opens the frame's menu, and Ctrl+C
# ends the program as File > Exit does, then the script and its display.
#   run_script_test.sh <source folder> <build folder holding app/zorvane>
# The build itself is not redone here: cmake is a stand-in that does nothing.
set -eu
top=$1
build=$2
tmp=$(mktemp -d)
script=""
cleanup() {
  [ -n "$script" ] && kill -TERM "-$script" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  echo "--- what run.sh printed:" >&2
  cat "$tmp/out" >&2 || true
  exit 1
}
# Waits for a condition, up to 90 s as the program test's steps: a slow machine passes, a hang fails.
wait_for() {
  tries=0
  until eval "$1"; do
    tries=$((tries + 1))
    [ "$tries" -gt 900 ] && return 1
    sleep 0.1
  done
}

mkdir "$tmp/bin"
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/cmake"
chmod +x "$tmp/bin/cmake"
# Started as from a terminal: Ctrl+C not ignored, as it is for a job in the background.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM --default-signal=INT PATH="$tmp/bin:$PATH" ZRV_BUILD="$build" \
  setsid "$top/scripts/run.sh" "$tmp/work" >"$tmp/out" 2>&1 &
script=$!

wait_for 'grep -q "virtual display :[0-9]" "$tmp/out"' || fail "no display number printed"
display=$(sed -n 's/.*virtual display \(:[0-9][0-9]*\).*/\1/p' "$tmp/out" | head -n 1)
grep -q "DISPLAY=$display import -window root" "$tmp/out" || fail "no screenshot command for $display"
grep -q "DISPLAY=$display xdotool key" "$tmp/out" || fail "no key command for $display"

# The frame shows on that display, and the printed command grabs it.
wait_for 'DISPLAY=$display xdotool search --onlyvisible --name "External scoreboard" >/dev/null 2>&1' ||
  fail "the program's frame never showed on $display"
(cd "$tmp" && DISPLAY=$display import -window root zorvane.png) || fail "the screenshot command failed"
[ -s "$tmp/zorvane.png" ] || fail "no screenshot"
[ -f "$tmp/work/TimeUP.wav" ] || fail "the working folder lacks the time-up sound"

# The printed key command opens the frame's menu, with no click: a menu is a second window shown.
key=$(sed -n "s/.*\(DISPLAY=$display xdotool key [^ ]*\).*/\1/p" "$tmp/out" | head -n 1)
shown() { DISPLAY=$display xdotool search --onlyvisible --classname . 2>/dev/null | wc -l; }
frame_only=$(shown)
# A key sent before the frame has the keyboard is lost: sent again until the menu shows.
menu_opens() {
  eval "$key" >/dev/null 2>&1
  n=0
  until [ "$(shown)" -gt "$frame_only" ]; do
    n=$((n + 1))
    [ "$n" -gt 20 ] && return 1
    sleep 0.1
  done
}
wait_for menu_opens || fail "\"$key\" opened no menu"

# Ctrl+C, as a terminal sends it to the script and the program, ends the program as File > Exit
# does (the frame's placement and the "Sectors" entry saved, the table files closed), then the
# script and its display.
kill -INT "-$script"
ended() {
  state=$(ps -o stat= -p "$script" 2>/dev/null || true)
  [ -z "$state" ] || [ "${state#Z}" != "$state" ]
}
wait_for ended || fail "run.sh did not end"
wait "$script" || true
script=""
wait_for '! DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1' || fail "the display $display is still there"
grep -q '^\[Main\]' "$tmp/work/Zorvane.INI" || fail "no placement of the frame saved"
grep -q '^Sectors=0' "$tmp/work/Zorvane.INI" || fail "no \"Sectors\" entry saved"
for left in "$tmp"/work/*-wal "$tmp"/work/*-shm; do
  [ -e "$left" ] && fail "$left left beside the tables"
done
echo "run.sh printed the display $display; the screenshot and key commands worked; Ctrl+C ended the program in order"

#!/usr/bin/env bash
# Runs a test program on an X screen of its own (Xvfb) under a window manager
# (icewm), as a desktop shows it, then stops both. Exits 77 (skipped) when a
# tool is missing.
#   with_window_manager.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
# The display numbers tried are 99 down to 60, or those of
# SUITE_TEST_DISPLAYS (e.g. "41 42 43 44").
set -u
size=$1
shift
for tool in Xvfb icewm xprop xwininfo xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is missing: skipped"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=""
wm=""
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT

# A display of our own: the server writes its number on fd 3 once it listens.
# When all are taken, wait for one (other tests end), at most a minute.
display=""
start_on() {
  local n=$1
  [ -e "/tmp/.X$n-lock" ] && return 1
  : >"$work/ready"
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -displayfd 3 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do
    [ -s "$work/ready" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.02
  done
  if [ -s "$work/ready" ] && kill -0 "$xvfb" 2>/dev/null; then
    display=":$n"
    return 0
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=""
  return 1
}
for _ in $(seq 120); do
  for n in ${SUITE_TEST_DISPLAYS:-$(seq 99 -1 60)}; do
    start_on "$n" && break 2
  done
  sleep 0.5
done
if [ -z "$display" ]; then
  echo "no free X display"
  cat "$work/xvfb.log" 2>/dev/null
  exit 1
fi
export DISPLAY=$display

# The window manager, with its own defaults, ready once it marks the root window.
HOME=$work icewm >"$work/icewm.log" 2>&1 &
wm=$!
for _ in $(seq 1500); do  # up to 30 s: a loaded machine starts it slowly
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.02
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "icewm did not start"
  cat "$work/icewm.log"
  exit 1
fi

"$@"
exit $?

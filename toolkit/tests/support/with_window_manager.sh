#!/usr/bin/env bash
# Runs a test program on an X screen of its own (Xvfb) under a window manager
# (icewm), as a desktop shows it, then stops both. Exits 77 (skipped) when a
# tool is missing.
#   with_window_manager.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
# The display numbers tried are 99 down to 60, or those of
# SUITE_TEST_DISPLAYS (e.g. "41 42 43 44").
# When the window manager has not marked the root window in time (a loaded
# machine starts it slowly), both are stopped and started once more on
# another display. For the test of this script alone: SUITE_TEST_WM (the
# window manager command) and SUITE_TEST_WM_WAIT (seconds to wait, 30).
set -u
size=$1
shift
wm_command=${SUITE_TEST_WM:-icewm}
wm_wait=${SUITE_TEST_WM_WAIT:-30}
for tool in Xvfb "$wm_command" xprop xwininfo xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is missing: skipped"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=""
wm=""
stop_both() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  wm=""
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  xvfb=""
}
trap 'stop_both; rm -rf "$work"' EXIT

# A display of our own: the server writes its number on fd 3 once it listens.
# Its log is $work/xvfb.ATTEMPT.log.
display=""
start_on() {
  local n=$1 log=$2
  [ -e "/tmp/.X$n-lock" ] && return 1
  : >"$work/ready"
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -displayfd 3 3>"$work/ready" >"$log" 2>&1 &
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
# When all are taken, waits for one (other tests end), at most a minute.
# A display given as $2 is not tried (the one that just failed).
start_server() {
  local attempt=$1 skip=${2:-}
  display=""
  for _ in $(seq 120); do
    for n in ${SUITE_TEST_DISPLAYS:-$(seq 99 -1 60)}; do
      [ ":$n" = "$skip" ] && continue
      start_on "$n" "$work/xvfb.$attempt.log" && return 0
    done
    sleep 0.5
  done
  return 1
}

# The window manager, with its own defaults, ready once it marks the root
# window; not waited for any longer once it has ended.
marked() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
start_wm() {
  local attempt=$1
  mkdir -p "$work/home.$attempt"
  HOME=$work/home.$attempt "$wm_command" >"$work/wm.$attempt.log" 2>&1 &
  wm=$!
  local end=$((SECONDS + wm_wait))
  while [ "$SECONDS" -lt "$end" ]; do
    marked && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.02
  done
  marked
}

print_logs() {
  local attempt
  for attempt in "$@"; do
    echo "--- X server log, start $attempt ---"
    cat "$work/xvfb.$attempt.log" 2>/dev/null
    echo "--- window manager log, start $attempt ---"
    cat "$work/wm.$attempt.log" 2>/dev/null
  done
}

if ! start_server 1; then
  echo "no free X display"
  print_logs 1
  exit 1
fi
export DISPLAY=$display
if ! start_wm 1; then
  echo "$wm_command did not start on $display: starting again on another display"
  first=$display
  stop_both
  if ! start_server 2 "$first"; then
    echo "no free X display"
    print_logs 1 2
    exit 1
  fi
  export DISPLAY=$display
  if ! start_wm 2; then
    echo "$wm_command did not start"
    print_logs 1 2
    exit 1
  fi
fi

"$@"
exit $?

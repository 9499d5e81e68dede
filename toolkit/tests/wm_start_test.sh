#!/usr/bin/env bash
# with_window_manager.sh when the window manager does not come up at once: a
# fake window manager that never marks the root window on its first start
# (as icewm on a loaded machine), or on any start.
#   wm_start_test.sh WITH_WINDOW_MANAGER
# Exits 77 (skipped) when Xvfb, icewm or the X tools are missing.
set -uo pipefail
script=$1
for tool in Xvfb icewm xprop xwininfo xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  echo "--- its output"
  cat "$work/out.txt"
  exit 1
}

# fake FAILING_STARTS: writes a window manager that stays up without marking
# the root window on its first FAILING_STARTS starts, then is icewm; each
# start notes its display.
fake() {
  cat >"$work/wm" <<FAKE
#!/usr/bin/env bash
echo "\$DISPLAY" >>"$work/starts"
echo "fake window manager on \$DISPLAY"
[ "\$(wc -l <"$work/starts")" -le $1 ] && exec sleep 600
exec icewm
FAKE
  chmod +x "$work/wm"
  : >"$work/starts"
}
run() {
  SUITE_TEST_WM=$work/wm SUITE_TEST_WM_WAIT=2 bash "$script" 320x240 "$@" >"$work/out.txt" 2>&1
}

# The first start fails: both are started again on another display, and the
# program runs there under the real window manager.
fake 1
run bash -c 'echo "program on $DISPLAY"; xprop -root _NET_SUPPORTING_WM_CHECK'
status=$?
[ "$status" -eq 0 ] || fail "a failed first start ended the test ($status)"
[ "$(wc -l <"$work/starts")" -eq 2 ] || fail "started $(wc -l <"$work/starts") times, not twice"
first=$(sed -n 1p "$work/starts")
second=$(sed -n 2p "$work/starts")
[ "$first" != "$second" ] || fail "started again on the same display $first"
grep -qx "program on $second" "$work/out.txt" || fail "the program did not run on $second"
grep -q 'window id' "$work/out.txt" || fail "the program ran with no window manager"
grep -q 'fake window manager' "$work/out.txt" && fail "logs printed though it started"

# Both starts fail: the test fails without running the program, with the
# server's and the window manager's logs of both starts.
fake 2
run bash -c 'echo "program ran"'
status=$?
[ "$status" -eq 1 ] || fail "two failed starts gave $status, not 1"
[ "$(wc -l <"$work/starts")" -eq 2 ] || fail "started $(wc -l <"$work/starts") times, not twice"
grep -q 'program ran' "$work/out.txt" && fail "the program ran with no window manager"
grep -q 'did not start$' "$work/out.txt" || fail "no word of the failure"
for n in 1 2; do
  grep -q "X server log, start $n" "$work/out.txt" || fail "no server log of start $n"
  grep -q "window manager log, start $n" "$work/out.txt" || fail "no window manager log of start $n"
  grep -qx "fake window manager on $(sed -n ${n}p "$work/starts")" "$work/out.txt" \
    || fail "the window manager's own log of start $n is missing"
done

echo "the window manager is started again once, on another display"

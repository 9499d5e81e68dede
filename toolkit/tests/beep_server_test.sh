#!/usr/bin/env bash
# The beep reaches a real sound server: a private PulseAudio with a null sink,
# whose monitor is recorded and measured with sox.
#   beep_server_test.sh PLAYER
# Exits 77 (skipped) when pulseaudio, its tools or sox are missing.
set -uo pipefail
player=$1

for tool in pulseaudio pactl parec sox; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/beep-test.XXXXXX")
server_pid=""
rec_pid=""
cleanup() {
  [ -n "$rec_pid" ] && kill "$rec_pid" 2>/dev/null && wait "$rec_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAIL: $*"
  [ -f "$work/server.log" ] && { echo "--- server log"; tail -n 20 "$work/server.log"; }
  exit 1
}

# Nothing of the user's own sound setup may take part: a private runtime
# folder and home, no server named by the environment or the X display.
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
unset PULSE_SERVER PULSE_COOKIE PULSE_CLIENTCONFIG PULSE_RUNTIME_PATH PULSE_SINK DISPLAY

# No server at all: silent, no message, no wait, and no tone mixed.
start=$(date +%s%N)
"$player" 3 10 0 >"$work/out.txt" 2>&1 || fail "the player failed without a server: $(cat "$work/out.txt")"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ -s "$work/out.txt" ] && fail "messages without a server: $(head -c 300 "$work/out.txt")"
[ "$elapsed" -lt 3000 ] || fail "the player took $elapsed ms without a server"

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --realtime=no --high-priority=no --log-target=stderr \
  --load="module-null-sink sink_name=t" \
  --load="module-native-protocol-unix auth-anonymous=1" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server_pid" 2>/dev/null || fail "the sound server did not start"
  sleep 0.05
done
pactl info >/dev/null 2>&1 || fail "the sound server does not answer"

# One recording of the sink's monitor for the whole test: the null sink
# renders in blocks of up to 2 s until a stream asks for a low latency, so
# sound made before the recording's data flows would come out late.
parec -d t.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=10 \
  >"$work/rec.raw" 2>"$work/parec.log" &
rec_pid=$!
for _ in $(seq 250); do
  [ "$(stat -c %s "$work/rec.raw")" -ge 9600 ] && break
  sleep 0.02
done
[ "$(stat -c %s "$work/rec.raw")" -ge 9600 ] || fail "no data from the sink's monitor"

# record NAME COUNT SPACING_MS [STALL_MS]: the part of the recording made
# while the player beeps and lingers; every beep must have mixed a tone of
# its own. With STALL_MS the server stands still that long as the player
# starts, so that its stream opens only after its beeps were asked.
record() {
  local from to player_pid
  from=$(( $(stat -c %s "$work/rec.raw") / 2 * 2 ))
  [ -n "${4:-}" ] && kill -STOP "$server_pid"
  "$player" "$2" "$3" >"$work/out.txt" 2>&1 &
  player_pid=$!
  if [ -n "${4:-}" ]; then
    sleep "$(awk -v ms="$4" 'BEGIN { print ms / 1000 }')"
    kill -CONT "$server_pid"
  fi
  wait "$player_pid" || fail "$1: $(cat "$work/out.txt")"
  [ -s "$work/out.txt" ] && fail "the player printed: $(head -c 300 "$work/out.txt")"
  to=$(( $(stat -c %s "$work/rec.raw") / 2 * 2 ))
  tail -c +$((from + 1)) "$work/rec.raw" | head -c $((to - from)) >"$work/$1.raw"
}

# measure NAME: sox's figures of the sound in the recording, silence trimmed
# at both ends; sets length, rms, peak, freq. The frequency is the strongest
# of the spectrum: counted zero crossings mislead where overlapping tones,
# started at uneven times, all but cancel for a moment.
measure() {
  local stats
  stats=$(sox -t raw -r 48000 -e signed -b 16 -c 1 "$work/$1.raw" -n \
    silence 1 0.002 2% reverse silence 1 0.002 2% reverse stat -freq 2>&1)
  length=$(awk -F: '/^Length/ {print $2+0}' <<<"$stats")
  rms=$(awk -F: '/^RMS +amplitude/ {print $2+0}' <<<"$stats")
  peak=$(awk -F: '/^Maximum amplitude/ {print $2+0}' <<<"$stats")
  freq=$(awk 'NF == 2 && $1 + 0 > 0 && $2 + 0 > best { best = $2 + 0; f = $1 + 0 } END { print f }' <<<"$stats")
  echo "$1: length ${length:-?} s, rms ${rms:-?}, peak ${peak:-?}, frequency ${freq:-?} Hz"
}

within() { awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x != "" && x >= lo && x <= hi) }'; }

# One beep: the whole tone, at its pitch and level.
record one 1 0
measure one
within "$length" 0.055 0.090 || fail "one beep: the tone lasts $length s, not about 0.07 s"
within "$freq" 840 920 || fail "one beep: the tone is at $freq Hz, not about 880 Hz"
within "$rms" 0.15 0.30 || fail "one beep: level $rms"

# Five beeps 10 ms apart, as a fast count asks them: five tones, the last
# starting 40 ms after the first and ending 70 ms later.
record five 5 10
measure five
within "$length" 0.097 0.140 || fail "five beeps: sound lasts $length s, not about 0.11 s"
within "$peak" 0.2 0.98 || fail "five beeps: peak $peak"

# The same asked while the server stands still: the stream opens 100 ms
# late, and the five tones keep their spacing.
record late 5 10 100
measure late
within "$length" 0.097 0.140 || fail "five beeps asked before the stream opened: sound lasts $length s, not about 0.11 s"

# A run of 32 emissions a second, the server held still for 0.4 s as it
# starts: every emission beeps, none lost in the overlaps nor behind the
# late start.
record run32 100 r32 400
measure run32
within "$peak" 0.2 0.98 || fail "a run of 32 a second: peak $peak"

# Four beeps asked at once: four tones, in step, whose sum stays below full
# scale.
record together 4 0
measure together
within "$length" 0.055 0.090 || fail "four beeps at once: sound lasts $length s, not one tone's"
within "$peak" 0.35 0.98 || fail "four beeps at once: peak $peak"

# Twenty beeps 5 ms apart: they overlap, never queue up, and never clip.
record burst 20 5
measure burst
within "$length" 0.090 0.300 || fail "burst: sound lasts $length s (queued tones would last 1.4 s)"
within "$freq" 840 920 || fail "burst: the tone is at $freq Hz"
within "$peak" 0.2 0.98 || fail "burst: peak $peak"

echo "the beep reached the sound server"

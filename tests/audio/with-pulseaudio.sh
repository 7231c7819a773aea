#!/usr/bin/env bash
# Runs a command beside a private PulseAudio daemon whose default sink is a null sink,
# "tarnwick_null", so that what is played can be recorded from its monitor. The daemon
# is reached through PULSE_SERVER and stopped when the command ends. It runs as root as
# well (CI), since it loads its own modules and keeps everything in a fresh folder.
set -euo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-pulse.XXXXXX")
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

for tool in pulseaudio pactl parecord; do
  command -v "$tool" >/dev/null || { echo "with-pulseaudio: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

export HOME=$runtime XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config
socket=$runtime/native
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  --log-target=stderr --log-level=error \
  -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
  -L "module-null-sink sink_name=tarnwick_null" 2>"$runtime/daemon.log" &
pid=$!
export PULSE_SERVER=unix:$socket

for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "with-pulseaudio: the daemon did not start:" >&2
    cat "$runtime/daemon.log" >&2
    pid=
    exit 1
  fi
  sleep 0.1
done
pactl set-default-sink tarnwick_null

export TARNWICK_TEST_SINK=tarnwick_null
"$@"

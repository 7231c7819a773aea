#!/usr/bin/env bash
# The Windows CLI under Wine against the virtual radio: a COM port of the Wine prefix is a
# link to the simulator's pseudo-terminal. Read and write must give byte for byte what the
# Linux CLI gives, over COM5 and over COM12 (the \\.\COMn form), and the files the CLI makes
# from the result (data file, CSV) must be the same on both; so must the line settings the
# port leaves and the outcome of a read from a faulty radio.
# Usage: ComPortEndToEnd.sh LINUX_BIN WINDOWS_BIN WINE_RUN WORK_DIR  (WINEPREFIX set)
set -euo pipefail
if [ ! -x "$1/tarnwick-sim" ] || [ ! -x "$1/tarnwick-cli" ]; then
  echo "no Linux build in '$1': build the default preset first"
  exit 77
fi
host=$(realpath "$1") win=$(realpath "$2") wine_run=$(realpath "$3") work=$(realpath -m "$4")
: "${WINEPREFIX:?}"
export WINEPREFIX=$(realpath "$WINEPREFIX")
dos=$WINEPREFIX/dosdevices
rm -rf "$work"
mkdir -p "$work/out"
cd "$work"

sim_pid=
stop_sim() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    sim_pid=
  fi
  rm -f "$dos/com5" "$dos/com12"
}
trap stop_sim EXIT

# Starts a fresh virtual radio that saves its memory to $1 after each session; more
# simulator options may follow.
start_sim() {
  stop_sim
  rm -f pty.link
  local save=$1
  shift
  "$host/tarnwick-sim" --link pty.link --save "$save" "$@" >sim.out 2>sim.err &
  sim_pid=$!
  for _ in $(seq 100); do [ -L pty.link ] && break; sleep 0.05; done
  pty=$(readlink pty.link)
  [ -c "$pty" ] || { echo "simulator did not start"; cat sim.err; exit 1; }
  ln -s "$pty" "$dos/com5"
  ln -s "$pty" "$dos/com12"
}

linux() { "$host/tarnwick-cli" "$@"; }
windows() { "$wine_run" "$win/tarnwick-cli.exe" "$@"; }
# The console of the Windows build ends its lines with CR LF; the text must be the same.
same_output() {
  diff <(tr -d '\r' <"$1") "$2" || { echo "output differs: $1 $2"; exit 1; }
}
same_file() {
  cmp "$1" "$2" || { echo "files differ: $1 $2"; exit 1; }
}

start_sim read.sim
linux read --port "$pty" -o linux.dat --yes >linux.read.txt 2>&1
for port in COM5 COM12; do
  # The line as another program left it; the port must set 9600 baud, 2 stop bits and no
  # handshaking (a pseudo-terminal keeps 8 bits without parity whatever is asked).
  stty -F "$pty" 1200 -cstopb ixon ixoff
  windows read --port "$port" -o "out\\read-$port.dat" --yes >"$port.read.txt" 2>&1
  same_file linux.dat "out/read-$port.dat"
  same_output "$port.read.txt" linux.read.txt
  line=$(stty -F "$pty" -a | tr "\n;" "  ")
  for want in "speed 9600 baud" " cs8 " " cstopb " " -parenb " " -ixon " " -ixoff "; do
    [[ " $line " == *"$want"* ]] || { echo "$port left the line without '$want': $line"; exit 1; }
  done
done
echo "read over COM5 and COM12: the same $(stat -c %s linux.dat) bytes as on Linux"

# What the CLI makes of the file: text, JSON and CSV.
for verb in show get; do
  linux "$verb" linux.dat >"linux.$verb.txt"
  windows "$verb" "out\\read-COM5.dat" >"windows.$verb.txt"
  same_output "windows.$verb.txt" "linux.$verb.txt"
done
linux export-csv linux.dat -o linux.csv
windows export-csv "out\\read-COM5.dat" -o "out\\windows.csv"
same_file linux.csv out/windows.csv
# A CSV saved by a Windows editor has CR LF line ends; it imports as the plain one.
sed 's/$/\r/' linux.csv >crlf.csv
linux set linux.dat message.line1=WINDOWS optional.squelch=5 -o changed.dat >/dev/null
windows import-csv changed.dat crlf.csv -o "out\\imported.dat" >windows.import.txt 2>&1
linux import-csv changed.dat linux.csv -o imported.dat >linux.import.txt 2>&1
same_file imported.dat out/imported.dat
same_output windows.import.txt linux.import.txt
echo "show, get, export-csv and import-csv (CR LF) agree"

# Write: each build writes the changed file into a fresh radio; the radios end the same.
start_sim linux.sim
linux write --port "$pty" changed.dat --yes >linux.write.txt 2>&1
start_sim windows.sim
windows write --port COM12 changed.dat --yes >windows.write.txt 2>&1
stop_sim
same_file linux.sim windows.sim
same_output windows.write.txt linux.write.txt
cmp -s read.sim linux.sim && { echo "the write changed nothing"; exit 1; }
echo "write over COM12: the radio holds the same bytes as after the Linux write"

# A radio that falls silent, or spoils one reply (read again on retry): the read limit and
# the purge before each command give the same messages, exit status and file on both.
for fault in silent@6 short@9 extra@4; do
  start_sim fault.sim --fault "$fault"
  status=0
  linux read --port "$pty" -o fault-linux.dat --yes >linux.fault.txt 2>&1 || status=$?
  start_sim fault.sim --fault "$fault"
  wstatus=0
  windows read --port COM5 -o fault-windows.dat --yes >windows.fault.txt 2>&1 || wstatus=$?
  [ "$status" = "$wstatus" ] || { echo "$fault: exit status $wstatus, on Linux $status"; exit 1; }
  same_output windows.fault.txt linux.fault.txt
  [ "$status" != 0 ] || same_file fault-linux.dat fault-windows.dat
  echo "$fault: the same outcome (exit status $status) as on Linux"
done

#!/usr/bin/env bash
# Runs a Windows program under Wine without a display, in the prefix named by WINEPREFIX,
# which is created on first use.
set -euo pipefail
unset DISPLAY
export WINEDEBUG=-all
: "${WINEPREFIX:?WINEPREFIX not set}"
export WINEPREFIX
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64)
server=$(dirname "$wine")/wineserver
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot -i >/dev/null 2>&1
  "$server" -w
fi
# The server and Wine's own background processes outlive the program and may write to what
# they inherited (a dump of the server's objects when a serial device goes away); started
# apart here, they never write into the program's output.
if "$server" -p5 >/dev/null 2>&1; then
  "$wine" cmd /c exit >/dev/null 2>&1
fi
exec "$wine" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then the core,
# CLI and simulator again under AddressSanitizer and UBSan, then the core and CLI for
# Windows with their tests under Wine (against the default build's simulator), then the
# Debian package of the default build, unpacked and checked, then each fuzz target for
# 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
for preset in default asan windows; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
rm -rf build/default/package
cpack --config build/default/CPackConfig.cmake -B build/default/package
tests/package/check-deb.sh build/default/package/tarnwick_*.deb
./scripts/fuzz.sh 30

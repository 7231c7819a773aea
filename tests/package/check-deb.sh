#!/usr/bin/env bash
# Checks a built .deb: its files are exactly the expected layout, its dependencies name the
# Qt libraries, its desktop entry and metainfo are valid, and the unpacked tarnwick-cli runs
# from there and finds its language files in ../share/tarnwick.
set -euo pipefail
deb=$1
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "check-deb: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$tmp/root"
(cd "$tmp/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) > "$tmp/files"
LC_ALL=C sort "$here/expected-files.txt" > "$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" || fail "file list differs from tests/package/expected-files.txt"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6help6 libqt6sql6-sqlite libfmt9; do
  [[ ",$depends," == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

desktop-file-validate "$tmp/root/usr/share/applications/org.meridan.Tarnwick.desktop"
appstreamcli validate --no-net --pedantic "$tmp/root/usr/share/metainfo/org.meridan.Tarnwick.metainfo.xml" >/dev/null \
  || fail "metainfo does not validate"

cli=$tmp/root/usr/bin/tarnwick-cli
"$cli" new --model RB180 -o "$tmp/radio.dat" || fail "tarnwick-cli new failed (status $?)"
shown=$("$cli" show "$tmp/radio.dat") || fail "tarnwick-cli show failed (status $?)"
# "Model: RB180 (UHF)": the model and band names come from the language files.
grep -q '^Model: RB180 (UHF)' <<<"$shown" || fail "show printed no model line from the language files"
echo "check-deb: $(basename "$deb") ok ($(wc -l < "$tmp/files") files)"

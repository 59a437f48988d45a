#!/bin/sh
# demo-keeps-settings.sh IDE: the demonstration writes a settings file of its own, never over
# the user's: without --root it runs in a fresh folder (gone afterwards) and leaves the default
# IDE folder alone; a --root that holds a settings file is refused.
set -u
ide=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/vorn-ide/bin" "$home/tmp"
printf '[HEADER]\nGroups=Mine\n[GROUP]\nStandard=Mine\n' >"$home/vorn-ide/bin/vorn.ini"
cp "$home/vorn-ide/bin/vorn.ini" "$home/before"
fail() {
    cat "$home/output"
    echo "demo-keeps-settings: $1" >&2
    exit 1
}

XDG_DATA_HOME="$home" TMPDIR="$home/tmp" "$ide" --viewer off --demo >"$home/output" 2>&1 ||
    fail "the demonstration failed"
grep -qxF "Goodbye." "$home/output" || fail "the demonstration did not run to its end"
cmp -s "$home/before" "$home/vorn-ide/bin/vorn.ini" || fail "the user's settings file changed"
[ -z "$(ls -A "$home/tmp")" ] || fail "the demonstration's folder was left behind"

"$ide" --viewer off --demo --root "$home/vorn-ide" >"$home/output" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "exit status $status for a --root with settings, expected 2"
grep -qF "$home/vorn-ide/bin/vorn.ini is there already" "$home/output" ||
    fail "the refusal does not name the settings file"
cmp -s "$home/before" "$home/vorn-ide/bin/vorn.ini" || fail "the refused run changed the settings"

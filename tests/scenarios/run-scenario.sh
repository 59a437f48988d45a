#!/bin/sh
# Runs one scenario script in a fresh IDE folder that is removed afterwards.
# Lines at the top of a script set the scene:
#   "#! OPTIONS"  extra options for vorn-ide (@DIR@ stands for the script's folder, @ROOT@
#                 for the run's own temporary folder);
#   "#ini LINE"   a line of ROOT/bin/vorn.ini, written before the IDE starts;
#   "#pal LINE"   a line of a palette description file passed as --palette;
#   "#err LINE"   an error the IDE reports ("vorn-ide: N: error: ..."), in order: the run
#                 passes only when the IDE reports these and no others.
set -eu
ide=$1
script=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dir=$(dirname "$script")
opts=$(sed -n 's/^#! //p' "$script" | sed "s|@DIR@|$dir|g; s|@ROOT@|$root|g")
mkdir -p "$root/ide/bin"
if grep -q '^#ini ' "$script"; then
    sed -n 's/^#ini //p' "$script" | sed 's/$/\r/' > "$root/ide/bin/vorn.ini"
fi
if grep -q '^#pal ' "$script"; then
    sed -n 's/^#pal //p' "$script" > "$root/palette.txt"
    opts="$opts --palette $root/palette.txt"
fi
viewer="--viewer off"
case "$opts" in *--viewer*) viewer="" ;; esac
status=0
# shellcheck disable=SC2086
"$ide" --root "$root/ide" $viewer $opts "$script" 2>"$root/errors" || status=$?
cat "$root/errors" >&2
[ "$status" -eq 0 ] || exit "$status"
# An error the add-in lets escape fails no command, so the exit status cannot tell it.
expected=$(sed -n 's/^#err //p' "$script" | sed "s|@ROOT@|$root|g")
reported=$(grep '^vorn-ide: [0-9]*: error: ' "$root/errors" || true)
if [ "$reported" != "$expected" ]; then
    echo "run-scenario: the IDE reported other errors than the script's #err lines" >&2
    exit 1
fi

#!/bin/sh
# check-exit.sh STATUS LINE IDE ARGS...: runs vorn-ide in a fresh IDE folder (removed
# afterwards) and passes when it exits with STATUS and its output (standard output and
# standard error) holds LINE exactly.
# @ROOT@ in LINE stands for that folder.
set -u
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
status=$1
line=$(printf '%s' "$2" | sed "s|@ROOT@|$root|g")
ide=$3
shift 3
"$ide" --root "$root/ide" "$@" >"$root/output" 2>&1
actual=$?
cat "$root/output"
if [ "$actual" -ne "$status" ]; then
    echo "check-exit: exit status $actual, expected $status" >&2
    exit 1
fi
if ! grep -qxF -- "$line" "$root/output"; then
    echo "check-exit: the output lacks the line: $line" >&2
    exit 1
fi

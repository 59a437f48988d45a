#!/bin/sh
# check-exit.sh STATUS LINE IDE ARGS...: runs vorn-ide in a fresh IDE folder (removed
# afterwards) and passes when it exits with STATUS and its output (standard output and
# standard error) holds LINE exactly.
set -u
status=$1
line=$2
ide=$3
shift 3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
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

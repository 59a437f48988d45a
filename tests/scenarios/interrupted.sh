#!/bin/sh
# interrupted.sh IDE SIGNAL STATUS: a run whose input stays open is sent SIGNAL once the
# palette window is up; it must shut the IDE down as at the end of its input (the window's
# flags reach the settings file) and exit with STATUS (128 + the signal's number), even in the
# middle of a long command. A line half sent by then is no command.
set -u
ide=$1
signal=$2
expected=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkfifo "$root/input"
# A background job of a script starts with SIGINT ignored: give it back its default.
env --default-signal=INT "$ide" --viewer off --root "$root/ide" - <"$root/input" >"$root/output" 2>&1 &
pid=$!
exec 3>"$root/input"
# await WHY COMMAND...: waits up to 10 s until COMMAND succeeds; else the run is ended and the
# test fails with WHY.
await() {
    why=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ]; then
            echo "interrupted: $why" >&2
            kill -KILL "$pid"
            exit 1
        fi
        sleep 0.05
    done
}
ended() { ! kill -0 "$pid" 2>/dev/null; }
# The settings file written by hand tells that the lines before it have run.
printf 'view\nedit-ini [Mark] ready=1\n' >&3
await "the run did not get going" test -f "$root/ide/bin/vorn.ini"
printf 'repeat 2147483647 pump\necho half' >&3
sleep 0.2
kill -s "$signal" "$pid"
await "the run went on after the signal" ended
wait "$pid"
status=$?
exec 3>&-
cat "$root/output"
if [ "$status" -ne "$expected" ]; then
    echo "interrupted: exit status $status, expected $expected" >&2
    exit 1
fi
if ! grep -q "^HideCombo=0" "$root/ide/bin/vorn.ini"; then
    echo "interrupted: the window's flags were not written at the shutdown" >&2
    exit 1
fi
if grep -q "^half" "$root/output"; then
    echo "interrupted: the half-sent line was carried out" >&2
    exit 1
fi

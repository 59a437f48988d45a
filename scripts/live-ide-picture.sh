#!/bin/sh
# Makes docs/live-ide.png again: the live IDE (vorn-ide --gui) in its own virtual X server,
# driven by real clicks through xdotool: TEdit and TLabel dropped on a designer's form, then the
# palette window's page menu open on a group. The picture is the program's own of its screen
# (`snapshot FILE screen`). Needs Xvfb and xdotool (scripts/install-deps.sh installs them) and
# the default build: cmake --preset default && cmake --build --preset default --target vorn-ide
# Usage: scripts/live-ide-picture.sh [PICTURE] (default docs/live-ide.png)
set -eu

repo="$(cd "$(dirname "$0")/.." && pwd)"
program="$repo/build/default/bin/vorn-ide"
picture="$(realpath -m "${1:-$repo/docs/live-ide.png}")"
[ -x "$program" ] || { echo "live-ide-picture: build vorn-ide first ($program)" >&2; exit 1; }
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "live-ide-picture: $tool is not installed" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb=""
ide=""
cleanup() {
    exec 3>&- 2> /dev/null || true
    [ -n "$ide" ] && kill "$ide" 2> /dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display of its own, the size of the program's screen without one.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/displayfd" 2> "$work/xvfb.log" &
xvfb=$!
read -r display < "$work/displayfd"
export DISPLAY=":$display"

# The IDE reads its commands from a pipe while its windows take their events.
mkfifo "$work/commands"
"$program" --gui --viewer off --root "$work/root" - < "$work/commands" > "$work/ide.log" 2>&1 &
ide=$!
exec 3> "$work/commands"
say() { printf '%s\n' "$@" >&3; }

# The window of that title: "X Y" of its top-left corner on the screen.
window() {
    id="$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)"
    xdotool getwindowgeometry --shell "$id" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }'
}
# A click at X, Y of the window whose corner is at WX, WY, and a moment for the IDE to take it.
click() {
    xdotool mousemove "$(($1 + $3))" "$(($2 + $4))" click 1
    sleep 0.3
}

# Two groups' worth of settings, so that the page menu folds a page under "Tools".
say "edit-ini [HEADER] Groups=Tools [GROUP] Additional=Tools" "view" "select-page Standard" \
    "designer open TForm1" "wait 400"
read -r px py <<EOF
$(window "Vorn Palette")
EOF
read -r fx fy <<EOF
$(window "Form1")
EOF
sleep 0.5

# The grid's buttons are 35 pixels square, six a row, under the page list: TEdit is the fifth,
# TLabel the fourth.
click "$px" "$py" $((2 + 4 * 35 + 17)) $((66 + 17))
click "$fx" "$fy" 60 40
click "$px" "$py" $((2 + 3 * 35 + 17)) $((66 + 17))
click "$fx" "$fy" 60 90
say "wait 400"
sleep 0.5

# The page menu under its button, the mouse on the group "Tools", whose pages open beside it.
click "$px" "$py" $((104 + 14)) $((5 + 14))
xdotool mousemove "$((px + 104 + 40))" "$((py + 33 + 3 + 19 + 9))"
sleep 0.5
say "wait 300" "snapshot $picture screen" "show ide.designers.0.components" "quit"
exec 3>&-
wait "$ide"
ide=""
grep -q '"Edit1","Label1"' "$work/ide.log" || {
    echo "live-ide-picture: the drops did not land:" >&2
    cat "$work/ide.log" >&2
    exit 1
}
echo "live-ide-picture: wrote $picture"

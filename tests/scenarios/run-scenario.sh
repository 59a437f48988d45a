#!/bin/sh
# Runs one scenario script in a fresh IDE folder that is removed afterwards.
# A script's first lines may give extra options: "#! --palette FILE" (relative to the script).
set -eu
ide=$1
script=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dir=$(dirname "$script")
opts=$(sed -n 's/^#! //p' "$script" | sed "s|@DIR@|$dir|g")
viewer="--viewer off"
case "$opts" in *--viewer*) viewer="" ;; esac
# shellcheck disable=SC2086
exec "$ide" --root "$root/ide" $viewer $opts "$script"

#!/bin/sh
# Installs the Debian packages the build needs, only when one is missing.
set -eu
# fonts-liberation2: the face every picture is drawn with (Graphics: the fallback family).
# xvfb, xdotool, x11-apps (xwd), libx11-dev: the live IDE's tests in their own X server.
packages="cmake ninja-build g++ pkg-config libpng-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcairo2-dev libpango1.0-dev fonts-liberation2 clang-14 libclang-rt-14-dev llvm-14 libsdl2-dev xvfb xdotool x11-apps libx11-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing

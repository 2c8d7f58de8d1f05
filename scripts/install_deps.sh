#!/usr/bin/env bash
# Installs every Debian package the project needs to build, play and test.
# Idempotent and non-interactive; run as root or with sudo available.
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config make
    libsdl2-dev libsdl2-mixer-dev libpng-dev
    libcairo2-dev libfreetype-dev fonts-dejavu-core libmp3lame-dev
    libfltk1.3-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
    clang-format-14 clang-14 libclang-rt-14-dev
    lintian desktop-file-utils appstream file
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

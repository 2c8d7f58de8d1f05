#!/usr/bin/env bash
# Builds and runs every test headless: the normal build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
echo "=== formatting"
scripts/check_format.sh
echo "=== layers"
scripts/check_layers.sh
for preset in dev asan; do
    echo "=== $preset: build"
    MORVANE_WERROR=ON scripts/build.sh "$preset"
    echo "=== $preset: tests"
    ctest --preset "$preset" -j "$(nproc)"
done

#!/usr/bin/env bash
# Builds and runs every test headless: the normal build, then the sanitizer build, then the fuzz
# targets (clang): their seeds once as tests, then a short fuzzing run of each
# (MORVANE_FUZZ_SECONDS per target, 15 by default; longer runs: scripts/fuzz.sh by hand).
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
echo "=== fuzz: build"
MORVANE_WERROR=ON scripts/build.sh fuzz
echo "=== fuzz: seeds"
ctest --preset fuzz -j "$(nproc)"
echo "=== fuzz: runs"
scripts/fuzz.sh "${MORVANE_FUZZ_SECONDS:-15}"

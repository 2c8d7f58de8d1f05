#!/usr/bin/env bash
# Configures and builds one preset (dev by default); the forge runs as part of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
cmake --preset "$preset" -DMORVANE_WERROR="${MORVANE_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"

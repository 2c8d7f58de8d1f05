#!/usr/bin/env bash
# Starts the game from the build's game folder, which is its working folder.
set -euo pipefail
cd "$(dirname "$0")/../build/release/game"
exec ./MV "$@"

#!/usr/bin/env bash
# Refreshes the README's screenshots from the reference pictures of the headless scene tests:
# the real game, driven frame by frame on a window without a display (run the dev tests first,
# with MORVANE_PRZEPISZ_WZORCE=1 after an intended change to what the game draws).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/screenshots
cp tests/fixtures/wzorce/mapa-miasto.png docs/screenshots/town.png
cp tests/fixtures/wzorce/walka-tura-bohatera.png docs/screenshots/combat.png
cp tests/fixtures/wzorce/rozmowa-soltys.png docs/screenshots/talk.png

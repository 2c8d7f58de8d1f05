#!/usr/bin/env bash
# Makes the seed corpora of the fuzz targets (fuzz/corpus/<target>/) anew from the forged data of
# the dev preset. Needs the dev build (its game folder) and the fuzz preset configured.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --build --preset fuzz --target fuzz_korpus
rm -rf fuzz/corpus
build/fuzz/fuzz/fuzz_korpus build/dev/game fuzz/corpus
du -sh fuzz/corpus/* | sed 's/^/  /'

#!/usr/bin/env bash
# Runs the autoplayer's matrix on all cores and prints its tables:
#   1. a whole play-through for each class on seeds 1..3 (up to the new adventure);
#   2. the first ten fights for each class on seeds 1..20 (how often a new hero dies early).
# Usage: scripts/autoplay.sh [preset] [out-folder]   (defaults: dev, build/<preset>/autoplay-runs)
# Set AUTOPLAY_SEEDS=N and AUTOPLAY_FIGHT_SEEDS=M to run fewer seeds, AUTOPLAY_HOURS=H to give a
# whole play-through at most H hours of game time (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
out="${2:-build/$preset/autoplay-runs}"
bin="build/$preset/autoplay"
if [ ! -x "$bin" ]; then
    echo "no autoplayer in build/$preset: run scripts/build.sh $preset first" >&2
    exit 2
fi
data="build/$preset/game"
[ -f "$data/World.map" ] || data="build/dev/game"
mkdir -p "$out/full" "$out/fights"
seeds="${AUTOPLAY_SEEDS:-3}"
fight_seeds="${AUTOPLAY_FIGHT_SEEDS:-20}"

jobs=()
for c in 1 2 3 4; do
    for s in $(seq 1 "$seeds"); do jobs+=("full $c $s"); done
    for s in $(seq 1 "$fight_seeds"); do jobs+=("fights $c $s"); done
done
run_one() {
    set -- $1
    local kind=$1 c=$2 s=$3 rc=0
    if [ "$kind" = full ]; then
        "$BIN" --class "$c" --seed "$s" --hours "$HOURS" --data "$DATA" --out "$OUT/full" >/dev/null 2>"$OUT/full/autoplay-$c-$s.err" || rc=$?
    else
        "$BIN" --class "$c" --seed "$s" --fights 10 --data "$DATA" --out "$OUT/fights" >/dev/null 2>"$OUT/fights/autoplay-$c-$s.err" || rc=$?
    fi
    echo "$rc" >"$OUT/$kind/autoplay-$c-$s.rc"
}
export -f run_one
export BIN="$bin" DATA="$data" OUT="$out" HOURS="${AUTOPLAY_HOURS:-10}"
printf '%s\n' "${jobs[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one "{}"'

field() { grep -m1 "^$2" "$1" | sed "s/^$2//"; }
echo
echo "Whole play-throughs (exit 0 = finished, 1 = stuck, 2 = game error):"
printf '%-6s %-5s %-5s %-10s %-7s %-7s %-7s %s\n' class seed exit hours level fights deaths end
for c in 1 2 3 4; do
    for s in $(seq 1 "$seeds"); do
        f="$out/full/autoplay-$c-$s.log"
        [ -f "$f" ] || continue
        printf '%-6s %-5s %-5s %-10s %-7s %-7s %-7s %s\n' "$c" "$s" "$(cat "$out/full/autoplay-$c-$s.rc")" \
            "$(field "$f" 'czas gry: ' | cut -d' ' -f1)" \
            "$(field "$f" 'poziom: ' | cut -d, -f1)" \
            "$(field "$f" 'poziom: ' | sed 's/.*walki: \([0-9]*\).*/\1/')" \
            "$(field "$f" 'poziom: ' | sed 's/.*smierci: \([0-9]*\).*/\1/')" \
            "$(field "$f" 'koniec: ')"
    done
done
echo
echo "First ten fights (seeds without a death, of $fight_seeds):"
for c in 1 2 3 4; do
    ok=0
    for s in $(seq 1 "$fight_seeds"); do
        f="$out/fights/autoplay-$c-$s.log"
        [ -f "$f" ] && grep -q 'smierci: 0$' "$f" && ok=$((ok + 1))
    done
    echo "class $c: $ok"
done

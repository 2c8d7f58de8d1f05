#!/usr/bin/env bash
# Runs every fuzz target of the fuzz preset in turn, each for the given seconds (15 by default),
# one core, starting from its seed corpus (fuzz/corpus/<target>). What a run finds besides the
# seeds is kept only in a scratch folder; a crash, leak or timeout is written to
# build/fuzz/findings/ and makes the script fail. Prints the runs and coverage of every target.
#   scripts/fuzz.sh [seconds] [target...]
# Needs `cmake --build --preset fuzz` and the forged data of the dev preset (build/dev/game).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
shift || true
bin=build/fuzz/fuzz
findings=build/fuzz/findings
if [ $# -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for f in fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# The longest input per target: the world file has one size; the others are a little longer
# than their largest real file.
max_len() {
    case "$1" in
        world_map_fuzz) echo 666116 ;;
        slot_fuzz) echo 7413 ;;
        ustawienia_fuzz) echo 64 ;;
        oil_fuzz | lista_obrazow_fuzz) echo 16384 ;;
        lacze_fuzz | protokol_fuzz) echo 2048 ;;
        *) echo 4096 ;;
    esac
}

work="$(mktemp -d "${TMPDIR:-/tmp}/morvane-fuzz-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
summary=()
for t in "${targets[@]}"; do
    if [ ! -x "$bin/$t" ]; then
        echo "fuzz.sh: $bin/$t is missing (cmake --build --preset fuzz)" >&2
        exit 2
    fi
    mkdir -p "$work/$t"
    log="$work/$t.log"
    echo "=== $t: ${seconds}s"
    rc=0
    "$bin/$t" "$work/$t" "fuzz/corpus/$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" \
        -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/$t-" \
        >"$log" 2>&1 || rc=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    if [ "$rc" -ne 0 ]; then
        status=1
        tail -n 60 "$log"
        summary+=("$(printf '%-20s FAILED (exit %s), see %s' "$t" "$rc" "$findings")")
    else
        summary+=("$(printf '%-20s runs %-9s cov %-6s ft %s' "$t" "${runs:-?}" "${cov:-?}" "${ft:-?}")")
    fi
done
echo "=== fuzzing: ${seconds}s per target"
printf '%s\n' "${summary[@]}"
exit "$status"

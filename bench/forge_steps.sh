#!/usr/bin/env bash
# Times each forge step: every step's program run as the build runs it, into an empty game folder,
# the world first (the pictures read its World.map). Prints the wall and CPU seconds of each step,
# the smallest and the middle of the runs, and checks that every run wrote the same bytes as the
# build itself did (game/, review/, icons/, the built-in pictures).
#
#   bench/forge_steps.sh [BUILD [RUNS]]     BUILD: build/dev (default); RUNS: 3 (default)
#
# Run it after a build of that folder (`cmake --build --preset dev`).
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build/dev}" && pwd)"
runs="${2:-3}"
forge="$build/forge"
content="$PWD/content"
timer=/usr/bin/time
[[ -x "$timer" ]] || { echo "forge_steps: $timer (GNU time) is needed" >&2; exit 1; }
for program in forge forge-world forge-gfx forge-audio forge-texts; do
    [[ -x "$forge/$program" ]] || { echo "forge_steps: $forge/$program is missing; build $build first" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name | program and its arguments, in the build's order (GAME, REVIEW, ICONS stand for this run's folders)
steps=(
    "world|forge-world world --content $content --out GAME --review REVIEW"
    "map-gfx|forge-gfx map-gfx --out GAME --review REVIEW"
    "system-gfx|forge-gfx system-gfx --out GAME --review REVIEW"
    "audio|forge-audio audio --content $content --out GAME"
    "texts|forge-texts texts --content $content --out GAME"
    "icons|forge icons --out ICONS"
    "builtin|forge builtin --out BUILTIN"
)

declare -A figures # name -> one "wall user+sys" line a run
for ((run = 1; run <= runs; ++run)); do
    game="$work/$run/game" review="$work/$run/review" icons="$work/$run/icons" builtin="$work/$run/builtin"
    mkdir -p "$game/Gfx" "$game/Sfx" "$game/Txt" "$review" "$icons" "$builtin"
    run_wall=0 run_cpu=0
    for step in "${steps[@]}"; do
        name="${step%%|*}"
        command="${step#*|}"
        command="${command//GAME/$game}"
        command="${command//REVIEW/$review}"
        command="${command//ICONS/$icons}"
        command="${command//BUILTIN/$builtin}"
        # shellcheck disable=SC2086 # the command is split into its words on purpose
        if ! "$timer" -f "%e %U %S" -o "$work/time" "$forge"/$command >"$work/log" 2>&1; then
            echo "forge_steps: $name failed:" >&2
            cat "$work/log" >&2
            exit 1
        fi
        read -r wall user sys <"$work/time"
        figures[$name]+="$wall $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')"$'\n'
        run_wall=$(awk -v a="$run_wall" -v b="$wall" 'BEGIN { print a + b }')
        run_cpu=$(awk -v a="$run_cpu" -v u="$user" -v s="$sys" 'BEGIN { print a + u + s }')
    done
    figures[all]+="$run_wall $run_cpu"$'\n'
    # Every run makes the same data as the build did (the programs MV and Ustaw and the licence the
    # configure step copies are not the forge's).
    {
        diff -r -q -x MV -x Ustaw -x DejaVu-LICENSE.txt "$build/game" "$game"
        # the review folder also holds the tests' pictures: only what the run wrote is compared
        (cd "$review" && find . -type f ! -exec cmp -s {} "$build/review/{}" \; -print)
        diff -r -q "$build/icons" "$icons"
        diff -q "$build/generated/init_grafa_data.cpp" "$builtin/init_grafa_data.cpp"
    } >"$work/diff" 2>&1 || true
    if [[ -s "$work/diff" ]]; then
        echo "forge_steps: run $run made other data than $build:" >&2
        cat "$work/diff" >&2
        exit 1
    fi
done

# The smallest and the middle figure of one column of a step's runs.
column() { printf '%s' "${figures[$1]}" | awk -v c="$2" 'NF { print $c }' | sort -g | awk '
    { v[NR] = $1 } END { printf "%7.2f %7.2f", v[1], v[int((NR + 1) / 2)] }'; }

echo "forge steps, $runs run(s), $(nproc) cores; seconds"
printf '%-11s %7s %7s   %7s %7s\n' step "wall" "" "cpu" ""
printf '%-11s %7s %7s   %7s %7s\n' "" min median min median
for step in "${steps[@]}" "all|"; do
    name="${step%%|*}"
    printf '%-11s %s   %s\n' "$name" "$(column "$name" 1)" "$(column "$name" 2)"
done
echo "every run wrote the same data as the build did in $build"

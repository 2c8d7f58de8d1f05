#!/usr/bin/env bash
# Checks that the game library's #include lines run one way, from the top layer down
# (docs/architektura.md): engine -> common -> characters -> world -> persistence -> towns -> net
# -> shell -> mv. A file may include its own layer and any layer below it. The settings and the
# folders (persistence/ustawienia, persistence/foldery) belong to the common layer.
#
# scripts/check_layers.allow lists the upward includes that are still there, one
# "including-file included-header" a line. The list may only shrink: an upward include not in it
# fails the check, and so does a line of it that no longer occurs.
set -euo pipefail
cd "$(dirname "$0")/.."

warstwa() {
    case "$1" in
    engine/*) echo 0 ;;
    common/* | persistence/ustawienia* | persistence/foldery*) echo 1 ;;
    characters/*) echo 2 ;;
    world/*) echo 3 ;;
    persistence/*) echo 4 ;;
    towns/*) echo 5 ;;
    net/*) echo 6 ;;
    shell/*) echo 7 ;;
    mv/*) echo 8 ;;
    *) echo 99 ;;
    esac
}

lista=scripts/check_layers.allow
znalezione=$(mktemp)
trap 'rm -f "$znalezione"' EXIT
bledy=0
while IFS=: read -r plik linia; do
    cel=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/' <<<"$linia")
    [ -f "$cel" ] || continue # a header of the folder itself, or a system one
    z=$(warstwa "$plik")
    do_=$(warstwa "$cel")
    if [ "$do_" -gt "$z" ]; then
        echo "$plik $cel" >>"$znalezione"
        if ! grep -qxF "$plik $cel" "$lista"; then
            echo "check_layers: $plik includes $cel, a layer above it (docs/architektura.md)" >&2
            bledy=1
        fi
    fi
done < <(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' \
    engine/*.h engine/*.cpp engine/*/*.h engine/*/*.cpp common/* characters/* world/* towns/* \
    persistence/* net/* shell/* mv/*)

while read -r wpis; do
    case "$wpis" in '' | '#'*) continue ;; esac
    if ! grep -qxF "$wpis" "$znalezione"; then
        echo "check_layers: '$wpis' is no longer included: remove it from $lista" >&2
        bledy=1
    fi
done <"$lista"

if [ "$bledy" -ne 0 ]; then exit 1; fi
echo "check_layers: $(grep -cvE '^(#|$)' "$lista" || true) upward includes left in $lista"

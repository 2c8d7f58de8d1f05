#!/usr/bin/env bash
# Fails when a C++ source in the repository is not formatted as .clang-format says.
# The formatter's version is pinned: another version may format the same code differently.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMATTER=clang-format-14
if ! command -v "$FORMATTER" >/dev/null; then
    echo "check_format: $FORMATTER not found (scripts/install_deps.sh installs it)" >&2
    exit 1
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 "$FORMATTER" --dry-run --Werror
echo "check_format: every source is formatted"

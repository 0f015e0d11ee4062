#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format (the tree was
# formatted as a whole once; a file that drifts fails the test command).
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "format: the files above do not follow .clang-format;" \
    "run: git ls-files '*.cpp' '*.h' | xargs clang-format -i" >&2
  exit 1
fi
echo "format: all ${#files[@]} C++ files follow .clang-format"

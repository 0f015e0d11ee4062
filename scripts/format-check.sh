#!/usr/bin/env bash
# Checks that the C++ lines changed since the merge base with the main line
# follow .clang-format; lines nobody touched are left as they are (the tree
# has not been formatted as a whole). Uncommitted changes count too. Where
# there is nothing to compare with (scripts/merge-base.sh) it says so and passes.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=scripts/merge-base.sh
source scripts/merge-base.sh
if [ -z "${merge_base}" ]; then
  echo "format: ${base_note}"
  exit 0
fi

changes=$(git clang-format --binary clang-format --extensions cpp,h --diff "${merge_base}" 2>&1)
if [[ "${changes}" == diff* ]]; then
  echo "${changes}"
  echo "format: the lines above, changed since ${base_name}, do not follow .clang-format;" \
    "run: git clang-format $(git rev-parse --short "${merge_base}")" >&2
  exit 1
fi
echo "format: lines changed since ${base_name} ($(git rev-parse --short "${merge_base}")) follow .clang-format"

#!/usr/bin/env bash
# Checks that the C++ lines changed since the merge base with the main line
# follow .clang-format; lines nobody touched are left as they are (the tree
# has not been formatted as a whole). Uncommitted changes count too.
#   PLAPARAM_FORMAT_BASE  what to compare with (default origin/main, else main)
# Where there is nothing to compare with (not a git clone, no such branch,
# or a shallow clone without the merge base) it says so and passes.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format: not a git work tree; nothing to compare"
  exit 0
fi
base=${PLAPARAM_FORMAT_BASE:-}
if [ -z "${base}" ]; then
  for candidate in origin/main main; do
    if git rev-parse --verify --quiet "${candidate}^{commit}" >/dev/null; then
      base=${candidate}
      break
    fi
  done
fi
if [ -z "${base}" ]; then
  echo "format: no main line in this clone; nothing to compare"
  exit 0
fi
if ! merge_base=$(git merge-base HEAD "${base}" 2>/dev/null); then
  echo "format: no merge base with ${base} (a shallow clone?); nothing to compare"
  exit 0
fi

changes=$(git clang-format --binary clang-format --extensions cpp,h --diff "${merge_base}" 2>&1)
if [[ "${changes}" == diff* ]]; then
  echo "${changes}"
  echo "format: the lines above, changed since ${base}, do not follow .clang-format;" \
    "run: git clang-format $(git rev-parse --short "${merge_base}")" >&2
  exit 1
fi
echo "format: lines changed since ${base} ($(git rev-parse --short "${merge_base}")) follow .clang-format"

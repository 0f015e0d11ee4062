#!/usr/bin/env bash
# Compares the answers of every read of the screen between two builds on one
# database (the large demo: plaparam-server --seed-demo large), byte for byte.
#   bench/server/compare-read-answers.sh BUILD_BEFORE BUILD_AFTER DATABASE
# BUILD_* are build folders holding bench/server/plaparam-read-answers;
# DATABASE a SQLite file or a PostgreSQL connection string. Exit 0: the same.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "uso: $0 BUILD_ANTES BUILD_DEPOIS BANCO" >&2
  exit 2
fi
before=$(mktemp)
after=$(mktemp)
trap 'rm -f "${before}" "${after}"' EXIT
"$1/bench/server/plaparam-read-answers" --db "$3" >"${before}"
"$2/bench/server/plaparam-read-answers" --db "$3" >"${after}"
if cmp -s "${before}" "${after}"; then
  echo "compare-read-answers: $(grep -c '^== ' "${after}") answers, $(wc -c <"${after}") bytes, the same"
else
  diff <(tr ',' '\n' <"${before}") <(tr ',' '\n' <"${after}") | head -40
  exit 1
fi

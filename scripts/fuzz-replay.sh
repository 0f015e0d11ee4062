#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer's tree (CMake preset
# "sanitize", folder build-sanitize: clang, address and undefined-behaviour
# checks, the fuzzer's coverage in every object) and runs each for a bounded
# time, starting from a copy of its committed corpus. Any crash, leak or
# abort fails the run; the input that caused it is left in the build folder
# (crash-*). After scripts/sanitize.sh the targets are built already.
#   PLAPARAM_FUZZ_SECONDS    seconds per target (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

root=$(pwd)
build_dir=build-sanitize
seconds=${PLAPARAM_FUZZ_SECONDS:-20}
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "${PLAPARAM_JOBS:-$(nproc)}" --target json_fuzzer binary_fuzzer rpc_fuzzer

work=$(mktemp -d)
trap 'rm -rf "${work}"' EXIT
for pair in json_fuzzer:json binary_fuzzer:binary rpc_fuzzer:rpc; do
  target=${pair%%:*}
  corpus=${pair##*:}
  mkdir -p "${work}/${corpus}"
  echo "fuzz: ${target} for ${seconds} s"
  (cd "${build_dir}" && "./fuzz/${target}" -max_total_time="${seconds}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${work}/${corpus}" "${root}/fuzz/corpus/${corpus}" 2>"${work}/${target}.log") || {
    tail -n 60 "${work}/${target}.log"
    echo "fuzz: ${target} failed" >&2
    exit 1
  }
  grep -E "stat::number_of_executed_units" "${work}/${target}.log" || true
done

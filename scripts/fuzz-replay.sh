#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with address and undefined-behaviour
# checks) and runs each for a bounded time, starting from a copy of its
# committed corpus. Any crash, leak or abort fails the run; the input that
# caused it is left in the build folder (crash-*).
#   PLAPARAM_FUZZ_BUILD_DIR  build folder (default build-fuzz)
#   PLAPARAM_FUZZ_SECONDS    seconds per target (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

root=$(pwd)
build_dir=${PLAPARAM_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${PLAPARAM_FUZZ_SECONDS:-20}
# No vptr checks: they need the type information of the prebuilt database
# libraries, which those do not export.
cmake -S . -B "${build_dir}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPLAPARAM_FUZZ=ON \
  -DPLAPARAM_DIRS="platform;server;fuzz" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr" >/dev/null
cmake --build "${build_dir}" -j "${PLAPARAM_FUZZ_JOBS:-$(nproc)}" --target json_fuzzer binary_fuzzer rpc_fuzzer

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

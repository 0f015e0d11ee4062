#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs
# every test, then each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build_dir=${PLAPARAM_BUILD_DIR:-build}
cmake -S . -B "${build_dir}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLAPARAM_WERROR=ON
cmake --build "${build_dir}" -j "$(nproc)"

# shellcheck source=scripts/pg-throwaway.sh
source scripts/pg-throwaway.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${build_dir}" --output-on-failure -j "$(nproc)" --timeout 600

# Each fuzz target for a bounded time over its corpus.
bash scripts/fuzz-replay.sh

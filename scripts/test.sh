#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test. Ends with CTest's summary.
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

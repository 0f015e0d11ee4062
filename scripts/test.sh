#!/usr/bin/env bash
# Installs what is missing, checks the formatting of every C++ file, builds
# everything with warnings as errors, runs the clean clang-tidy checks and
# every test; then builds every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them all, and runs each fuzz target
# (built in that same sanitizer tree) for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/format-check.sh

build_dir=${PLAPARAM_BUILD_DIR:-build}
cmake --preset normal -B "${build_dir}"
cmake --build "${build_dir}" -j "$(nproc)"
bash scripts/tidy.sh "${build_dir}"

# shellcheck source=scripts/pg-throwaway.sh
source scripts/pg-throwaway.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${build_dir}" --output-on-failure -j "$(nproc)" --timeout 600

# Every test again under the sanitizers, on the same PostgreSQL cluster.
bash scripts/sanitize.sh

# Each fuzz target for a bounded time over its corpus.
bash scripts/fuzz-replay.sh

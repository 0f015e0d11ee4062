#!/usr/bin/env bash
# Builds every test and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, CMake preset "sanitize", folder
# build-sanitize) and runs every test: any report of either fails the run. Starts a throwaway PostgreSQL unless
# PLAPARAM_TEST_PG names one.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "${PLAPARAM_JOBS:-$(nproc)}"
if [ -z "${PLAPARAM_TEST_PG:-}" ]; then
  # shellcheck source=scripts/pg-throwaway.sh
  source scripts/pg-throwaway.sh
fi
ctest --preset sanitize -j "${PLAPARAM_JOBS:-$(nproc)}"

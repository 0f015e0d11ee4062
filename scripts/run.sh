#!/usr/bin/env bash
# Installs what is missing, builds, and runs the product on its embedded default.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir=${PLAPARAM_BUILD_DIR:-build}
cmake -S . -B "${build_dir}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "${build_dir}" -j "$(nproc)"
echo "run: the host application is not built yet; the platform libraries were built in ${build_dir}"

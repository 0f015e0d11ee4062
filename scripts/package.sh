#!/usr/bin/env bash
# Builds the Debian packages plaparam-server and plaparam-desktop into
# OUT_DIR (default: packages/), from a build tree configured for /usr.
#
#   scripts/package.sh [OUT_DIR]
#   PLAPARAM_PACKAGE_BUILD_DIR  build folder (default: build-package); when it
#                               names a tree already built, only the packages are made
set -euo pipefail
cd "$(dirname "$0")/.."
out_dir=$(realpath -m "${1:-packages}")
build_dir=${PLAPARAM_PACKAGE_BUILD_DIR:-}
if [ -z "${build_dir}" ]; then
  build_dir=build-package
  bash scripts/install-deps.sh
  cmake -S . -B "${build_dir}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DPLAPARAM_BENCH=OFF
  cmake --build "${build_dir}" -j "$(nproc)" --target plaparam-server plaparam-host plaparam-script pla01900
fi
mkdir -p "${out_dir}"
(cd "${build_dir}" && cpack -G DEB -B "${out_dir}" >"${out_dir}/cpack.log") ||
  { cat "${out_dir}/cpack.log" >&2; exit 1; }
ls "${out_dir}"/*.deb

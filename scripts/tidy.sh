#!/usr/bin/env bash
# Runs the clang-tidy checks that the tree is clean of (WarningsAsErrors in
# .clang-tidy) over every file of a configured build, any finding failing
# the run. The other checks of .clang-tidy are for a developer's editor
# until their findings are cleaned.
#   $1 / PLAPARAM_BUILD_DIR  build folder with compile_commands.json (default build)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-${PLAPARAM_BUILD_DIR:-build}}
enforced=$(sed -n 's/^WarningsAsErrors: *//p' .clang-tidy | tr -d "'\" ")
if [ -z "${enforced}" ]; then
  echo "tidy: no WarningsAsErrors in .clang-tidy" >&2
  exit 1
fi
# The compile commands are the project compiler's: flags clang does not know
# are no findings, and no warning of the compiler itself fails this run.
run-clang-tidy -p "${build_dir}" -j "${PLAPARAM_JOBS:-$(nproc)}" -quiet \
  -checks="-*,${enforced}" -warnings-as-errors='*' \
  -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-error -extra-arg=-Wno-everything \
  "$(pwd)/(platform|server|module|shell|general|branch|export|data|resources|gui|script|tests|bench|fuzz)/" \
  > "${build_dir}/tidy.log" 2>&1 || {
  grep -E "(warning|error):" "${build_dir}/tidy.log" | sort -u >&2
  echo "tidy: findings above (whole log: ${build_dir}/tidy.log)" >&2
  exit 1
}
echo "tidy: clean (${enforced})"

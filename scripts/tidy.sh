#!/usr/bin/env bash
# Runs the clang-tidy checks that the tree is clean of (WarningsAsErrors in
# .clang-tidy, which also makes their findings errors), any finding failing
# the run. The other checks of .clang-tidy are for a developer's editor until
# their findings are cleaned.
#   scripts/tidy.sh [--all] [BUILD_DIR]
# By default over the source files changed since the merge base with the main
# line (scripts/merge-base.sh; the test command's run), with --all over every
# source file of the build (about 26 minutes of a 2-core machine). BUILD_DIR
# (default PLAPARAM_BUILD_DIR, else build) is a built tree: the generated
# sources and compile_commands.json come from it.
set -euo pipefail
cd "$(dirname "$0")/.."

all=false
if [ "${1:-}" = "--all" ]; then
  all=true
  shift
fi
build_dir=${1:-${PLAPARAM_BUILD_DIR:-build}}
# The folded list under "WarningsAsErrors: >", one check a line.
enforced=$(awk '/^WarningsAsErrors:/ { on = 1; next } on && /^  / { gsub(/[ ,]/, ""); list = list (list ? "," : "") $0; next }
  on { exit } END { print list }' .clang-tidy)
if [ -z "${enforced}" ]; then
  echo "tidy: no WarningsAsErrors in .clang-tidy" >&2
  exit 1
fi

top=$(pwd)
if ${all}; then
  files="${top}/(platform|server|module|shell|general|branch|export|data|resources|gui|script|tests|bench|fuzz)/"
  what="every source file"
else
  # shellcheck source=scripts/merge-base.sh
  source scripts/merge-base.sh
  if [ -z "${merge_base}" ]; then
    echo "tidy: ${base_note}"
    exit 0
  fi
  changed=$({ git diff --name-only --diff-filter=d "${merge_base}" -- '*.cpp'; git ls-files --others --exclude-standard -- '*.cpp'; } |
    sort -u | sed 's/[.[\*^$()+?{|]/\\&/g' | paste -sd '|')
  if [ -z "${changed}" ]; then
    echo "tidy: no source file changed since ${base_name}"
    exit 0
  fi
  files="^${top}/(${changed})\$"
  what="the source files changed since ${base_name}"
fi

# The compile commands are the project compiler's: flags clang does not know
# are no findings, and no warning of the compiler itself fails this run.
log="${build_dir}/tidy.log"
if ! run-clang-tidy -p "${build_dir}" -j "${PLAPARAM_JOBS:-$(nproc)}" -quiet -checks="-*,${enforced}" \
  -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-error -extra-arg=-Wno-everything "${files}" >"${log}" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "${log}" | grep -E "(warning|error):" | sort -u >&2 || true
  echo "tidy: findings above, over ${what} (whole log: ${log})" >&2
  exit 1
fi
echo "tidy: ${what} clean of ${enforced}"

#!/usr/bin/env bash
# Installs what is missing, builds, and runs the product on its embedded
# SQLite default: a local plaparam-server with a fresh random token, and the
# host application connected to it with a branch and host module of the
# demo data. Closing the host stops the server. Without a display it writes
# a screenshot instead.
#
#   PLAPARAM_BUILD_DIR  build folder (default: build)
#   PLAPARAM_DATA_DIR   where the demo database lives (default: ~/.local/share/plaparam)
#   PLAPARAM_BRANCH, PLAPARAM_MODULE, PLAPARAM_OPERATOR  the session (default: 0004, 43, ADMIN)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/server-port.sh

bash scripts/install-deps.sh
build_dir=${PLAPARAM_BUILD_DIR:-build}
cmake -S . -B "${build_dir}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "${build_dir}" -j "$(nproc)"

server_exe="${build_dir}/server/plaparam-server"
host_exe="${build_dir}/gui/plaparam-host"
for exe in "${server_exe}" "${host_exe}"; do
  [ -x "${exe}" ] || { echo "run: ${exe} was not built" >&2; exit 1; }
done

data_dir=${PLAPARAM_DATA_DIR:-${XDG_DATA_HOME:-${HOME}/.local/share}/plaparam}
mkdir -p "${data_dir}"
chmod 700 "${data_dir}"
db="${data_dir}/demo.sqlite"
seed=()
if [ ! -s "${db}" ]; then
  echo "run: creating the demo database ${db}"
  seed=(--seed-demo small)
fi

# A fresh token for this run, passed through the environment so that it
# never shows in the process list.
token=$(od -An -N24 -tx1 /dev/urandom | tr -d ' \n')
log="${data_dir}/server.log"
: >"${log}"
PLAPARAM_SERVER_TOKEN="${token}" "${server_exe}" --db "${db}" --listen 127.0.0.1:0 "${seed[@]}" >"${log}" 2>&1 &
server_pid=$!
stop_server() {
  kill "${server_pid}" 2>/dev/null || true
  wait "${server_pid}" 2>/dev/null || true
}
trap stop_server EXIT

# A half-made demo database is made again next time.
port=$(server_port "${log}" "${server_pid}") || { [ ${#seed[@]} -gt 0 ] && rm -f "${db}"; exit 1; }
echo "run: plaparam-server on 127.0.0.1:${port} (log: ${log})"

args=(--server "127.0.0.1:${port}" --operator "${PLAPARAM_OPERATOR:-ADMIN}" --branch "${PLAPARAM_BRANCH:-0004}"
      --module "${PLAPARAM_MODULE:-43}" --db "${db}")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shot="${data_dir}/plaparam-PLA01900.png"
  echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); writing a screenshot instead"
  PLAPARAM_TOKEN="${token}" QT_QPA_PLATFORM=offscreen "${host_exe}" "${args[@]}" --screenshot "${shot}"
  echo "run: screenshot written to ${shot}"
else
  PLAPARAM_TOKEN="${token}" "${host_exe}" "${args[@]}"
fi

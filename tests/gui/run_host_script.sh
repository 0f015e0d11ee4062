#!/usr/bin/env bash
# Runs a scenario in one run of plaparam-host against a real plaparam-server:
# a fresh seeded database and a token file in a temporary folder, the server
# on a free port of the loopback, the host offscreen. The server is stopped
# and the folder removed whatever happens.
#   run_host_script.sh SERVER_EXE HOST_EXE MODULE_LIB SCRIPT.pps
set -euo pipefail
server_exe=$1 host_exe=$2 module_lib=$3 script=$4
source "$(dirname "$0")/../../scripts/server-port.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/plaparam-host-script.XXXXXX")
server_pid="" watchdog_pid=""
cleanup() {
  [ -n "${watchdog_pid}" ] && kill "${watchdog_pid}" 2>/dev/null
  if [ -n "${server_pid}" ]; then
    kill "${server_pid}" 2>/dev/null || true
    wait "${server_pid}" 2>/dev/null || true
  fi
  rm -rf "${work}"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

od -An -N24 -tx1 /dev/urandom | tr -d ' \n' >"${work}/token"
chmod 600 "${work}/token"
"${server_exe}" --db "${work}/demo.sqlite" --seed-demo small --listen 127.0.0.1:0 \
  --token-file "${work}/token" >"${work}/server.log" 2>&1 </dev/null &
server_pid=$!
# Should this script be killed outright (a test timeout), the server goes too.
(
  while kill -0 $$ 2>/dev/null; do sleep 1; done
  kill "${server_pid}" 2>/dev/null
) >/dev/null 2>&1 </dev/null &
watchdog_pid=$!

port=$(server_port "${work}/server.log" "${server_pid}") || exit 1

# The host's suite database is the server's file, so the scenario's sql and
# expect row steps see what the server stored.
status=0
# PLAPARAM_HOST_WRAPPER runs the host under a debugger, e.g. "gdb -batch -ex run -ex bt --args".
read -r -a wrapper <<<"${PLAPARAM_HOST_WRAPPER:-}"
PLAPARAM_TOKEN=$(cat "${work}/token") QT_QPA_PLATFORM=offscreen PLAPARAM_DATA_DIR="${work}" \
  "${wrapper[@]}" "${host_exe}" --server "127.0.0.1:${port}" --db "${work}/demo.sqlite" --library "${module_lib}" \
  --branch 0004 --module 43 --script "${script}" </dev/null || status=$?
if [ "${status}" -ne 0 ]; then
  echo "--- log do servidor" >&2
  tail -n 40 "${work}/server.log" >&2
fi
exit "${status}"

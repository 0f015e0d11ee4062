#!/usr/bin/env bash
# Writes a picture of every tab of the planning-parameters screen, as each
# host module lays it out, plus the export dialog of each module, so they
# can be looked at all at once:
#
#   scripts/screenshots.sh [FOLDER]      (default: BUILD/screenshots)
#
# FOLDER/<module>/<page>-<tab>.png and FOLDER/<module>/PLA01901.png. A
# local plaparam-server on a fresh demo database serves the pictures; the
# host runs offscreen. Needs a build (PLAPARAM_BUILD_DIR, default: build).
# Exit status 1 when a picture could not be written (the others still are).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/server-port.sh

build_dir=${PLAPARAM_BUILD_DIR:-build}
server_exe="${build_dir}/server/plaparam-server"
host_exe="${build_dir}/gui/plaparam-host"
module_lib="${build_dir}/module/libpla01900.so"
for file in "${server_exe}" "${host_exe}" "${module_lib}"; do
  [ -e "${file}" ] || { echo "screenshots: ${file} was not built" >&2; exit 1; }
done
out=${1:-${build_dir}/screenshots}

work=$(mktemp -d)
server_pid=
stop() {
  [ -n "${server_pid}" ] && { kill "${server_pid}" 2>/dev/null || true; wait "${server_pid}" 2>/dev/null || true; }
  rm -rf "${work}"
}
trap stop EXIT

db="${work}/demo.sqlite"
token=$(od -An -N24 -tx1 /dev/urandom | tr -d ' \n')
PLAPARAM_SERVER_TOKEN="${token}" "${server_exe}" --db "${db}" --listen 127.0.0.1:0 --seed-demo small \
  >"${work}/server.log" 2>&1 &
server_pid=$!
port=$(server_port "${work}/server.log" "${server_pid}")

# Page and tab of each sheet, by component name.
tabs=(
  "Geral tshCardapio" "Geral tshNDPCAL" "Geral tshSinSafra" "Geral tshGrupoOperador" "Geral tshMsgAviso"
  "Geral tshAvaliacaoVet"
  "Filial tshPlanejamento" "Filial tshSafra" "Filial tshRISL" "Filial tshDia" "Filial tshSemana" "Filial tshMes"
  "Filial tshImpoEfet" "Filial tshRequisicao" "Filial tshReqPrat" "Filial tshConfigPrato" "Filial tshDadosTransp"
  "Filial tshElCardapio" "Filial tshCalcConsPlan" "Filial tshProducaoDistribucao"
)
modules=(43 27 56 76)

failed=0
shoot() {
  local file=$1
  shift
  if ! PLAPARAM_TOKEN="${token}" QT_QPA_PLATFORM=offscreen "${host_exe}" --library "${module_lib}" \
      --server "127.0.0.1:${port}" --db "${db}" --screenshot "${file}" "$@" >/dev/null 2>"${work}/host.err"; then
    echo "screenshots: ${file} not written:" >&2
    cat "${work}/host.err" >&2
    failed=1
  fi
}
for module in "${modules[@]}"; do
  mkdir -p "${out}/${module}"
  for entry in "${tabs[@]}"; do
    read -r page tab <<<"${entry}"
    shoot "${out}/${module}/${page}-${tab}.png" --module "${module}" --page "${page}" --tab "${tab}"
  done
  shoot "${out}/${module}/PLA01901.png" --module "${module}" --form PLA01901
done
echo "screenshots: $(find "${out}" -name '*.png' | wc -l) pictures in ${out}"
exit "${failed}"

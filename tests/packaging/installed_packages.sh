#!/usr/bin/env bash
# Builds the packages from a built tree, unpacks both into a throwaway root
# (dpkg -x) and runs what they installed: the server on a fresh demo
# database up to its ready line, and the host's --screenshot against it.
#
#   installed_packages.sh BUILD_DIR INSTALL_PREFIX VERSION
set -euo pipefail
build_dir=$1 prefix=$2 version=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "${source_dir}/scripts/server-port.sh"

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "${server_pid}" ] && kill "${server_pid}" 2>/dev/null && wait "${server_pid}" 2>/dev/null
  rm -rf "${work}"
}
trap cleanup EXIT
fail() { echo "installed_packages: $*" >&2; exit 1; }

PLAPARAM_PACKAGE_BUILD_DIR="${build_dir}" bash "${source_dir}/scripts/package.sh" "${work}/debs" >/dev/null
root="${work}/root"
for name in plaparam-server plaparam-desktop; do
  deb=$(ls "${work}/debs/${name}_${version}"*.deb) || fail "${name} was not built"
  dpkg-deb -x "${deb}" "${root}"
done
server_deb=$(ls "${work}/debs/plaparam-server_"*.deb)
dpkg-deb -e "${server_deb}" "${work}/control"
for script in postinst prerm postrm; do
  [ -x "${work}/control/${script}" ] || fail "plaparam-server has no ${script}"
  sh -n "${work}/control/${script}" || fail "the ${script} of plaparam-server is not a valid script"
done
etc=$(grep -m1 'server.conf$' "${work}/control/conffiles") || fail "server.conf is not a conffile"
[ -f "${root}${etc}" ] || fail "${etc} is not in the package"
grep -q "^ExecStart=${prefix}/bin/plaparam-server --config ${etc}\$" "${root}${prefix}/lib/systemd/system/plaparam-server.service" ||
  fail "the service does not run the installed server on its config"
grep -q "^User=plaparam\$" "${root}${prefix}/lib/systemd/system/plaparam-server.service" || fail "the service runs as root"
[ -f "${root}${prefix}/share/applications/plaparam.desktop" ] || fail "no desktop entry"
[ -f "${root}${prefix}/share/icons/hicolor/scalable/apps/plaparam.svg" ] || fail "no icon"

server="${root}${prefix}/bin/plaparam-server"
host="${root}${prefix}/bin/plaparam-host"
# A server that knows --version names this build's version.
if "${server}" --version >"${work}/version" 2>/dev/null; then
  grep -q "${version}" "${work}/version" || fail "--version does not say ${version}: $(cat "${work}/version")"
fi

db="${work}/demo.sqlite"
"${server}" --db "${db}" --listen 127.0.0.1:0 --seed-demo small >"${work}/server.log" 2>&1 &
server_pid=$!
port=$(server_port "${work}/server.log" "${server_pid}") || fail "the installed server did not start"

# The host finds its module in the unpacked tree, not in the build tree.
env -u PLAPARAM_MODULE LD_DEBUG=files LD_DEBUG_OUTPUT="${work}/loaded" "${host}" --server "127.0.0.1:${port}" --db "${db}" --screenshot "${work}/tela.png" \
  2>"${work}/host.err" || fail "the installed host failed: $(cat "${work}/host.err")"
if grep -q "módulo" "${work}/host.err"; then fail "the installed host did not load its module: $(cat "${work}/host.err")"; fi
# The module each program loaded, as the dynamic loader tells it.
loaded_module() {
  grep -h 'libpla01900\.so .*generating link map' "${work}/$1".* | grep -o 'file=[^ ]*' | head -1
}
module=$(loaded_module loaded)
[[ "${module}" == "file=${root}/"* ]] || fail "the installed host loaded its module from elsewhere: ${module}"
[ "$(stat -c %s "${work}/tela.png")" -gt 10000 ] || fail "the screenshot is empty"
# plaparam-script, too, takes the module beside it.
env -u PLAPARAM_MODULE LD_DEBUG=files LD_DEBUG_OUTPUT="${work}/script-loaded" PLAPARAM_DATA_DIR="${work}/data" \
  "${root}${prefix}/bin/plaparam-script" "${source_dir}/tests/gui/tour.pps" >"${work}/script.log" 2>&1 ||
  fail "the installed plaparam-script failed: $(tail -5 "${work}/script.log")"
module=$(loaded_module script-loaded)
[[ "${module}" == "file=${root}/"* ]] || fail "the installed plaparam-script loaded its module from elsewhere: ${module}"
echo "installed_packages: server and host run from ${root}"

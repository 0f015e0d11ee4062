#!/usr/bin/env bash
# Sourced by the test command: starts a throwaway PostgreSQL cluster in a
# temporary folder, on a free port with its socket in /tmp, and exports
# PLAPARAM_TEST_PG for the tests. Without a cluster (none installed, or it
# does not start) PLAPARAM_TEST_PG stays unset and the PostgreSQL tests
# skip, saying why; in CI (CI=true) that is a failure instead: sourcing
# returns 1 and the tests would fail rather than skip.

pg_unavailable() {
  if [ "${CI:-}" = "true" ]; then
    echo "pg-throwaway: $1; CI needs the PostgreSQL tests to run" >&2
    return 1
  fi
  echo "pg-throwaway: $1; PostgreSQL tests will skip"
}

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1 || true)
if [ -z "${pg_bin}" ] || [ ! -x "${pg_bin}/initdb" ]; then
  pg_unavailable "no PostgreSQL server installed" && pg_status=0 || pg_status=$?
  return ${pg_status} 2>/dev/null || exit ${pg_status}
fi

pg_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])' 2>/dev/null || echo 55432)
pg_dir=$(mktemp -d /tmp/plaparam-pg.XXXXXX)
pg_user=$(id -un)
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  # initdb refuses to run as root: the cluster belongs to the postgres user.
  pg_user=postgres
  chown postgres "${pg_dir}"
  run_as=(runuser -u postgres --)
fi

if "${run_as[@]}" "${pg_bin}/initdb" -D "${pg_dir}/data" -U "${pg_user}" -A trust >"${pg_dir}/initdb.log" 2>&1 &&
   "${run_as[@]}" "${pg_bin}/pg_ctl" -D "${pg_dir}/data" -l "${pg_dir}/server.log" -w \
     -o "-p ${pg_port} -k /tmp -c listen_addresses=''" start >/dev/null 2>&1; then
  export PLAPARAM_TEST_PG="host=/tmp port=${pg_port} user=${pg_user} dbname=postgres"
  echo "pg-throwaway: PostgreSQL ready on port ${pg_port}"
  plaparam_pg_stop() { "${run_as[@]}" "${pg_bin}/pg_ctl" -D "${pg_dir}/data" -m fast stop >/dev/null 2>&1 || true; rm -rf "${pg_dir}"; }
  trap plaparam_pg_stop EXIT
else
  tail -n 20 "${pg_dir}/initdb.log" "${pg_dir}/server.log" 2>/dev/null >&2 || true
  pg_unavailable "could not start PostgreSQL (see ${pg_dir})"
fi

#!/usr/bin/env bash
# Builds the `bench` preset, runs every benchmark program and prints one
# table of the ratios and goals they report (see bench/README.md for the
# counters read), with the machine's core count and load average before and
# after, so that anyone can measure again.
#
#   bash scripts/bench.sh [--filter REGEX] [--repetitions N] [--only PROGRAM]...
#
# --filter        passed to every program as --benchmark_filter
# --repetitions   each case N times; the table shows the median of each
#                 counter (default 1)
# --only          run only the named programs (repeatable)
# PLAPARAM_BENCH_CPUS  a CPU list for taskset (e.g. "3-5"); unset: not pinned
# PLAPARAM_BENCH_DATA  where the benchmarks' databases are built once and
#                      kept (default build-bench/bench-data)
# PLAPARAM_BENCH_NO_PG=1  no PostgreSQL cluster for the programs that use one
set -euo pipefail
cd "$(dirname "$0")/.."

filter=""
repetitions=1
only=()
while [ $# -gt 0 ]; do
  case "$1" in
    --filter) filter=$2; shift 2 ;;
    --repetitions) repetitions=$2; shift 2 ;;
    --only) only+=("$2"); shift 2 ;;
    *) echo "bench.sh: unknown argument: $1" >&2; exit 2 ;;
  esac
done

build_dir=build-bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "${PLAPARAM_BUILD_JOBS:-6}" >/dev/null

data_dir=${PLAPARAM_BENCH_DATA:-${build_dir}/bench-data}
mkdir -p "${data_dir}"
data_dir=$(cd "${data_dir}" && pwd)
# Each program's databases, private to this checkout (other checkouts on
# the machine may be measuring at the same time).
export PLAPARAM_BENCH_DB=${PLAPARAM_BENCH_DB:-${data_dir}/large.db}
export PLAPARAM_RULES_BENCH_DB=${PLAPARAM_RULES_BENCH_DB:-${data_dir}/rules.db}
export PLAPARAM_RULES_BENCH_DEMO_DB=${PLAPARAM_RULES_BENCH_DEMO_DB:-${data_dir}/rules-demo.db}
export PLAPARAM_HISTORY_BENCH_DB=${PLAPARAM_HISTORY_BENCH_DB:-${data_dir}/history.db}
export PLAPARAM_HISTORY_BENCH_DEMO_DB=${PLAPARAM_HISTORY_BENCH_DEMO_DB:-${data_dir}/history-demo.db}
export PLAPARAM_COMPARE_BENCH_DB=${PLAPARAM_COMPARE_BENCH_DB:-${data_dir}/compare.db}

# A throwaway PostgreSQL cluster; each program gets a database of its own
# in it as PLAPARAM_BENCH_PG.
pg_admin=""
if [ "${PLAPARAM_BENCH_NO_PG:-}" != "1" ]; then
  # shellcheck source=scripts/pg-throwaway.sh
  source scripts/pg-throwaway.sh >&2 || true
  pg_admin=${PLAPARAM_TEST_PG:-}
fi
pg_database() {
  local name=$1
  [ -n "${pg_admin}" ] || return 0
  psql "${pg_admin}" -qAt -c "SELECT 1 FROM pg_database WHERE datname = '${name}'" | grep -q 1 ||
    psql "${pg_admin}" -q -c "CREATE DATABASE ${name}" >/dev/null
  echo "${pg_admin/dbname=postgres/dbname=${name}}"
}

pin=()
if [ -n "${PLAPARAM_BENCH_CPUS:-}" ]; then pin=(taskset -c "${PLAPARAM_BENCH_CPUS}"); fi

programs=$(find "${build_dir}/bench" -type f -perm -u+x -name '*bench' | sort)
results_dir=$(mktemp -d /tmp/plaparam-bench-results.XXXXXX)
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for program in ${programs}; do
  name=$(basename "${program}")
  if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qx "${name}"; then continue; fi
  echo "bench.sh: ${name}" >&2
  args=(--benchmark_out="${results_dir}/${name}.json" --benchmark_out_format=json
        --benchmark_repetitions="${repetitions}")
  if [ -n "${filter}" ]; then args+=(--benchmark_filter="${filter}"); fi
  if [ "${repetitions}" -gt 1 ]; then args+=(--benchmark_report_aggregates_only=true); fi
  PLAPARAM_BENCH_PG=$(pg_database "bench_${name//[^a-z0-9]/_}") \
    "${pin[@]}" "${program}" "${args[@]}" >"${results_dir}/${name}.out" 2>"${results_dir}/${name}.err" ||
    echo "bench.sh: ${name} failed (see ${results_dir}/${name}.err)" >&2
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo
echo "cores: $(nproc); load average before: ${load_before}; after: ${load_after}; pinned to: ${PLAPARAM_BENCH_CPUS:-no}"
# One row per ratio (`x_*`) and per counter with a goal (`le_*`, `ge_*`).
python3 - "${results_dir}"/*.json <<'TABLE'
import json, os, sys

rows, met, missed = [], 0, 0
for path in sys.argv[1:]:
    program = os.path.basename(path)[: -len(".json")]
    try:
        entries = json.load(open(path))["benchmarks"]
    except (OSError, ValueError, KeyError):
        rows.append((program, "-", "-", "no result", "", ""))
        continue
    medians = [e for e in entries if e.get("aggregate_name") == "median"]
    for e in medians or [e for e in entries if e.get("run_type", "iteration") == "iteration"]:
        case = e.get("run_name", e["name"])
        if e.get("error_occurred"):
            rows.append((program, case, "-", "error: " + e.get("error_message", ""), "", ""))
            continue
        numbers = {k: v for k, v in e.items() if isinstance(v, (int, float)) and not isinstance(v, bool)}
        measures = sorted({k for k in numbers if k.startswith("x_")} |
                          {k[3:] for k in numbers if k[:3] in ("le_", "ge_") and k[3:] in numbers})
        for m in measures:
            value, goal, state = numbers[m], "", ""
            for sign, key in (("<=", "le_" + m), (">=", "ge_" + m)):
                if key in numbers:
                    ok = value <= numbers[key] if sign == "<=" else value >= numbers[key]
                    goal, state = "%s %.4g" % (sign, numbers[key]), "met" if ok else "NOT MET"
                    met, missed = met + ok, missed + (not ok)
            rows.append((program, case, m, "%.3f" % value, goal, state))

head = ("program", "case", "measure", "value", "goal", "")
widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
for r in [head] + rows:
    print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())
print("goals met: %d of %d" % (met, met + missed))
TABLE
echo "(full outputs in ${results_dir})"

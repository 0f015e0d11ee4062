# Sourced by the scripts that start plaparam-server on port 0.
#   server_port LOG PID
# Waits for the server's ready line in LOG and prints the port it took.
# Returns 1, with the log on standard error, when the server stops first or
# has not answered within a minute.
server_port() {
  local log=$1 pid=$2 port
  for _ in $(seq 1 600); do
    port=$(sed -n 's|.*pronto em http://127\.0\.0\.1:\([0-9][0-9]*\)/rpc.*|\1|p;T;q' "${log}")
    if [ -n "${port}" ]; then
      echo "${port}"
      return 0
    fi
    if ! kill -0 "${pid}" 2>/dev/null; then
      echo "plaparam-server stopped; its log:" >&2
      cat "${log}" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "plaparam-server did not answer; its log:" >&2
  cat "${log}" >&2
  return 1
}

#pragma once
// The tools of the process-level fault tests: plaparam-server as a real
// process (started on a database, its port read from the line it prints once
// ready, its error output kept in a file, killed with SIGKILL), a company
// whose branch 0001 is the default branch of all others, and the save of
// that branch's daily message.
#include <sys/types.h>

#include <string>
#include <vector>

#include "core/packet.h"
#include "core/variant.h"
#include "net/transport.h"

namespace pp::server::test {

class ServerProcess {
 public:
  // Starts the server (waitReady() tells when it is ready): several may be
  // started first and waited for afterwards, to start together.
  explicit ServerProcess(const std::string& db, const std::vector<std::string>& extra = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Waits (at most a minute) until the server is ready or has exited;
  // answers its port, 0 when it did not become ready.
  int waitReady();
  void kill9();
  int port() const { return port_; }
  // Everything the server wrote to its error output so far.
  std::string errors() const;
  // A new HTTP client of this server.
  std::unique_ptr<net::Transport> client() const;

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = 0;
  std::string errorsFile_;
};

// One JSON-RPC call; throws with the server's message when it fails.
Variant rpc(net::Transport& t, const std::string& method, const VariantArray& args);

// Migrates and seeds the database with `branches` branches, 0001 the
// default branch of every other one for PARAMPLANEJA (none rescinded).
void seedOneDefaultBranch(const std::string& db, int branches);

// A delta of branch 0001's record (as the server answers it now) that sets
// its daily message; `old` receives the message it held.
PacketPtr messageChange(net::Transport& t, const std::string& message, std::string* old = nullptr);

// SetParamPlaneja of that delta: {save error, copy failure}.
std::pair<std::string, std::string> save(net::Transport& t, const PacketPtr& delta);

// The first column of the first row, as text ("" when there is no row).
std::string scalar(const std::string& db, const std::string& sql);

// The daily message of 0001 and how many branches besides it hold another
// one, and the copies owed: "message/stale/owed" ("x/0/0" when all is well).
std::string copyState(const std::string& db);

// The target of the cluster PLAPARAM_TEST_PG names; empty when the tests
// run without PostgreSQL (then a PostgreSQL fault test skips, except under
// CI=true, where it fails).
std::string postgresCluster();

}  // namespace pp::server::test

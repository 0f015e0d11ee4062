/*
 * Opens a database, brings its schema up to date on one leased connection, and answers requests
 * for an in-process name until the server object is destroyed.
 */
#include "embedded.h"

#include "migrations.h"
#include "net/transport.h"
#include "registry.h"

namespace pp::server {

std::shared_ptr<ConnectionPool> openDatabase(const std::string& target, int connections) {
  auto pool = std::make_shared<ConnectionPool>(target, connections);
  auto lease = pool->acquire();
  migrate(*lease);
  runRepairTasks(*lease);
  return pool;
}

EmbeddedServer::EmbeddedServer(const std::string& database, std::string name, int connections)
    : name_(std::move(name)),
      pool_(openDatabase(database, connections)),
      service_(std::make_unique<RpcService>(pool_)) {
  net::bindInProcess(name_, [service = service_.get()](std::string_view body) { return service->handle(body); });
}

// The bound handler holds a bare pointer to the service, so the name goes before the members do.
EmbeddedServer::~EmbeddedServer() { net::unbindInProcess(name_); }

std::string EmbeddedServer::host() const { return std::string(net::kInProcessPrefix) + name_; }

}  // namespace pp::server

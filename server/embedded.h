#pragma once
// The server objects in this process: the single-user embedded default and
// the tests. A TNetConnection whose host is "inproc:NAME" reaches them
// through the same JSON-RPC messages as over HTTP.
#include <memory>
#include <string>

#include "connection_pool.h"
#include "rpc_service.h"

namespace pp::server {

// Opens the database (SQLite file or PostgreSQL connection string) and
// brings its schema up to date.
std::shared_ptr<ConnectionPool> openDatabase(const std::string& target, int connections);

class EmbeddedServer {
 public:
  explicit EmbeddedServer(const std::string& database, std::string name = "default", int connections = 2);
  ~EmbeddedServer();
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  RpcService& service() { return *service_; }
  ConnectionPool& pool() { return *pool_; }
  // The host a TNetConnection names to reach this server.
  std::string host() const;

 private:
  std::string name_;
  std::shared_ptr<ConnectionPool> pool_;
  std::unique_ptr<RpcService> service_;
};

}  // namespace pp::server

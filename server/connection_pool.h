#pragma once
// A few database connections shared by the server's worker threads; each
// call leases one for its whole run, so a transaction never spans two calls.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "db/connection.h"

namespace pp::server {

class ConnectionPool {
 public:
  ConnectionPool(std::string target, int size);

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<db::Connection> c) : pool_(&pool), c_(std::move(c)) {}
    Lease(Lease&& o) noexcept = default;
    ~Lease();
    db::Connection& operator*() const { return *c_; }
    db::Connection* operator->() const { return c_.get(); }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<db::Connection> c_;
  };

  // Waits for a free connection; opens a new one while fewer than `size` exist.
  Lease acquire();
  const std::string& target() const { return target_; }

  struct Usage {
    int inUse, size;
    unsigned long long waits;  // leases that had to wait for a connection, since the start
  };
  Usage usage();

  // From now on every statement on these connections fails before it runs
  // (a rollback excepted), so a call still running rolls back instead of
  // committing: for a server that is stopping.
  void cancel() { cancelled_ = true; }

 private:
  void release(std::unique_ptr<db::Connection> c);
  std::unique_ptr<db::Connection> open();

  std::string target_;
  int size_;
  int open_ = 0;
  unsigned long long waits_ = 0;
  std::vector<std::unique_ptr<db::Connection>> idle_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::atomic<bool> cancelled_ = false;
};

}  // namespace pp::server

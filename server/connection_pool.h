#pragma once
// A few database connections shared by the server's worker threads; each
// call leases one for its whole run, so a transaction never spans two calls.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "db/connection.h"

namespace pp::server {

class ConnectionPool {
 public:
  using Clock = std::chrono::steady_clock;
  // A connection idle longer than this is asked whether the database still
  // holds it before it is lent; one used more recently is lent at once.
  static constexpr std::chrono::seconds kCheckedAfterIdle{5};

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
  struct Idle {
    std::unique_ptr<db::Connection> c;
    Clock::time_point since;
  };
  void release(std::unique_ptr<db::Connection> c);
  std::unique_ptr<db::Connection> open();
  std::unique_ptr<db::Connection> takeIdle(std::unique_lock<std::mutex>& lock);

  std::string target_;
  int size_;
  int open_ = 0;
  unsigned long long waits_ = 0;
  std::vector<Idle> idle_;  // the most recently used last
  std::mutex mutex_;
  std::condition_variable freed_;
  std::atomic<bool> cancelled_ = false;
};

}  // namespace pp::server

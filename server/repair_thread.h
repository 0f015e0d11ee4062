#pragma once
// Runs the repair tasks (registry.h) in the background while a server runs,
// so that work a database failure left owed (a copy to the dependents of a
// default branch) is done without waiting for the next start: every
// `interval`, and every `retry` while the database cannot be reached or a
// task is left with work, so that it comes soon after the database is back.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "connection_pool.h"

namespace pp::server {

class RepairThread {
 public:
  explicit RepairThread(std::shared_ptr<ConnectionPool> pool,
                        std::chrono::milliseconds interval = std::chrono::seconds(5),
                        std::chrono::milliseconds retry = std::chrono::seconds(1));
  ~RepairThread();  // stops the thread, after the round in progress
  RepairThread(const RepairThread&) = delete;
  RepairThread& operator=(const RepairThread&) = delete;

 private:
  void run();

  std::shared_ptr<ConnectionPool> pool_;
  std::chrono::milliseconds interval_, retry_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace pp::server

/*
 * Runs the repair tasks on one background thread, which sleeps on a condition variable between
 * rounds and borrows a pooled connection for each.
 */
#include "repair_thread.h"

#include <iostream>

#include "registry.h"

namespace pp::server {

RepairThread::RepairThread(std::shared_ptr<ConnectionPool> pool, std::chrono::milliseconds interval,
                           std::chrono::milliseconds retry)
    : pool_(std::move(pool)), interval_(interval), retry_(retry), thread_([this] { run(); }) {}

RepairThread::~RepairThread() {
  {
    // Setting the flag under the mutex keeps it from changing between the thread's test and its
    // sleep, which would lose the wake-up.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void RepairThread::run() {
  std::chrono::milliseconds wait = interval_;
  bool reported = false;  // one log line per outage, not one per retry
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, wait, [&] { return stopping_; })) {
    // Released during the round, so the destructor can set the flag while the tasks run.
    lock.unlock();
    bool done = false;
    try {
      auto lease = pool_->acquire();
      done = runRepairTasks(*lease);
      reported = false;
    } catch (const std::exception& e) {
      if (!reported) std::cerr << "plaparam-server: reparo em segundo plano: " << e.what() << std::endl;
      reported = true;
    }
    wait = done ? interval_ : retry_;
    lock.lock();
  }
}

}  // namespace pp::server

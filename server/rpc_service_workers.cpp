#include "rpc_service_workers.h"

namespace pp::server {

CallWorkers::CallWorkers(unsigned readers, unsigned savers) {
  for (unsigned i = 0; i < std::max(1u, readers); ++i) reads_.threads.emplace_back([this] { work(reads_); });
  for (unsigned i = 0; i < std::max(1u, savers); ++i) saves_.threads.emplace_back([this] { work(saves_); });
}

void CallWorkers::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  for (Queue* q : {&reads_, &saves_}) {
    q->queued.notify_all();
    for (std::thread& t : q->threads)
      if (t.joinable()) t.join();
  }
}

void CallWorkers::submit(Lane lane, Job job) {
  Queue& q = lane == Lane::Saves ? saves_ : reads_;
  bool queued = false;
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      q.jobs.push_back(std::move(job));
      ++pending_;
      queued = true;
    }
  }
  if (!queued) return job();
  q.queued.notify_one();
}

bool CallWorkers::waitIdle(std::chrono::steady_clock::duration limit) {
  std::unique_lock lock(mutex_);
  return finished_.wait_for(lock, limit, [this] { return pending_ == 0; });
}

// A job handed on to the other lane by a running one is counted before the
// running one ends, so the count never passes through zero in between.
void CallWorkers::work(Queue& q) {
  std::unique_lock lock(mutex_);
  for (;;) {
    q.queued.wait(lock, [&] { return stopping_ || !q.jobs.empty(); });
    if (q.jobs.empty()) return;
    Job job = std::move(q.jobs.front());
    q.jobs.pop_front();
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
    if (--pending_ == 0) finished_.notify_all();
  }
}

}  // namespace pp::server

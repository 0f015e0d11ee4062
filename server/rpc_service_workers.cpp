#include "rpc_service_workers.h"

namespace pp::server {

CallWorkers::CallWorkers(unsigned readers, unsigned savers) {
  reads_.limit = std::max(1u, readers);
  saves_.limit = std::max(1u, savers);
}

void CallWorkers::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // No thread is added once stopping: the lists stay as they are.
  for (Queue* q : {&reads_, &saves_}) {
    q->queued.notify_all();
    for (std::thread& t : q->threads)
      if (t.joinable()) t.join();
  }
}

void CallWorkers::submit(Lane lane, Job job) {
  Queue& q = lane == Lane::Saves ? saves_ : reads_;
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      q.jobs.push_back(std::move(job));
      ++pending_;
      // Each thread waiting takes one job: one more job than those is one
      // that would wait behind a running call.
      if (q.jobs.size() > q.idle && q.threads.size() < q.limit) q.threads.emplace_back([this, &q] { work(q); });
      q.queued.notify_one();
      return;
    }
  }
  job();
}

bool CallWorkers::waitIdle(std::chrono::steady_clock::duration limit) {
  std::unique_lock lock(mutex_);
  return finished_.wait_for(lock, limit, [this] { return pending_ == 0; });
}

unsigned CallWorkers::threads(Lane lane) {
  std::lock_guard lock(mutex_);
  return static_cast<unsigned>((lane == Lane::Saves ? saves_ : reads_).threads.size());
}

// A job handed on to the other lane by a running one is counted before the
// running one ends, so the count never passes through zero in between.
void CallWorkers::work(Queue& q) {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++q.idle;
    q.queued.wait(lock, [&] { return stopping_ || !q.jobs.empty(); });
    --q.idle;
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

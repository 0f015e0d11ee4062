#pragma once
// The threads that run calls, in two lanes: saves in one, everything else in
// the other. A save waiting for the database's write lock (held by another
// program, or by another save) ties up a save worker only, so reads are
// still answered meanwhile.
//
// A lane starts with one thread and adds one whenever a call would wait
// while no thread is free, up to its limit: a long call (a list of
// thousands of rows) holds up no call behind it while the limit is not
// reached, and a server with few clients keeps few threads.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pp::server {

class CallWorkers {
 public:
  enum class Lane { Reads, Saves };
  using Job = std::function<void()>;

  // The most threads of each lane (at least one).
  CallWorkers(unsigned readers, unsigned savers);
  ~CallWorkers() { stop(); }
  CallWorkers(const CallWorkers&) = delete;
  CallWorkers& operator=(const CallWorkers&) = delete;

  // A job submitted once the workers are stopping runs at once, in the
  // caller's thread: every call submitted ends, and answers.
  void submit(Lane lane, Job job);
  // Finishes the jobs queued and ends the threads.
  void stop();
  // Waits until every job submitted has finished; false when time ran out.
  bool waitIdle(std::chrono::steady_clock::duration limit);
  // The threads each lane has started so far.
  unsigned threads(Lane lane);

 private:
  struct Queue {
    std::deque<Job> jobs;
    std::condition_variable queued;
    std::vector<std::thread> threads;
    unsigned limit = 1;
    unsigned idle = 0;  // threads waiting for a job
  };
  void work(Queue& q);

  std::mutex mutex_;
  std::condition_variable finished_;
  Queue reads_, saves_;
  unsigned pending_ = 0;  // queued or running
  bool stopping_ = false;
};

}  // namespace pp::server

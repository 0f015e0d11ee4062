#pragma once
// The server's open connections: which of them are served (the cap, and
// each client address's share of it), where each one stands in its request,
// and the deadlines that drop a client too slow to finish one. A client that
// sends a byte now and then, or nothing at all, keeps no connection longer
// than the deadline of the phase it is in.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>

namespace pp::server {

struct ConnectionLimits {
  unsigned maxConnections;
  unsigned maxConnectionsPerAddress;
  unsigned headSeconds;     // from the connection's start or its last answer to the end of the next head
  unsigned requestSeconds;  // from the start of a head to the end of its body; also to send an answer
};

class ConnectionTable {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Phase { Head, Body, Running, Answering };

  struct Entry {
    int fd = -1;
    std::string address;
    bool served = false;  // within the cap and its address's share; otherwise it is refused
    Phase phase = Phase::Head;
    Clock::time_point since = Clock::now();
    Clock::time_point requestStart = since;
  };

  explicit ConnectionTable(ConnectionLimits limits);
  ~ConnectionTable();
  ConnectionTable(const ConnectionTable&) = delete;
  ConnectionTable& operator=(const ConnectionTable&) = delete;

  Entry* opened(int fd, std::string address);
  void closed(Entry* e);
  void enter(Entry* e, Phase p);
  unsigned open();
  // Waits until no connection is running a call or sending its answer.
  bool waitAnswersSent(Clock::duration limit);

 private:
  void dropLate();

  ConnectionLimits limits_;
  std::mutex mutex_;
  std::condition_variable changed_;  // a phase changed or a connection closed, for waitAnswersSent
  std::condition_variable stopped_;  // for the reaper
  unsigned waiting_ = 0;             // in waitAnswersSent
  std::set<Entry*> entries_;
  unsigned served_ = 0;
  std::unordered_map<std::string, unsigned> servedByAddress_;
  bool stopping_ = false;
  std::thread reaper_;
};

}  // namespace pp::server

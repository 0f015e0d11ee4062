#include "http_server_connections.h"

#include <sys/socket.h>

namespace pp::server {

ConnectionTable::ConnectionTable(ConnectionLimits limits) : limits_(limits) {
  reaper_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    while (!stopped_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; })) dropLate();
  });
}

ConnectionTable::~ConnectionTable() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  reaper_.join();
}

ConnectionTable::Entry* ConnectionTable::opened(int fd, std::string address) {
  auto* e = new Entry;
  e->fd = fd;
  std::lock_guard lock(mutex_);
  unsigned& ofAddress = servedByAddress_[address];
  e->served = served_ < limits_.maxConnections && ofAddress < limits_.maxConnectionsPerAddress;
  if (e->served) {
    ++served_;
    ++ofAddress;
  }
  e->address = std::move(address);
  entries_.insert(e);
  return e;
}

void ConnectionTable::closed(Entry* e) {
  if (!e) return;
  bool waited = false;
  {
    std::lock_guard lock(mutex_);
    waited = waiting_ > 0;
    entries_.erase(e);
    if (e->served) {
      --served_;
      if (--servedByAddress_[e->address] == 0) servedByAddress_.erase(e->address);
    } else if (servedByAddress_[e->address] == 0) {
      servedByAddress_.erase(e->address);
    }
  }
  if (waited) changed_.notify_all();
  delete e;
}

unsigned ConnectionTable::open() {
  std::lock_guard lock(mutex_);
  return static_cast<unsigned>(entries_.size());
}

// Every request passes here four times: the one who waits for the answers
// to be sent is told, and no one else.
void ConnectionTable::enter(Entry* e, Phase p) {
  bool waited = false;
  {
    std::lock_guard lock(mutex_);
    waited = waiting_ > 0;
    const auto now = Clock::now();
    // A body belongs to the request whose head started the clock.
    if (p == Phase::Body) e->requestStart = e->since;
    e->phase = p;
    e->since = now;
  }
  if (waited) changed_.notify_all();
}

bool ConnectionTable::waitAnswersSent(Clock::duration limit) {
  std::unique_lock lock(mutex_);
  ++waiting_;
  const bool sent = changed_.wait_for(lock, limit, [this] {
    for (const Entry* e : entries_)
      if (e->phase == Phase::Running || e->phase == Phase::Answering) return false;
    return true;
  });
  --waiting_;
  return sent;
}

// Shutting the socket down makes the HTTP library see the connection end
// and close it; the entry stays until it reports the close (the descriptor
// is still ours until then).
void ConnectionTable::dropLate() {
  const auto now = Clock::now();
  const auto after = [&](Clock::time_point from, unsigned seconds) {
    return now - from > std::chrono::seconds(seconds);
  };
  for (const Entry* e : entries_) {
    const bool late = (e->phase == Phase::Head && after(e->since, limits_.headSeconds)) ||
                      (e->phase == Phase::Body && after(e->requestStart, limits_.requestSeconds)) ||
                      (e->phase == Phase::Answering && after(e->since, limits_.requestSeconds));
    if (late) shutdown(e->fd, SHUT_RDWR);
  }
}

}  // namespace pp::server

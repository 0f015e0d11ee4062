#include "connection_pool.h"

#include "core/errors.h"

namespace pp::server {

ConnectionPool::ConnectionPool(std::string target, int size) : target_(std::move(target)), size_(size < 1 ? 1 : size) {}

ConnectionPool::Lease::~Lease() {
  if (c_) pool_->release(std::move(c_));
}

ConnectionPool::Lease ConnectionPool::acquire() {
  std::unique_lock lock(mutex_);
  const auto available = [&] { return !idle_.empty() || open_ < size_; };
  if (!available()) {
    ++waits_;
    freed_.wait(lock, available);
  }
  while (!idle_.empty())
    if (auto c = takeIdle(lock)) return Lease(*this, std::move(c));
  ++open_;
  lock.unlock();
  try {
    return Lease(*this, open());
  } catch (...) {
    lock.lock();
    --open_;
    freed_.notify_one();
    throw;
  }
}

// The connection used last, which is the likeliest to be alive and in the
// database's caches; none when it was found dropped (then it is let go).
std::unique_ptr<db::Connection> ConnectionPool::takeIdle(std::unique_lock<std::mutex>& lock) {
  Idle idle = std::move(idle_.back());
  idle_.pop_back();
  if (Clock::now() - idle.since < kCheckedAfterIdle) return std::move(idle.c);
  lock.unlock();
  const bool alive = idle.c->isAlive();
  lock.lock();
  if (alive) return std::move(idle.c);
  --open_;
  return nullptr;
}

ConnectionPool::Usage ConnectionPool::usage() {
  std::lock_guard lock(mutex_);
  return {open_ - static_cast<int>(idle_.size()), size_, waits_};
}

std::unique_ptr<db::Connection> ConnectionPool::open() {
  auto c = db::Connection::open(target_);
  c->setStatementObserver([this](const std::string& sql, const db::Params&) {
    if (cancelled_ && sql != "ROLLBACK")
      throw Error("O servidor de aplicação está sendo encerrado; a operação não foi concluída. Tente novamente.");
  });
  return c;
}

void ConnectionPool::release(std::unique_ptr<db::Connection> c) {
  std::lock_guard lock(mutex_);
  // A connection left inside a transaction by a failure, or found dropped by
  // the database server, is not reused; the next call opens a new one. A
  // dropped one means the database may have restarted: the idle ones are
  // asked before they are lent again.
  if (c->inTransaction() || !c->isOpen()) {
    --open_;
    if (!c->inTransaction())
      for (Idle& i : idle_) i.since = Clock::time_point{};
  } else {
    idle_.push_back({std::move(c), Clock::now()});
  }
  freed_.notify_one();
}

}  // namespace pp::server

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
  if (!idle_.empty()) {
    auto c = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(c));
  }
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
  // A connection left inside a transaction by a failure, or dropped by the
  // database server, is not reused; the next call opens a new one.
  if (c->inTransaction() || !c->isAlive()) {
    --open_;
  } else {
    idle_.push_back(std::move(c));
  }
  freed_.notify_one();
}

}  // namespace pp::server

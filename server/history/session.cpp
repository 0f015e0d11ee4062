/*
 * Keeps one call session per thread; a scope swaps its own in and restores the previous, so they
 * nest.
 */
#include "session.h"

#include <utility>

namespace pp::server::history {
namespace {
thread_local CallSession current;
}  // namespace

const CallSession& currentSession() { return current; }

SessionScope::SessionScope(CallSession s) : previous_(std::exchange(current, std::move(s))) {}
SessionScope::~SessionScope() { current = std::move(previous_); }

}  // namespace pp::server::history

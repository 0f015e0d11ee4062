#pragma once
// How long the history is kept (a setting; by default everything) and the
// purge of the batches older than a date, itself recorded as a batch.
#include <cstdint>
#include <optional>

#include "core/datetime.h"
#include "db/connection.h"

namespace pp::server::history {

inline constexpr std::int64_t kMaxRetentionDays = 365 * 100;

std::optional<std::int64_t> retentionDays(db::Connection& c);
void setRetentionDays(db::Connection& c, std::optional<std::int64_t> days);

// The moment before which the retention lets batches go; none when
// everything is kept.
std::optional<DateTime> retentionLimit(db::Connection& c);

// Removes, in one transaction, the batches stamped before `before` and their
// changes; answers how many batches went.
std::int64_t purgeBefore(db::Connection& c, DateTime before);

}  // namespace pp::server::history

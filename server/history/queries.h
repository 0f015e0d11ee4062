#pragma once
// What the history answers: batches by filter, newest first, a page at a
// time; the changes of one batch; the history of one field of one branch;
// and a branch's parameters as they were at a moment, computed in the
// database from the current rows and the changes recorded after it.
#include <cstdint>
#include <optional>
#include <string>

#include "core/packet.h"
#include "db/connection.h"

namespace pp::server::history {

inline constexpr std::int64_t kMaxPageSize = 500;

struct Page {
  std::int64_t number = 1;  // from 1
  std::int64_t size = 100;  // 1 to kMaxPageSize
};

struct BatchFilter {
  std::string branch;        // the batch's branch or a branch it changed
  std::string tableOrGroup;  // a recorded table or a parameter group of the export
  std::string operatorCode;
  std::optional<DateTime> from, to;  // inclusive
};

// Each throws pp::Error with the text for the user on a bad filter or page.
PacketPtr batches(db::Connection& c, const BatchFilter& f, const Page& p);
PacketPtr changesOf(db::Connection& c, std::int64_t batch, const Page& p);
PacketPtr fieldHistory(db::Connection& c, const std::string& branch, const std::string& table,
                       const std::string& column, const Page& p);
PacketPtr asOf(db::Connection& c, const std::string& branch, DateTime moment);

// Refuses an unknown batch.
void requireBatch(db::Connection& c, std::int64_t batch);

}  // namespace pp::server::history

#pragma once
// A batch of the history: opened inside a write's transaction before it
// writes, finished before it commits (a failed write rolls it back with
// everything else). Every change the triggers see while it
// is open is recorded under it; a batch that changed nothing is removed.
//
//   db::Connection::Transaction tx(c);
//   history::Batch batch(c, branch);
//   ...writes...
//   batch.finish();
//   tx.commit();
#include <cstdint>
#include <string>
#include <utility>

#include "core/packet.h"
#include "db/connection.h"

namespace pp::server::history {

struct BatchOrigin {
  BatchOrigin(std::string b = {}, std::int64_t c = 0, std::int64_t u = 0, std::string m = {}, std::string n = {})
      : branch(std::move(b)), cause(c), undoes(u), method(std::move(m)), note(std::move(n)) {}

  std::string branch;       // the branch the write is of (empty when none)
  std::int64_t cause = 0;   // the batch whose save this copy completes
  std::int64_t undoes = 0;  // the batch this one undoes
  std::string method;       // instead of the call's method (work of no call)
  std::string note;         // what the batch did, when its changes do not say it
};

class Batch {
 public:
  Batch(db::Connection& c, BatchOrigin origin);
  explicit Batch(db::Connection& c, const std::string& branch = {}) : Batch(c, BatchOrigin{branch}) {}
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  std::int64_t id() const { return id_; }
  // Stops recording; answers whether anything was recorded (a batch without
  // changes and without a note is removed).
  bool finish();

 private:
  db::Connection& c_;
  std::int64_t id_ = 0;
  bool keep_ = false;
  bool open_ = true;
};

// The batch open on this connection, while the history records (0: none).
std::int64_t recordingBatch(const db::Connection& c);
// The batch the triggers of this connection record under; 0 holds them off.
void setTriggerBatch(db::Connection& c, std::int64_t batch);

// Whether set-based writes record themselves: the history's benchmark
// measures the same writes with and without the history
// (switchHistoryTriggers).
void setRecording(bool on);

// The branch a delta is of: the CDFILIAL of its first change that has one.
std::string branchOfDelta(const DataPacket& delta);

// The time a batch is stamped with: the server's civil time.
DateTime now();

}  // namespace pp::server::history

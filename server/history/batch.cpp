/*
 * Opens and closes history batches and tells the rest of the server which one is current. The
 * constructor inserts the HISTLOTE row, then names its id in two places: in the database for the
 * triggers, and in a per-thread list for recordingBatch(). finish() withdraws both, counts what
 * was recorded and deletes the row if nothing keeps it. All of it runs on the caller's connection
 * and needs the caller's transaction around it.
 */
#include "batch.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <vector>

#include "session.h"

namespace pp::server::history {
namespace {

// Empty text becomes null and malformed UTF-8 a lone "?", because PostgreSQL refuses malformed
// text.
Variant textOrNull(const std::string& text, std::size_t width) {
  if (text.empty()) return Variant();
  return Variant(utf8Valid(text) ? utf8Truncate(text, width) : std::string("?"));
}

Variant idOrNull(std::int64_t id) { return id ? Variant(id) : Variant(); }

// The batches open on this thread's connections, the latest last: a write
// finds its batch without asking the database.
thread_local std::vector<std::pair<const db::Connection*, std::int64_t>> openBatches;

std::atomic<bool> recordingOn{true};

}  // namespace

// The list is per thread, so a batch opened on another thread is not found, even for the same
// connection. The search runs from the end, so the latest batch opened on c wins.
std::int64_t recordingBatch(const db::Connection& c) {
  if (!recordingOn.load(std::memory_order_relaxed)) return 0;
  for (auto it = openBatches.rbegin(); it != openBatches.rend(); ++it)
    if (it->first == &c) return it->second;
  return 0;
}

void setRecording(bool on) { recordingOn = on; }

void setTriggerBatch(db::Connection& c, std::int64_t batch) {
  if (c.dialect() == db::Dialect::PostgreSQL) {
    // The last argument, true, ties the setting to the current transaction: it lapses at commit or
    // rollback. Batch 0 is written as empty text.
    c.query("SELECT set_config('plaparam.lote', :L, true) AS X", {{"L", batch ? std::to_string(batch) : ""}});
    return;
  }
  // Emptied first, so that the table holds the current batch's row or none.
  c.execute("DELETE FROM HISTATUAL");
  if (batch) c.execute("INSERT INTO HISTATUAL (IDLOTE) VALUES (:L)", {{"L", batch}});
}

DateTime now() {
  const auto t = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  return DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             local.tm_sec, static_cast<int>(ms));
}

Batch::Batch(db::Connection& c, BatchOrigin origin) : c_(c), keep_(!origin.note.empty()) {
  const CallSession& s = currentSession();
  const std::string method = origin.method.empty() ? s.method : origin.method;
  const db::ResultSet rs = c.query(
      "INSERT INTO HISTLOTE (DTLOTE, CDOPERADOR, NMMODULO, NMMETODO, CDFILIAL, NMABA, IDLOTECAUSA, IDLOTEDESFEITO, "
      "DSLOTE) VALUES (:DT, :OP, :MOD, :MET, :FIL, :ABA, :CAUSA, :DESF, :DS) RETURNING IDLOTE",
      {{"DT", now()},
       {"OP", textOrNull(s.operatorCode, 10)},
       {"MOD", textOrNull(s.module, 40)},
       {"MET", Variant(method.empty() ? std::string("?") : utf8Truncate(method, 100))},
       {"FIL", textOrNull(origin.branch, 4)},
       {"ABA", textOrNull(s.tab, 60)},
       {"CAUSA", idOrNull(origin.cause)},
       {"DESF", idOrNull(origin.undoes)},
       {"DS", textOrNull(origin.note, 200)}});
  const Variant& v = rs.rows.at(0).at(0);
  id_ = v.isText() ? std::stoll(v.asText()) : v.asInt();
  setTriggerBatch(c, id_);
  openBatches.emplace_back(&c, id_);
}

// Without finish() only the thread's list is corrected, lest a later connection at the same
// address seem to have an open batch; the rows are left to the rollback.
Batch::~Batch() {
  if (open_) std::erase(openBatches, std::pair<const db::Connection*, std::int64_t>(&c_, id_));
}

bool Batch::finish() {
  if (!open_) return keep_;
  open_ = false;
  std::erase(openBatches, std::pair<const db::Connection*, std::int64_t>(&c_, id_));
  setTriggerBatch(c_, 0);
  // Counted once, so that a page of batches does not count the changes of
  // an export to every branch each time it is shown.
  c_.execute(
      "UPDATE HISTLOTE SET QTALTERACOES = (SELECT COUNT(*) FROM HISTALTER A WHERE A.IDLOTE = :L), QTFILIAIS = "
      "(SELECT COUNT(DISTINCT NULLIF(A.CDFILIAL, '')) FROM HISTALTER A WHERE A.IDLOTE = :L) WHERE IDLOTE = :L",
      {{"L", id_}});
  if (!keep_)
    keep_ = !c_.query("SELECT 1 AS X FROM HISTLOTE WHERE IDLOTE = :L AND QTALTERACOES > 0", {{"L", id_}}).empty();
  if (!keep_) c_.execute("DELETE FROM HISTLOTE WHERE IDLOTE = :L", {{"L", id_}});
  return keep_;
}

// Within a change the current row is asked before the original, so with 0012 now and 0007 before,
// the answer is 0012. A row that is too short, or whose value is null or empty, passes the turn
// on.
std::string branchOfDelta(const DataPacket& delta) {
  const int key = delta.fieldIndex("CDFILIAL");
  if (key < 0) return {};
  const auto at = static_cast<std::size_t>(key);
  for (const Change& ch : delta.changes)
    for (const Row* r : {&ch.current, &ch.original})
      if (at < r->size() && !(*r)[at].isNull() && !(*r)[at].toString().empty()) return (*r)[at].toString();
  return {};
}

}  // namespace pp::server::history

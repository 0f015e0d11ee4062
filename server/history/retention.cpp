/*
 * Keeps the retention in one HISTCONFIG row, turns it into a cut-off moment and, apart from that
 * setting, purges the batches before a date its caller passes.
 */
#include "retention.h"

#include <cstdio>

#include "batch.h"
#include "core/errors.h"

namespace pp::server::history {

std::optional<std::int64_t> retentionDays(db::Connection& c) {
  const db::ResultSet rs = c.query("SELECT QTDIASRETENCAO FROM HISTCONFIG WHERE CDCONFIG = 1");
  if (rs.empty() || rs.rows[0][0].isNull()) return std::nullopt;
  const Variant& v = rs.rows[0][0];
  return v.isText() ? std::stoll(v.asText()) : v.asInt();
}

void setRetentionDays(db::Connection& c, std::optional<std::int64_t> days) {
  // Zero is refused; no value is stored as NULL, which reads back as no limit.
  if (days && (*days < 1 || *days > kMaxRetentionDays))
    throw Error("A retenção do histórico deve ser de 1 a " + std::to_string(kMaxRetentionDays) + " dias.");
  c.execute("UPDATE HISTCONFIG SET QTDIASRETENCAO = :D WHERE CDCONFIG = 1", {{"D", days ? Variant(*days) : Variant()}});
}

std::optional<DateTime> retentionLimit(db::Connection& c) {
  const std::optional<std::int64_t> days = retentionDays(c);
  if (!days) return std::nullopt;
  // Counted back from this moment, not from midnight: one day is 86,400,000 ms.
  return DateTime{now().ms - *days * 24 * 60 * 60 * 1000};
}

std::int64_t purgeBefore(db::Connection& c, DateTime before) {
  db::Connection::Transaction tx(c);
  const db::Params p{{"ANTES", before}};
  // Changes go first: they are found through their batches, which the next statement deletes.
  c.execute("DELETE FROM HISTALTER WHERE IDLOTE IN (SELECT IDLOTE FROM HISTLOTE WHERE DTLOTE < :ANTES)", p);
  const std::int64_t removed = c.execute("DELETE FROM HISTLOTE WHERE DTLOTE < :ANTES", p);
  int y, mo, d, h, mi, s, ms;
  before.toParts(y, mo, d, h, mi, s, ms);
  char day[16];
  std::snprintf(day, sizeof day, "%02d/%02d/%04d", d, mo, y);
  // Opened after the deletes, so they can neither remove nor count the purge's own batch.
  Batch purge(c, BatchOrigin({}, 0, 0, {},
                             "Expurgo do histórico anterior a " + std::string(day) + ": " + std::to_string(removed) +
                                 (removed == 1 ? " lote." : " lotes.")));
  purge.finish();
  tx.commit();
  return removed;
}

}  // namespace pp::server::history

// Saves that store several data sets of one tab together: the leftover
// targets (four data sets) and the planned-consumption inputs (two). All of
// a call's rows are stored in one transaction or none is.
#include "core/errors.h"
#include "default_branch.h"
#include "methods.h"
#include "one_row_saves.h"
#include "rule_support.h"
#include "server/history/batch.h"
#include "server/param_pla.h"

namespace pp::server::rules {
namespace {

// The null-field list of the leftover targets is bounded like any text.
constexpr std::size_t kMaxNullList = 4096;

// The deltas of a by-reference array: each element null or a delta.
std::vector<const DataPacket*> deltas(const Variant& array, std::size_t count, const char* method) {
  const VariantArray& items = array.asArray();
  if (items.size() != count)
    throw InvalidArguments(std::string(method) + " espera uma lista de " + std::to_string(count) + " alterações.");
  std::vector<const DataPacket*> out;
  for (const Variant& v : items) {
    if (v.isNull()) {
      out.push_back(nullptr);
    } else if (v.isPacket() && v.asPacket()) {
      out.push_back(v.asPacket().get());
    } else {
      throw InvalidArguments(std::string(method) +
                             " espera em cada posição da lista as alterações de um cadastro ou nulo.");
    }
  }
  return out;
}

// A month target is kept on the first day of its month, whether the row is
// new or changed.
DataPacket monthsOnFirstDay(const DataPacket& delta) {
  DataPacket out = delta;
  const int month = delta.fieldIndex("DTREFMETRISL");
  if (month < 0) return out;
  const auto m = static_cast<std::size_t>(month);
  for (Change& ch : out.changes) {
    if (ch.kind == ChangeKind::Deleted || m >= ch.current.size()) continue;
    const Variant& v = ch.current[m];
    DateTime d;
    // A month sent as text is a date all the same (what is not one, the save refuses).
    if (v.kind() == Variant::Kind::DateTime)
      d = v.asDateTime();
    else if (!v.isText() || !DateTime::parseIso(v.asText(), d))
      continue;
    ch.current[m] = Variant(DateTime::fromDate(d.year(), d.month(), 1));
  }
  return out;
}

// Runs the saves in one transaction; answers empty or the reason.
template <typename Saves>
std::string inOneTransaction(db::Connection& c, const char* method, const std::string& branch, Saves saves) {
  try {
    db::Connection::Transaction tx(c);
    history::Batch batch(c, branchCode(branch));
    saves();
    batch.finish();
    tx.commit();
    return {};
  } catch (const Error& e) {
    return e.what();
  } catch (const db::DbError& e) {
    logFailure(std::string(method) + ": " + e.what());
    return describeDbError(e, method);
  }
}

}  // namespace

void addGroupedSaves(Registry& r) {
  // The month targets, the "Resto Ingesta" and "Sobra Limpa" dish-type
  // groups and the weights. Our deltas carry every value of a changed row,
  // so a field the client holds as null arrives as null and is stored so;
  // the null-field list ("_NAME" per field) comes back as it was sent.
  addOnce(r, kParamPla, "SetMetaRISL", {refArg(ArgType::Array), refArg(ArgType::Text)}, [](CallContext& c, V& a) {
    const std::vector<const DataPacket*> d = deltas(a[0], 4, "SetMetaRISL");
    if (a[1].asText().size() > kMaxNullList) throw InvalidArguments("A lista de campos nulos é longa demais.");
    const std::string branch = branchOfDeltas(d);
    return Variant(inOneTransaction(c.db, "METARISL", branch, [&] {
      if (d[0]) applyDelta(c.db, monthsOnFirstDay(*d[0]), {"METARISL", {}, metaRislScope(0)});
      if (d[1]) applyListDelta(c.db, *d[1], {"GRTIPOPRMETA", {{"IDTIPOMETA", Variant("R")}}, metaRislScope(1)}, branch);
      if (d[2]) applyListDelta(c.db, *d[2], {"GRTIPOPRMETA", {{"IDTIPOMETA", Variant("S")}}, metaRislScope(2)}, branch);
      if (d[3]) applyListDelta(c.db, *d[3], {"PESOMETARISL", {}, metaRislScope(3)}, branch);
    }));
  });

  // The products the planned consumption must not change and the increase
  // percentage of the branch.
  addOnce(r, kParamPla, "setProdNAlt", {refArg(ArgType::Array)}, [](CallContext& c, V& a) {
    const std::vector<const DataPacket*> d = deltas(a[0], 2, "setProdNAlt");
    const std::string branch = branchOfDeltas(d);
    return Variant(inOneTransaction(c.db, "PRODNALT", branch, [&] {
      if (d[0]) applyDelta(c.db, *d[0], {"PRODNALT", {}, prodNAltScope(0)});
      // The increase is a column of PARAMFILIAL, which a default branch may maintain.
      if (d[1] && !d[1]->changes.empty() && !branch.empty())
        if (std::string refused = maintainedRefusal(c.db, branchCode(branch), {kParamFilial}); !refused.empty())
          throw Error(refused);
      if (d[1]) applyListDelta(c.db, *d[1], {"PARAMFILIAL", {}, prodNAltScope(1)}, branch);
    }));
  });
}

}  // namespace pp::server::rules

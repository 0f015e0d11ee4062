// "PLA01900.rdmHistorico": the change history's queries, the undo of a
// batch, the retention setting and the purge.
#include "methods.h"

#include "core/errors.h"
#include "queries.h"
#include "retention.h"
#include "server/registry.h"
#include "server/rules/rule_support.h"
#include "undo.h"

namespace pp::server::history {
namespace {

using V = VariantArray;

inline constexpr const char* kHistorico = "PLA01900.rdmHistorico";

// A date argument: null (none), a date, or a date as ISO text.
std::optional<DateTime> optionalDate(const Variant& v, const char* what) {
  if (v.isNull() || (v.isText() && v.asText().empty())) return std::nullopt;
  DateTime d;
  if (v.kind() == Variant::Kind::DateTime)
    d = v.asDateTime();
  else if (!v.isText() || !DateTime::parseIso(v.asText(), d))
    throw Error(std::string("A data ") + what + " não é uma data válida.");
  if (!d.inStorableRange()) throw Error(std::string("A data ") + what + " deve estar entre os anos 1 e 9999.");
  return d;
}

Page page(const Variant& number, const Variant& size) { return {number.asInt(), size.asInt()}; }

bool flag(const Variant& v) {
  if (v.kind() == Variant::Kind::Bool) return v.asBool();
  if (v.isText()) return rules::trimUpper(v.asText()) == "S";
  return v.kind() == Variant::Kind::Int && v.asInt() != 0;
}

const ArgDecl kText = arg(ArgType::Text), kInt = arg(ArgType::Integer), kAny = arg(ArgType::Any);

}  // namespace

void addHistoryMethods(Registry& r) {
  r.addObject(kHistorico);
  // Batches newest first: branch, table or parameter group, operator (each
  // empty for any), from and to (null for no bound), page and page size.
  r.add(kHistorico, "GetLotes", {kText, kText, kText, kAny, kAny, kInt, kInt}, [](CallContext& c, V& a) {
    const BatchFilter f{rules::branchCode(a[0].asText()), rules::trimUpper(a[1].asText()), rules::trim(a[2].asText()),
                        optionalDate(a[3], "inicial"), optionalDate(a[4], "final")};
    return Variant(batches(c.db, f, page(a[5], a[6])));
  });
  r.add(kHistorico, "GetAlteracoesLote", {kInt, kInt, kInt},
        [](CallContext& c, V& a) { return Variant(changesOf(c.db, a[0].asInt(), page(a[1], a[2]))); });
  // The changes of one field of one branch, newest first.
  r.add(kHistorico, "GetHistCampo", {kText, kText, kText, kInt, kInt}, [](CallContext& c, V& a) {
    return Variant(fieldHistory(c.db, rules::branchCode(a[0].asText()), rules::trimUpper(a[1].asText()),
                                rules::trimUpper(a[2].asText()), page(a[3], a[4])));
  });
  // The branch's parameters as they were at the moment: table, key, field, value.
  r.add(kHistorico, "GetParamEm", {kText, kAny}, [](CallContext& c, V& a) {
    const std::optional<DateTime> moment = optionalDate(a[1], "da consulta");
    if (!moment) throw Error("A data da consulta deve ser informada.");
    return Variant(asOf(c.db, rules::branchCode(a[0].asText()), *moment));
  });
  // Answers {refusal, conflicts, undo batch}: an empty refusal when undone.
  r.add(kHistorico, "DesfazLote", {kInt, kAny}, [](CallContext& c, V& a) {
    try {
      const UndoResult u = undoBatch(c.db, a[0].asInt(), flag(a[1]));
      return Variant(
          V{u.refused, u.conflicts ? Variant(u.conflicts) : Variant(), u.undo ? Variant(u.undo) : Variant()});
    } catch (const Error& e) {
      return Variant(V{std::string(e.what()), Variant(), Variant()});
    } catch (const db::DbError& e) {
      rules::logFailure(std::string("DesfazLote: ") + e.what());
      return Variant(
          V{std::string("Não foi possível desfazer o lote de alterações. Nada foi alterado."), Variant(), Variant()});
    }
  });
  r.add(kHistorico, "GetRetencao", {}, [](CallContext& c, V&) {
    const std::optional<std::int64_t> days = retentionDays(c.db);
    return days ? Variant(*days) : Variant();
  });
  // Days to keep; null keeps everything.
  r.add(kHistorico, "SetRetencao", {kAny}, [](CallContext& c, V& a) {
    try {
      if (!a[0].isNull() && a[0].kind() != Variant::Kind::Int)
        throw Error("A retenção do histórico deve ser um número de dias.");
      setRetentionDays(c.db, a[0].isNull() ? std::nullopt : std::optional<std::int64_t>(a[0].asInt()));
    } catch (const Error& e) {
      return Variant(std::string(e.what()));
    }
    return Variant(std::string());
  });
  // Answers {refusal, batches removed}; without a date, what the retention lets go.
  r.add(kHistorico, "ExpurgaHist", {kAny}, [](CallContext& c, V& a) {
    try {
      std::optional<DateTime> before = optionalDate(a[0], "do expurgo");
      if (!before) before = retentionLimit(c.db);
      if (!before) throw Error("O histórico é mantido por inteiro: informe a data do expurgo.");
      return Variant(V{std::string(), Variant(purgeBefore(c.db, *before))});
    } catch (const Error& e) {
      return Variant(V{std::string(e.what()), Variant(0)});
    } catch (const db::DbError& e) {
      rules::logFailure(std::string("ExpurgaHist: ") + e.what());
      return Variant(V{std::string("Não foi possível expurgar o histórico."), Variant(0)});
    }
  });
}

}  // namespace pp::server::history

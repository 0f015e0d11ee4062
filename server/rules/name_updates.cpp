// Updates that follow a save of the branch record: the services' duty of
// requisition by dish, and the names typed beside the default dishes, dish
// types and menu types.
#include "methods.h"
#include "rule_support.h"
#include "server/delta_resolver.h"
#include "server/history/batch.h"
#include "server/param_pla.h"
#include "server/schema.h"

namespace pp::server::rules {
namespace {

// A write the database refuses (a held lock, a full disk) answers, like a
// refused save, a text naming the table.
Variant written(const char* table, const std::string& sql, const db::Params& params, db::Connection& c,
                const std::string& branch = {}) {
  try {
    db::Connection::Transaction tx(c);
    history::Batch batch(c, branch);
    c.execute(sql, params);
    batch.finish();
    tx.commit();
  } catch (const db::DbError& e) {
    logFailure(std::string("atualização de ") + table + ": " + e.what());
    return Variant(describeDbError(e, table));
  }
  return Variant(std::string());
}

// Why the column cannot hold the name; empty when it can.
std::string widthRefusal(const std::string& table, const std::string& column, const std::string& name,
                         const char* what) {
  if (!utf8Valid(name)) return std::string("O nome ") + what + " contém caracteres inválidos.";
  const TableDef* t = findTable(table);
  const ColumnDef* col = t ? t->column(column) : nullptr;
  if (col && utf8Length(name) > static_cast<std::size_t>(col->size))
    return std::string("O nome ") + what + " aceita no máximo " + std::to_string(col->size) + " caracteres.";
  return {};
}

// An empty code, or a blank name, changes nothing; a code that names
// nothing changes nothing either.
Variant rename(db::Connection& c, const char* table, const char* nameColumn, const std::string& name, const char* what,
               const std::string& where, db::Params keys) {
  const std::string newName = trim(name);
  if (newName.empty()) return Variant(std::string());
  const std::string refused = widthRefusal(table, nameColumn, newName, what);
  if (!refused.empty()) return Variant(refused);
  keys.emplace_back("N", newName);
  return written(table, std::string("UPDATE ") + table + " SET " + nameColumn + " = :N WHERE " + where, keys, c);
}

}  // namespace

void addNameUpdates(Registry& r) {
  // When the branch record obliges requisition and withdrawal by dish, every
  // service of the branch is marked to follow it (SERVICO.IDUTREQUPRAT "S").
  // A record without the duty changes no service.
  addOnce(r, kParamPla, "UpdIDServico", {arg(ArgType::Text)}, [](CallContext& c, V& a) {
    const std::string branch = branchCode(a[0].asText());
    if (branch.empty()) return Variant("Filial deve ser informada.");
    if (!branchExists(c.db, branch)) return Variant("A filial " + branch + " não está cadastrada.");
    return written("SERVICO",
                   "UPDATE SERVICO SET IDUTREQUPRAT = 'S' WHERE CDFILIAL = :B AND EXISTS (SELECT 1 FROM PARAMPLANEJA P "
                   "WHERE P.CDFILIAL = :B AND P.IDUTREQUPRAT = 'S')",
                   {{"B", branch}}, c.db, branch);
  });

  addOnce(r, kParamPla, "UpdNmPrato", {arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text)},
          [](CallContext& c, V& a) {
            const std::string code = trim(a[1].asText());
            if (code.empty()) return Variant(std::string());
            return rename(c.db, "PRATO", "NMPRATO", a[0].asText(), "do prato", "CDPRATO = :C AND CDFILAUXPRAT = :F",
                          {{"C", code}, {"F", branchCode(a[2].asText())}});
          });

  addOnce(r, kParamPla, "UpdTpPrato", {arg(ArgType::Text), arg(ArgType::Text)}, [](CallContext& c, V& a) {
    const std::string code = trim(a[0].asText());
    if (code.empty()) return Variant(std::string());
    return rename(c.db, "TIPOPRAT", "NMTIPOPRAT", a[1].asText(), "do tipo de prato", "CDTIPOPRAT = :C", {{"C", code}});
  });

  addOnce(r, kParamPla, "UpdTipoCard", {arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text)},
          [](CallContext& c, V& a) {
            const std::string code = trim(a[0].asText());
            if (code.empty()) return Variant(std::string());
            return rename(c.db, "TIPOCARD", "NMTIPOCARD", a[1].asText(), "do tipo de cardápio",
                          "CDTIPOCARD = :C AND CDFILCENTPME = :F", {{"C", code}, {"F", branchCode(a[2].asText())}});
          });
}

}  // namespace pp::server::rules

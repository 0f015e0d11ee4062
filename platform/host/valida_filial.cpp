/*
 * Checks a branch code and an operator's right to use it in up to three queries: the branch, the
 * operator, then the pair of both. A failed step throws, so the later queries can rely on the
 * earlier ones, and the name read by the first is the result.
 */
#include "host/valida_filial.h"

#include "core/errors.h"
#include "db/connection.h"
#include "host/consiste.h"
#include "host/context.h"

namespace pp::Consiste {
namespace {

db::Connection& suiteDatabase() {
  auto& database = host::context().database;
  if (!database) throw Error("O banco de dados da suíte não está conectado.");
  return *database;
}

}  // namespace

std::string ValidaFilial(const std::string& code, const std::string& operador, bool required) {
  const std::string branch = Ajusta(code, 4);
  // Decided before the database is asked for, so a blank optional branch passes even without a
  // connection.
  if (branch.empty()) {
    if (required) throw Error("Filial deve ser informada.");
    return {};
  }
  db::Connection& database = suiteDatabase();
  const auto found =
      database.query("SELECT NMFILIAL FROM FILIAL WHERE CDFILIAL = :P_CDFILIAL", {{"P_CDFILIAL", Variant(branch)}});
  if (found.empty()) throw Error("Filial " + branch + " não cadastrada.");
  const std::string name = found.rows[0][0].toString();

  const auto oper = database.query("SELECT IDTODASFILI FROM OPERADOR WHERE CDOPERADOR = :P_CDOPERADOR",
                                   {{"P_CDOPERADOR", Variant(operador)}});
  if (oper.empty()) throw Error("Operador " + operador + " não cadastrado.");
  // With "S" the pair lookup is skipped; another value needs a row in OPERFILI.
  if (oper.rows[0][0].toString() == "S") return name;
  const auto access =
      database.query("SELECT 1 FROM OPERFILI WHERE CDOPERADOR = :P_CDOPERADOR AND CDFILIAL = :P_CDFILIAL",
                     {{"P_CDOPERADOR", Variant(operador)}, {"P_CDFILIAL", Variant(branch)}});
  if (access.empty()) throw Error("O operador " + operador + " não tem acesso à filial " + branch + ".");
  return name;
}

}  // namespace pp::Consiste

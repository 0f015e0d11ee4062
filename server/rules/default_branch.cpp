#include "default_branch.h"

#include <strings.h>

#include <algorithm>
#include <optional>

#include "core/errors.h"
#include "destination_set.h"
#include "methods.h"
#include "record_copy.h"
#include "server/history/batch.h"
#include "server/packet_reader.h"
#include "server/param_pla.h"
#include "server/records.h"

namespace pp::server::rules {
namespace {

// The tables of a branch maintained by its default branch, with that
// branch's code and name. A branch named as its own default takes nothing.
const char* kMaintained =
    "SELECT X.NMTABPARAMFILI, F.CDFILIPADR, P.NMFILIAL FROM FILIAL F "
    "JOIN FILIPARAMPADR X ON X.CDFILIAL = F.CDFILIAL JOIN FILIAL P ON P.CDFILIAL = F.CDFILIPADR "
    "WHERE F.CDFILIAL = :B AND F.CDFILIPADR <> F.CDFILIAL ORDER BY X.NMTABPARAMFILI";

// PARAMPLANEJA or PARAMFILIAL; empty for any other name.
std::string parameterTable(const std::string& name) {
  const std::string t = trimUpper(name);
  return t == kParamPlaneja || t == kParamFilial ? t : std::string();
}

// The list of table names, as an array of texts or one text with the names
// separated by commas or semicolons.
std::vector<std::string> tableNames(const Variant& v) {
  std::vector<std::string> names;
  if (v.isArray()) {
    for (const Variant& item : v.asArray()) {
      if (!item.isText()) throw InvalidArguments("UtilizaFilialPadrao espera uma lista de nomes de tabela.");
      names.push_back(trimUpper(item.asText()));
    }
  } else if (v.isText()) {
    names = splitList(v.asText(), trimUpper);
  } else if (!v.isNull()) {
    throw InvalidArguments("UtilizaFilialPadrao espera uma lista de nomes de tabela.");
  }
  return names;
}

}  // namespace

std::string maintainedRefusal(db::Connection& c, const std::string& branch, const std::vector<std::string>& tables) {
  std::vector<std::string> blocked;
  std::string defaultBranch;
  for (const Row& r : c.query(kMaintained, {{"B", branch}}).rows) {
    for (const std::string& t : tables)
      if (strcasecmp(t.c_str(), r[0].toString().c_str()) == 0) blocked.push_back(t);
    defaultBranch = r[1].toString() + " - " + r[2].toString();
  }
  if (blocked.empty()) return {};
  std::string list;
  for (const std::string& t : blocked) list += (list.empty() ? "" : ", ") + t;
  return "Operação bloqueada! Os parâmetros " + list + " da filial " + branch + " são atualizados pela filial padrão " +
         defaultBranch + ".";
}

bool isBranchLocalColumn(const std::string& table, const std::string& column) {
  if (strcasecmp(table.c_str(), kParamPlaneja) != 0) return false;
  for (const char* local : kBranchLocalColumns)
    if (strcasecmp(local, column.c_str()) == 0) return true;
  return false;
}

std::vector<Statement> dependentCopy(const std::string& source, const std::string& table, const Destinations& to) {
  std::vector<std::string> columns = nonKeyColumns(table);
  std::erase_if(columns, [&](const std::string& c) { return isBranchLocalColumn(table, c); });
  return copyRecordColumns(table, copiedColumns(columns), source, {}, WithoutSourceRow::WritesNothing, to);
}

namespace {

// Up to this many dependents are named in the copy's statements: filling,
// analysing and emptying the set would cost more than copying to them, and
// the statements keep their plans from one save to the next.
constexpr std::size_t kFewDependents = 8;
// Up to this many, PostgreSQL names them in one bound array: a plan of key
// lookups kept from one save to the next serves them better than filling,
// analysing and planning for a set; above, the set and a plan made for it
// (a copy to thousands reads whole tables at once).
constexpr std::size_t kListedDependents = 500;

// The dependents when there are at most `limit` (in code order); more
// than `limit` of them when not. The chain is followed a step at a time,
// each step reading the next branches by index: only as many rows as the
// answer needs are read, however many branches the default branch has.
std::vector<std::string> fewDependents(db::Connection& c, const std::string& source, const std::string& table,
                                       std::size_t limit) {
  // Each step is planned for the branches it starts from: a plan kept for
  // any branch would expect the thousands of dependents of the largest
  // default branch and read every branch.
  if (c.dialect() == db::Dialect::PostgreSQL) c.execute("SET LOCAL plan_cache_mode = force_custom_plan");
  std::vector<std::string> found, step{source};
  while (!step.empty() && found.size() <= limit) {
    // Room for the branches already found, should the chain come back.
    const Statement next = directDependents(step, source, table, limit + 1 + found.size());
    step.clear();
    for (const Row& r : c.query(next.sql, next.params).rows) {
      const std::string code = r[0].toString();
      // A chain that comes back to a branch ends there.
      if (std::find(found.begin(), found.end(), code) != found.end()) continue;
      found.push_back(code);
      step.push_back(code);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::vector<std::string> copyToDependents(db::Connection& c, const std::string& source, const std::string& table) {
  const bool pg = c.dialect() == db::Dialect::PostgreSQL;
  std::vector<std::string> written = fewDependents(c, source, table, pg ? kListedDependents : kFewDependents);
  if (written.size() <= kFewDependents) {
    if (written.empty()) return written;
    const Destinations named = namedDestinations(written);
    lockDestinations(c, named);
    // The same plan serves every copy to that many branches.
    if (pg) c.execute("SET LOCAL plan_cache_mode = force_generic_plan");
    run(c, dependentCopy(source, table, named));
    return written;
  }
  if (pg && written.size() <= kListedDependents) {
    // No set to fill, analyse and empty, and one text for any number.
    const Destinations listed = listedDestinations(written);
    c.execute("SET LOCAL plan_cache_mode = force_generic_plan");
    c.execute("SET LOCAL jit = off");
    lockDestinations(c, listed);
    run(c, dependentCopy(source, table, listed));
    return written;
  }
  resetDestinations(c);
  run(c, {dependentBranches(source, table)});
  destinationsChosen(c);
  lockDestinations(c);
  written = destinationCodes(c);
  run(c, dependentCopy(source, table));
  return written;
}

void recordPendingCopy(db::Connection& c, const std::string& branch, const std::string& table) {
  // Insert or count one more save: concurrent saves never lose the record,
  // whatever a copy removes meanwhile.
  c.execute(
      "INSERT INTO FILIPADRPEND (CDFILIAL, NMTABPARAMFILI, NRSEQPEND) SELECT F.CDFILIAL, :T, 1 FROM FILIAL F "
      "WHERE F.CDFILIAL = :B ON CONFLICT (CDFILIAL, NMTABPARAMFILI) DO UPDATE SET NRSEQPEND = "
      "COALESCE(FILIPADRPEND.NRSEQPEND, 0) + 1",
      {{"B", branch}, {"T", table}});
}

namespace {

// Copies of one branch and table run one at a time on PostgreSQL (across
// servers too); SQLite's write lock, taken when the transaction begins,
// serialises them already.
void lockCopiesOf(db::Connection& c, const std::string& branch, const std::string& table) {
  if (c.dialect() == db::Dialect::PostgreSQL)
    c.query("SELECT 1 AS X FROM (SELECT pg_advisory_xact_lock(hashtextextended(:K, 0))) L",
            {{"K", "plaparam copy " + table + " " + branch}});
}

// The number of the latest save that owes the copy; none when nothing is owed.
std::optional<std::int64_t> owedSave(db::Connection& c, const std::string& branch, const std::string& table) {
  const db::ResultSet rs = c.query(
      "SELECT COALESCE(NRSEQPEND, 0) AS N FROM FILIPADRPEND WHERE CDFILIAL = :B AND "
      "NMTABPARAMFILI = :T",
      {{"B", branch}, {"T", table}});
  if (rs.empty()) return std::nullopt;
  // SQLite answers an expression without a declared type as text.
  const Variant& n = rs.rows[0][0];
  return n.isText() ? std::stoll(n.asText()) : n.asInt();
}

}  // namespace

void copyInOwnTransaction(db::Connection& c, const std::string& branch, const std::string& table, CopyWhen when,
                          const history::BatchOrigin& origin) {
  db::Connection::Transaction tx(c);
  lockCopiesOf(c, branch, table);
  history::Batch batch(c, origin);
  // Read once the lock is held: every statement from here on sees at least
  // the source of the save numbered here.
  const std::optional<std::int64_t> owed = owedSave(c, branch, table);
  if ((owed || when == CopyWhen::Always) && !parameterTable(table).empty()) copyToDependents(c, branch, table);
  // A save committed since the number was read keeps its promise for the
  // copy that reads it.
  if (owed)
    c.execute("DELETE FROM FILIPADRPEND WHERE CDFILIAL = :B AND NMTABPARAMFILI = :T AND COALESCE(NRSEQPEND, 0) = :N",
              {{"B", branch}, {"T", table}, {"N", Variant(*owed)}});
  batch.finish();
  tx.commit();
}

bool completePendingCopies(db::Connection& c) {
  bool done = true;
  for (const Row& r :
       c.query("SELECT CDFILIAL, NMTABPARAMFILI FROM FILIPADRPEND ORDER BY CDFILIAL, NMTABPARAMFILI").rows) {
    const std::string branch = r[0].toString(), table = r[1].toString();
    try {
      copyInOwnTransaction(c, branch, table, CopyWhen::Owed, history::BatchOrigin(branch, 0, 0, "CopiaPendente"));
    } catch (const std::exception& e) {
      logFailure("cópia pendente da filial padrão " + branch + " (" + table + "): " + e.what());
      done = false;
    }
  }
  return done;
}

std::vector<std::string> defaultBranchesAmongDestinations(db::Connection& c, const std::string& table) {
  std::vector<std::string> out;
  const db::ResultSet rs = c.query(
      std::string(
          "SELECT DISTINCT F.CDFILIPADR FROM FILIAL F JOIN FILIPARAMPADR X ON X.CDFILIAL = F.CDFILIAL "
          "AND X.NMTABPARAMFILI = :T WHERE F.CDFILIPADR <> F.CDFILIAL AND F.CDFILIPADR IN (SELECT CDFILIAL FROM ") +
          kDestinations + ") ORDER BY F.CDFILIPADR",
      {{"T", table}});
  for (const Row& r : rs.rows) out.push_back(r[0].toString());
  return out;
}

void addDefaultBranchMethods(Registry& r) {
  addOnce(r, kParamPla, "getParamFiliPdr", {arg(ArgType::Text)}, [](CallContext& c, V& a) {
    return Variant(
        readPacket(c.db, kMaintained, {{"B", branchCode(a[0].asText())}}, {textField("NMTABPARAMFILI", 30)}));
  });

  // The host's Lib00200.UtilizaFilialPadrao: empty when the branch may
  // change the listed tables itself, otherwise the text the host raises.
  addOnce(r, kEstoque, "UtilizaFilialPadrao", {arg(ArgType::Text), arg(ArgType::Any)}, [](CallContext& c, V& a) {
    const std::string branch = branchCode(a[0].asText());
    if (branch.empty()) return Variant("Filial deve ser informada.");
    return Variant(maintainedRefusal(c.db, branch, tableNames(a[1])));
  });

  // The host's Lib00200.AtualizaFilialPadrao: copies the branch's row of the
  // table to the branches that take it from this one. The two last texts
  // are accepted for the host's signature and not used.
  addOnce(r, kEstoque, "AtualizaFilialPadrao",
          {arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text)}, [](CallContext& c, V& a) {
            const std::string branch = branchCode(a[0].asText());
            if (branch.empty()) return Variant("Filial deve ser informada.");
            const std::string table = parameterTable(a[1].asText());
            if (table.empty())
              return Variant("Tabela de parâmetros desconhecida: " + utf8Truncate(a[1].asText(), 40) + ".");
            try {
              copyInOwnTransaction(c.db, branch, table, CopyWhen::Always, history::BatchOrigin(branch));
            } catch (const std::exception& e) {
              logFailure("AtualizaFilialPadrao " + branch + " " + table + ": " + e.what());
              return Variant("Não foi possível copiar a parametrização da filial padrão para as demais filiais.");
            }
            return Variant(std::string());
          });
}

}  // namespace pp::server::rules

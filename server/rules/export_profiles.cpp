// Export profiles: a named choice of groups and destinations ("T" or a list
// of branches), kept per operator group, so that a usual export is one pick.
#include <algorithm>
#include <map>

#include "core/errors.h"
#include "destination_set.h"
#include "export_groups.h"
#include "methods.h"
#include "server/packet_reader.h"
#include "server/param_pla.h"

namespace pp::server::rules {
namespace {

constexpr std::size_t kMaxName = 40;
// A profile names at most this many branches (the column holds 30,000 characters).
constexpr std::size_t kMaxBranches = 5000;

std::string operatorGroup(db::Connection& c, const std::string& text) {
  const std::string group = trimUpper(text);
  if (group.empty() || utf8Length(group) > 2 ||
      c.query("SELECT 1 AS X FROM GRUPOPER WHERE CDGRUPOPER = :G", {{"G", group}}).empty())
    throw Error("O grupo de operadores " + utf8Truncate(group, 20) + " não está cadastrado.");
  return group;
}

std::string profileName(const std::string& text) {
  const std::string name = trim(text);
  if (name.empty() || utf8Length(name) > kMaxName)
    throw Error("O nome do perfil deve ter de 1 a " + std::to_string(kMaxName) + " caracteres.");
  return name;
}

// The stored name of the group's profile of that name, whatever its case;
// empty when there is none.
std::string storedName(db::Connection& c, const std::string& group, const std::string& name) {
  const db::ResultSet rs =
      c.query("SELECT NMPERFIL FROM EXPPERFIL WHERE CDGRUPOPER = :G AND UPPER(NMPERFIL) = UPPER(:N)",
              {{"G", group}, {"N", name}});
  return rs.empty() ? std::string() : rs.rows[0][0].toString();
}

// The group flags, each one the dialog knows, at least one.
std::string groupList(const std::string& text) {
  std::string out;
  for (const std::string& flag : splitList(text, trimUpper)) {
    const auto& groups = exportGroups();
    if (std::none_of(groups.begin(), groups.end(), [&](const ExportGroup& g) { return flag == g.flag; }))
      throw Error("Grupo de parâmetros desconhecido: " + utf8Truncate(flag, 40) + ".");
    out += (out.empty() ? "" : ",") + flag;
  }
  if (out.empty()) throw Error("Parâmetros devem ser informados.");
  return out;
}

// "T", or the listed branches, each registered and in force.
std::string destinationList(db::Connection& c, const std::string& text) {
  if (trimUpper(text) == "T") return "T";
  const std::vector<std::string> codes = parseBranchList(text);
  if (codes.empty()) throw Error("Filial de destino deve ser informada.");
  if (codes.size() > kMaxBranches)
    throw Error("Um perfil guarda no máximo " + std::to_string(kMaxBranches) + " filiais de destino.");
  for (const std::string& code : codes)
    if (utf8Length(code) > 4) throw Error("A filial de destino " + utf8Truncate(code, 20) + " não está cadastrada.");
  resetDestinations(c);
  addListedBranches(c, codes);
  const std::string refused = refusedDestination(c);
  if (!refused.empty()) throw Error(refused);
  return joinCodes(codes);
}

// The stored destinations without the branches no longer registered or in
// force, and the notice that names those.
std::pair<std::string, std::string> inForce(db::Connection& c, const std::string& stored) {
  if (stored == "T") return {stored, {}};
  const std::vector<std::string> codes = parseBranchList(stored);
  resetDestinations(c);
  addListedBranches(c, codes);
  std::map<std::string, std::string> why;  // branch -> why it is left out; empty when in force
  for (const Row& r : c.query(std::string("SELECT D.CDFILIAL, F.CDFILIAL AS FOUND, F.IDCNTRRESC FROM ") +
                              kDestinations + " D LEFT JOIN FILIAL F ON F.CDFILIAL = D.CDFILIAL")
                          .rows)
    why[r[0].toString()] = r[1].isNull()                       ? " (não cadastrada)"
                           : trimUpper(r[2].toString()) == "S" ? " (contrato rescindido)"
                                                               : "";
  // Both in the order the profile lists them.
  std::vector<std::string> kept, gone;
  for (const std::string& code : codes) {
    if (why[code].empty())
      kept.push_back(code);
    else
      gone.push_back(code + why[code]);
  }
  std::string notice;
  for (const std::string& g : gone) notice += (notice.empty() ? "" : ", ") + g;
  if (!notice.empty()) notice = "Filiais deixadas de fora do perfil: " + notice + ".";
  return {joinCodes(kept), notice};
}

// Runs one change of the profiles in a transaction; answers the refusal, or
// empty when it was made.
template <class F>
Variant change(CallContext& c, const char* what, F&& body) {
  try {
    db::Connection::Transaction tx(c.db);
    body(c.db);
    tx.commit();
    return Variant(std::string());
  } catch (const Error& e) {
    return Variant(std::string(e.what()));
  } catch (const db::DbError& e) {
    logFailure(std::string(what) + ": " + e.what());
    return Variant(std::string("Não foi possível gravar o perfil de exportação."));
  }
}

}  // namespace

void addExportProfiles(Registry& r) {
  // The operator group's profiles by name: NMPERFIL, DSGRUPOS, DSDESTINO
  // (without the branches no longer in force) and DSAVISO naming those.
  addOnce(r, kParamPla, "GetExpPerfis", {arg(ArgType::Text)}, [](CallContext& c, V& a) {
    try {
      db::Connection::Transaction tx(c.db);  // the branch set is the connection's own; rolled back
      const std::string group = operatorGroup(c.db, a[0].asText());
      auto p = std::make_shared<DataPacket>();
      p->fields = {{"NMPERFIL", FieldType::Text, 40},
                   {"DSGRUPOS", FieldType::Text, 400},
                   {"DSDESTINO", FieldType::Text, 30000},
                   {"DSAVISO", FieldType::Text, 30000}};
      for (const Row& row : c.db.query("SELECT NMPERFIL, DSGRUPOS, DSDESTINO FROM EXPPERFIL WHERE CDGRUPOPER = :G "
                                       "ORDER BY NMPERFIL",
                                       {{"G", group}})
                                .rows) {
        const auto [destinations, notice] = inForce(c.db, row[2].toString());
        p->rows.push_back({row[0], row[1], Variant(destinations), Variant(notice)});
      }
      return Variant(V{std::string(), Variant(p)});
    } catch (const Error& e) {
      return Variant(V{std::string(e.what()), Variant()});
    }
  });

  // Saves the profile of that name (a new one, or the one of that name
  // whatever its case): group, name, group flags, destinations.
  addOnce(
      r, kParamPla, "SetExpPerfil", {arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text)},
      [](CallContext& c, V& a) {
        return change(c, "SetExpPerfil", [&](db::Connection& db) {
          const std::string group = operatorGroup(db, a[0].asText()), name = profileName(a[1].asText());
          const std::string groups = groupList(a[2].asText()), destinations = destinationList(db, a[3].asText());
          const std::string stored = storedName(db, group, name);
          if (!stored.empty())
            db.execute("DELETE FROM EXPPERFIL WHERE CDGRUPOPER = :G AND NMPERFIL = :N", {{"G", group}, {"N", stored}});
          db.execute("INSERT INTO EXPPERFIL (CDGRUPOPER, NMPERFIL, DSGRUPOS, DSDESTINO) VALUES (:G, :N, :R, :D)",
                     {{"G", group}, {"N", name}, {"R", groups}, {"D", destinations}});
        });
      });

  addOnce(r, kParamPla, "RenameExpPerfil", {arg(ArgType::Text), arg(ArgType::Text), arg(ArgType::Text)},
          [](CallContext& c, V& a) {
            return change(c, "RenameExpPerfil", [&](db::Connection& db) {
              const std::string group = operatorGroup(db, a[0].asText());
              const std::string stored = storedName(db, group, trim(a[1].asText())), name = profileName(a[2].asText());
              if (stored.empty()) throw Error("O perfil " + utf8Truncate(trim(a[1].asText()), 40) + " não existe.");
              const std::string other = storedName(db, group, name);
              if (!other.empty() && other != stored) throw Error("Já existe um perfil chamado " + other + ".");
              db.execute("UPDATE EXPPERFIL SET NMPERFIL = :N WHERE CDGRUPOPER = :G AND NMPERFIL = :O",
                         {{"G", group}, {"N", name}, {"O", stored}});
            });
          });

  addOnce(r, kParamPla, "DeleteExpPerfil", {arg(ArgType::Text), arg(ArgType::Text)}, [](CallContext& c, V& a) {
    return change(c, "DeleteExpPerfil", [&](db::Connection& db) {
      const std::string group = operatorGroup(db, a[0].asText());
      const std::string stored = storedName(db, group, trim(a[1].asText()));
      if (stored.empty()) throw Error("O perfil " + utf8Truncate(trim(a[1].asText()), 40) + " não existe.");
      db.execute("DELETE FROM EXPPERFIL WHERE CDGRUPOPER = :G AND NMPERFIL = :N", {{"G", group}, {"N", stored}});
    });
  });
}

}  // namespace pp::server::rules

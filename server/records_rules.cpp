/*
 * Finds out whether values and rows break the screen's rules, and answers with the text to show or
 * with an empty string. Single values are looked up by table and column in a list of numeric
 * rules. Rules over several columns or rows are functions listed per table, which read the written
 * rows back by key on the save's own connection. The lock and the check of stored rows share that
 * list: the lock comes before the writes, the check after them. Table names match without regard
 * to case throughout.
 */
#include "records_rules.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace pp::server {
namespace {

bool same(const char* a, const std::string& b) { return strcasecmp(a, b.c_str()) == 0; }

// Strips spaces only, not tabs. A text of nothing but spaces has to be caught first, because
// substr would throw on npos. For "  12 " the first digit is at 2 and the last at 3, so two
// characters are kept.
std::string trimmed(const std::string& s) {
  const std::size_t from = s.find_first_not_of(' ');
  return from == std::string::npos ? std::string() : s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// No finite number is below minus infinity or above plus infinity, so an open side of a range
// needs no flag of its own.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// What a numeric column of the screen accepts. A range with a `label` is
// the field's own range, refused with the data set's text for it.
struct ValueRule {
  const char* table;
  const char* column;
  const char* missing;  // text for an empty value; null: empty is allowed
  double min = -kNoLimit;
  double max = kNoLimit;
  bool aboveMin = false;  // min itself is refused ("maior que zero")
  // A fraction is refused with the same text as a value out of range.
  bool whole = false;
  // Each rule sets either this or `label`. valueRefusal returns this one when there is no label,
  // so a rule with neither would build a string from a null pointer.
  const char* outside = nullptr;
  const char* label = nullptr;
};

// The first row that matches table and column decides, so a second row for the same column would
// not be reached. A column without a row here accepts whatever it is given.
const ValueRule kValueRules[] = {
    {"PARAMGERAL", "QTDIABLOQCAR", nullptr, 0, kNoLimit, false, true,
     "Número de dias bloqueados deve ser maior que 0."},
    {"PARAMGERAL", "NRMESHISTCARD", nullptr, 0, kNoLimit, false, true,
     "Número de meses a considerar para Histórico Ajuste de Cardápio deve ser maior que 0."},
    {"NDPCAL", "VRFATCALNDPC", "Fator de cálculo deve ser informado.", 0, kNoLimit, true, false,
     "Fator de cálculo deve ser maior que zero."},
    {"SINASAFRA", "VRLIMINFSAFR", "Início da faixa deve ser informado.", 0, 100, false, false,
     "Início da faixa deve estar entre 0 e 100%."},
    {"SINASAFRA", "VRLIMSUPSAFR", "Fim da faixa deve ser informado.", 0, 100, false, false,
     "Fim da faixa deve estar entre 0 e 100%."},
    {"MENSAPROVCARD", "QTDIAMENS", "Quantidade de dias deve ser informada.", 0, 99, false, true,
     "Quantidade de dias deve estar entre 0 e 99."},
    {"AVALIACAOVET", "VRPERCENTCHO", "Percentual CHO deve ser informado.", 0, kNoLimit, true, false,
     "Percentual CHO deve ser maior que zero."},
    {"AVALIACAOVET", "VRPERCENTPTN", "Percentual PTN deve ser informado.", 0, kNoLimit, true, false,
     "Percentual PTN deve ser maior que zero."},
    {"AVALIACAOVET", "VRPERCENTLIP", "Percentual LIP deve ser informado.", 0, kNoLimit, true, false,
     "Percentual LIP deve ser maior que zero."},
    {"PARAMPLANEJA", "VRPEMAXDIFPLAPA", nullptr, 0, 100, false, false, nullptr, "Máximo"},
    {"PARAMPLANEJA", "VRPEMINDIFPLAPA", nullptr, 0, 100, false, false, nullptr, "Mínimo"},
    {"UNIDMEDFILI", "QTAMOSTRAUN", nullptr, 0, kNoLimit, false, false, "Amostra deve ser maior ou igual a zero."},
    {"PARAMFILIAL", "VRPERCENTACRES", nullptr, -1000000, 1000000, false, false, nullptr, "Porcentagem de Acréscimo"},
    {"METARISL", "VRPEMETAREIN", "Resto ingesta deve ser informado.", 0, kNoLimit, false, false,
     "Metas para resto ingesta deve ser maior ou igual a zero."},
    {"METARISL", "VRPEMETASOLI", "Sobra limpa deve ser informada.", 0, kNoLimit, false, false,
     "Metas para sobra limpa deve ser maior ou igual a zero."},
};

// A number as the screen shows it: up to 15 significant digits, decimal comma.
std::string shown(double d) {
  char buf[64];
  // Fifteen digits hide the binary tail of a sum: 0.1 + 0.2 shows as 0,3 and not as
  // 0,30000000000000004.
  std::snprintf(buf, sizeof buf, "%.15g", d);
  std::string out = buf;
  for (char& ch : out)
    if (ch == '.') ch = ',';
  return out;
}

// Needs a rule with a label, which the caller tests. For 120 in VRPEMAXDIFPLAPA the text names
// 120, the field 'Máximo' and the range 0 to 100.
std::string rangeText(const ValueRule& r, double d) {
  return shown(d) + " não é um valor válido para o campo '" + r.label + "'. O intervalo permitido é de " +
         shown(r.min) + " a " + shown(r.max) + ".";
}

// The key's columns as a WHERE clause.
std::string whereKey(const RowKey& key) {
  // Each placeholder is named after its column, so the key itself can be passed as the query's
  // parameters: columns A and B give "A = :A AND B = :B". The key needs at least one column, or
  // the WHERE would stand with nothing after it.
  std::string where;
  for (const auto& [column, v] : key) where += (where.empty() ? "" : " AND ") + column + " = :" + column;
  return where;
}

// A key that matches no row gives an empty result, and the checks that loop over it then refuse
// nothing.
db::ResultSet readRow(db::Connection& c, const char* columns, const char* table, const RowKey& key) {
  return c.query(std::string("SELECT ") + columns + " FROM " + table + " WHERE " + whereKey(key), key);
}

// Answers false for null and for non-numeric kinds and leaves `out` unset, so the caller must skip
// its comparison in that case.
bool number(const Variant& v, double& out) {
  if (v.isNull() || !(v.kind() == Variant::Kind::Int || v.kind() == Variant::Kind::Float)) return false;
  out = v.asFloat();
  return true;
}

// Carbohydrate and protein are never the same nutrient.
std::string nutrientCodes(db::Connection& c, const RowKey& key) {
  for (const Row& r : readRow(c, "CDCARBOHIDRA, CDPROTEINA", "PARAMGERAL", key).rows) {
    const std::string carb = trimmed(r[0].toString()), protein = trimmed(r[1].toString());
    // Two blank codes are equal too, but are allowed: the rule applies once a code is filled in.
    if (!carb.empty() && carb == protein) return "Códigos não podem ser iguais.";
  }
  return {};
}

// A range ends at or after its start and shares no value with another.
std::string harvestRanges(db::Connection& c, const RowKey& key) {
  for (const Row& r : readRow(c, "VRLIMINFSAFR, VRLIMSUPSAFR", "SINASAFRA", key).rows) {
    double start, end;
    // Without both bounds there is nothing to compare; empty bounds are the business of the value
    // rules.
    if (!number(r[0], start) || !number(r[1], end)) continue;
    if (end < start) return "Fim da faixa deve ser maior ou igual ao início da faixa.";
    // Two ranges meet when each starts no later than the other ends; both ends count, so 10-20 and
    // 20-30 collide. Leaving out rows that start at S keeps the stored row from being compared
    // with itself. The order makes the lowest colliding range choose the text.
    const db::ResultSet others = c.query(
        "SELECT VRLIMINFSAFR, VRLIMSUPSAFR FROM SINASAFRA WHERE VRLIMINFSAFR <> :S AND VRLIMINFSAFR <= :E "
        "AND VRLIMSUPSAFR >= :S ORDER BY VRLIMINFSAFR",
        {{"S", start}, {"E", end}});
    for (const Row& o : others.rows) {
      double from, to;
      if (!number(o[0], from) || !number(o[1], to)) continue;
      // The query already ensures that `to` is at or after `start`, so this puts the start inside
      // the other range: 15-30 against 10-20.
      if (from <= start) return "Início da faixa dentro de outro intervalo.";
      // Here the other range begins after the start. 5-15 against 10-20 ends inside it, while 5-30
      // encloses it and gets the general text below.
      if (from <= end && end <= to) return "Fim da faixa dentro de outro intervalo.";
      return "Intervalo informado sobrepõe outros intervalos.";
    }
  }
  return {};
}

// Each single-group authorisation names one operator group: one row per
// kind and number. The menu-change permissions ("GRUP") list many groups.
std::string oneGroupPerKind(db::Connection& c, const RowKey& key) {
  for (const Row& r : readRow(c, "IDAUTGRUPOP, NRAUTGRUPOP", "AUTGRUPOP", key).rows) {
    if (r[0].toString() == "GRUP") continue;
    const db::ResultSet groups = c.query("SELECT CDGRUPOPER FROM AUTGRUPOP WHERE IDAUTGRUPOP = :K AND NRAUTGRUPOP = :N",
                                         {{"K", r[0]}, {"N", r[1]}});
    // The row just written is among those counted, so one is the normal result and a second means
    // another group holds the same kind and number.
    if (groups.rows.size() > 1)
      return "A autorização " + r[0].toString() +
             " já tem um grupo de operadores cadastrado por outro usuário. Atualize os dados e repita a operação.";
  }
  return {};
}

// The three shares of a VET evaluation add up to 100%, to two decimals.
std::string vetShares(db::Connection& c, const RowKey& key) {
  for (const Row& r : readRow(c, "VRPERCENTCHO, VRPERCENTPTN, VRPERCENTLIP", "AVALIACAOVET", key).rows) {
    double cho, ptn, lip;
    if (!number(r[0], cho) || !number(r[1], ptn) || !number(r[2], lip)) continue;
    // Rounding absorbs binary noise and differences below half a hundredth: 33.33 + 33.33 + 33.34
    // passes, while three times 33.33 gives 99.99 and is refused.
    if (std::round((cho + ptn + lip) * 100) / 100 != 100) return "Soma dos percentuais deve ser igual a 100%.";
  }
  return {};
}

struct TableRule {
  const char* table;
  std::string (*check)(db::Connection&, const RowKey&);
  // Must be true for a check that looks beyond the written row; lockForRules takes its lock only
  // then.
  bool readsOtherRows;
};

// One entry per table, since tableRule stops at the first match. A second rule for a table has to
// go into the same function.
const TableRule kTableRules[] = {
    {"PARAMGERAL", nutrientCodes, false},
    {"SINASAFRA", harvestRanges, true},
    {"AUTGRUPOP", oneGroupPerKind, true},
    {"AVALIACAOVET", vetShares, false},
};

const TableRule* tableRule(const std::string& table) {
  for (const TableRule& r : kTableRules)
    if (same(r.table, table)) return &r;
  return nullptr;
}

struct DuplicateText {
  const char* table;
  const char* text;
};

// harvestRanges skips rows with an equal start, so for SINASAFRA a repeated start gets from here
// the same words as a start inside another range.
const DuplicateText kDuplicateTexts[] = {
    {"NDPCAL", "Produto já cadastrado"},
    {"SINASAFRA", "Início da faixa dentro de outro intervalo."},
    {"MENSAPROVCARD", "Quantidade de dias já cadastrada."},
    {"AVALIACAOVET", "Grupo de serviço informado já cadastrado."},
    {"AUTGRUPOP", "Grupo de Operadores já cadastrado."},
    {"METARISL", "Mês já cadastrado."},
};

}  // namespace

std::string valueRefusal(const std::string& table, const std::string& column, const Variant& value) {
  for (const ValueRule& r : kValueRules) {
    if (!same(r.table, table) || !same(r.column, column)) continue;
    // Tested before number(), which also answers false for null and would let a required value
    // through empty.
    if (value.isNull()) return r.missing ? r.missing : std::string();
    double d;
    if (!number(value, d)) return {};
    // With VRFATCALNDPC 0 is refused because the minimum is excluded; with QTDIAMENS 0 and 99
    // pass, while 100 and 1.5 do not.
    const bool outside = d < r.min || d > r.max || (r.aboveMin && d == r.min) || (r.whole && d != std::floor(d));
    if (!outside) return {};
    return r.label ? rangeText(r, d) : r.outside;
  }
  return {};
}

void lockForRules(db::Connection& c, const std::string& table) {
  const TableRule* r = tableRule(table);
  // Rules that read only the written row need no lock, as other saves cannot change their result.
  if (!r || !r->readsOtherRows || c.dialect() != db::Dialect::PostgreSQL) return;
  // Conflicts with itself and with every write, not with plain reads.
  c.execute(std::string("LOCK TABLE ") + r->table + " IN SHARE ROW EXCLUSIVE MODE");
}

// The changes are already in the database when this runs, so a caller that gets a text has to roll
// them back. Later rows are not checked once one is refused.
std::string storedRefusal(db::Connection& c, const std::string& table, const std::vector<RowKey>& written) {
  const TableRule* r = tableRule(table);
  if (!r) return {};
  for (const RowKey& key : written)
    if (std::string refused = r->check(c, key); !refused.empty()) return refused;
  return {};
}

std::string duplicateKeyText(const std::string& table) {
  for (const DuplicateText& d : kDuplicateTexts)
    if (same(d.table, table)) return d.text;
  return {};
}

}  // namespace pp::server

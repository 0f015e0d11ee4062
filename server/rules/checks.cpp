// The checks the general and branch tabs ask the server for before a post.
#include <cmath>
#include <cstdlib>

#include "core/errors.h"
#include "methods.h"
#include "server/packet_reader.h"
#include "server/param_pla.h"
#include "server/records.h"

namespace pp::server::rules {
namespace {

// The harvest-range checks take 999 for a bound that is not given.
constexpr double kNotGiven = 999;

// A number sent as a number or as text ("12", "12.5", "12,5").
bool readNumber(const Variant& v, double& out) {
  if (v.kind() == Variant::Kind::Int || v.kind() == Variant::Kind::Float) {
    out = v.asFloat();
    return std::isfinite(out);
  }
  if (!v.isText()) return false;
  std::string t = trimUpper(v.asText());
  for (char& ch : t)
    if (ch == ',') ch = '.';
  char* end = nullptr;
  out = std::strtod(t.c_str(), &end);
  return !t.empty() && end && *end == '\0' && std::isfinite(out);
}

double bound(const Variant& v, const char* what) {
  double d = kNotGiven;
  if (!v.isNull() && !readNumber(v, d)) throw InvalidArguments(std::string(what) + " da faixa deve ser um número.");
  return d;
}

std::vector<FieldDef> rangeFields(bool withNameAndColour) {
  std::vector<FieldDef> f = {floatField("VRLIMINFSAFR"), floatField("VRLIMSUPSAFR")};
  if (withNameAndColour) {
    f.push_back(floatField("NRCORSINSAFR"));
    f.push_back(textField("NMSINASAFRA", 20));
  }
  return f;
}

DateTime firstOfMonth(DateTime d) { return DateTime::fromDate(d.year(), d.month(), 1); }
// The last second of the month: a bound within the month, so that December
// of 9999 needs no date of the year 10000 (which PostgreSQL takes and SQLite,
// comparing texts, does not).
DateTime endOfMonth(DateTime first) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int y = first.year(), m = first.month();
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return DateTime::fromParts(y, m, days[m - 1] + (m == 2 && leap ? 1 : 0), 23, 59, 59);
}

}  // namespace

void addChecks(Registry& r) {
  // Empty when the product exists and is not in the NDPCAL list yet;
  // otherwise a key of the screen's message table.
  addOnce(r, kParamPla, "VdProduto", {arg(ArgType::Text)}, [](CallContext& c, V& a) {
    const db::ResultSet rs = c.db.query(
        "SELECT P.CDPRODUTO, N.CDPRODUTO AS LISTED FROM PRODUTO P LEFT JOIN NDPCAL N ON N.CDPRODUTO = P.CDPRODUTO "
        "WHERE P.CDARVPROD = :C",
        {{"C", trim(a[0].asText())}});
    if (rs.empty()) return Variant("Cod_naoCad");
    if (!rs.rows[0][1].isNull()) return Variant("PRODUTO_JA_CAD");
    return Variant(std::string());
  });

  // The stored ranges that hold the given start or end (bounds included);
  // a bound of 999 is not tested.
  addOnce(r, kParamPla, "GetSinaSafraAux", {arg(ArgType::Any), arg(ArgType::Any)}, [](CallContext& c, V& a) {
    const double start = bound(a[0], "O início"), end = bound(a[1], "O fim");
    return Variant(
        readPacket(c.db,
                   "SELECT VRLIMINFSAFR, VRLIMSUPSAFR, NRCORSINSAFR, NMSINASAFRA FROM SINASAFRA "
                   "WHERE (:HS = 1 AND VRLIMINFSAFR <= :S AND VRLIMSUPSAFR >= :S) "
                   "OR (:HE = 1 AND VRLIMINFSAFR <= :E AND VRLIMSUPSAFR >= :E) ORDER BY VRLIMINFSAFR",
                   {{"HS", start == kNotGiven ? 0 : 1}, {"S", start}, {"HE", end == kNotGiven ? 0 : 1}, {"E", end}},
                   rangeFields(true)));
  });

  // The stored ranges a new range ending at the given value (text, or a
  // number) could overlap: every range that starts at or before that end.
  // The screen tests each.
  addOnce(r, kParamPla, "GetPesqFaixa", {arg(ArgType::Any)}, [](CallContext& c, V& a) {
    double end = 0;
    if (!readNumber(a[0], end)) throw Error("Fim da faixa deve ser um número.");
    return Variant(readPacket(c.db,
                              "SELECT VRLIMINFSAFR, VRLIMSUPSAFR FROM SINASAFRA WHERE VRLIMINFSAFR <= :E "
                              "ORDER BY VRLIMINFSAFR",
                              {{"E", end}}, rangeFields(false)));
  });

  // True when the branch already has leftover targets for that month.
  addOnce(r, kParamPla, "VdMetaRISL", {arg(ArgType::Text), arg(ArgType::Date)}, [](CallContext& c, V& a) {
    const DateTime first = firstOfMonth(a[1].asDateTime());
    return Variant(!c.db.query("SELECT 1 AS X FROM METARISL WHERE CDFILIAL = :B AND DTREFMETRISL >= :F "
                               "AND DTREFMETRISL <= :L",
                               {{"B", branchCode(a[0].asText())}, {"F", first}, {"L", endOfMonth(first)}})
                        .empty());
  });
}

}  // namespace pp::server::rules

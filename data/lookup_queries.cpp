#include "data/lookup_queries.h"

#include <stdexcept>

namespace pp::data {

namespace {

FieldDecl code(const char* name, const char* label, int width, int size) {
  return FieldDecl{.fieldName = name, .size = size, .label = label, .displayWidth = width, .required = true};
}
FieldDecl shown(const char* name, const char* label, int size, int width = 0) {
  return FieldDecl{.fieldName = name, .size = size, .label = label, .displayWidth = width};
}
FieldDecl hidden(const char* name, int size, bool required = false) {
  return FieldDecl{.fieldName = name, .size = size, .hidden = true, .required = required};
}
FieldDecl plain(const char* name, int size, bool required = false) {
  return FieldDecl{.fieldName = name, .size = size, .required = required};
}

// SELECT columns FROM table, the filter lines joined by line breaks, ORDER BY.
std::string select(const std::string& columns, const std::string& table, const std::vector<std::string>& filter,
                   const std::string& order) {
  std::string sql = "SELECT " + columns + "\nFROM " + table;
  for (std::size_t i = 0; i < filter.size(); ++i) sql += (i == 0 ? "\nWHERE " : "\n  ") + filter[i];
  if (!order.empty()) sql += "\nORDER BY " + order;
  return sql;
}

// The same text for the generic dialect and each dialect that has its own.
db::DialectTexts same(const std::string& sql, bool oracle, bool mssql, bool interbase) {
  db::DialectTexts t;
  t.generic = sql;
  if (oracle) t.oracle = sql;
  if (mssql) t.mssql = sql;
  if (interbase) t.interbase = sql;
  return t;
}

db::DialectTexts filialTexts() {
  const std::vector<std::string> filter = {"(CDFILIAL = :P_CDFILIAL OR :P_TCDFILIAL = 'T')"};
  auto text = [&](const char* nullReplacement) {
    return select(std::string("CDFILIAL, NMFILIAL, IDCNTRRESC, ") + nullReplacement +
                      "(CDFILCENTPME, CDFILIAL) CDFILCENTPME, IDFILCENTPME",
                  "FILIAL", filter, "CDFILIAL");
  };
  db::DialectTexts t;
  t.generic = text("NVL");
  t.oracle = text("NVL");
  t.mssql = text("ISNULL");
  t.interbase = text("NVLSTR");
  t.postgresql = text("COALESCE");  // PostgreSQL has no NVL
  return t;
}

std::vector<QueryDecl> build() {
  std::vector<QueryDecl> q;
  q.push_back({"qryNutriente",
               same(select("CDNUTRIENTE, NMNUTRIENTE", "NUTRIENTE",
                           {"(CDNUTRIENTE = :P_CDNUTRIENTE OR :P_TCDNUTRIENTE = 'T')"}, "CDNUTRIENTE"),
                    true, true, true),
               {"P_CDNUTRIENTE", "P_TCDNUTRIENTE"},
               {code("CDNUTRIENTE", "Código", 6, 3), shown("NMNUTRIENTE", "Nome", 40, 25)}});
  q.push_back({"qryGrupOperServ",
               same(select("CDGRUPOPER, DSGRUPOPER", "GRUPOPER",
                           {"(CDGRUPOPER = :P_CDGRUPOPER OR :P_TCDGRUPOPER = 'T')"}, "CDGRUPOPER"),
                    true, true, false),
               {"P_CDGRUPOPER", "P_TCDGRUPOPER"},
               {code("CDGRUPOPER", "Código", 6, 2), shown("DSGRUPOPER", "Descrição", 30)}});
  q.push_back({"qryFilial",
               filialTexts(),
               {"P_CDFILIAL", "P_TCDFILIAL"},
               {code("CDFILIAL", "Código", 10, 4), shown("NMFILIAL", "Nome", 30), hidden("IDCNTRRESC", 1),
                hidden("CDFILCENTPME", 4), hidden("IDFILCENTPME", 1)}});
  q.push_back({"qryProduto",
               same(select("CDPRODUTO, CDNVPRODUTO, NMPRODUTO, CDARVPROD", "PRODUTO", {}, "CDARVPROD, CDNVPRODUTO"),
                    true, true, false),
               {},
               {shown("CDARVPROD", "Código", 20), shown("NMPRODUTO", "Nome", 50), hidden("CDNVPRODUTO", 1),
                hidden("CDPRODUTO", 10, true)}});
  q.push_back({"qryValidProd",
               same(select("CDPRODUTO, CDARVPROD, NMPRODUTO", "PRODUTO", {"(CDARVPROD = :P_CDARVPROD)"}, ""), true,
                    true, false),
               {"P_CDARVPROD"},
               {plain("CDPRODUTO", 10, true), plain("CDARVPROD", 20), plain("NMPRODUTO", 50)}});
  q.push_back({"qryTipoPrat",
               same(select("CDTIPOPRAT, NMTIPOPRAT", "TIPOPRAT",
                           {"(CDTIPOPRAT = :P_CDTIPOPRAT OR :P_TCDTIPOPRAT = 'T')"}, "CDTIPOPRAT"),
                    true, true, true),
               {"P_CDTIPOPRAT", "P_TCDTIPOPRAT"},
               {code("CDTIPOPRAT", "Código", 4, 2), shown("NMTIPOPRAT", "Nome", 15, 20)}});
  q.push_back({"qryPrato",
               same(select("CDPRATO, CDFILAUXPRAT, NMPRATO", "PRATO",
                           {"(CDNVPRATO = :P_CDNIVEL) AND", "((CDFILAUXPRAT = :P_CDFILIPROC) OR (CDFILAUXPRAT = 'P'))"},
                           "CDPRATO, CDFILAUXPRAT"),
                    true, true, false),
               {"P_CDNIVEL", "P_CDFILIPROC"},
               {code("CDPRATO", "Código", 15, 10), hidden("CDFILAUXPRAT", 4, true), shown("NMPRATO", "Nome", 40)}});
  q.push_back(
      {"qryVdPrato",
       same(select("CDPRATO, CDFILAUXPRAT, NMPRATO", "PRATO",
                   {"(CDNVPRATO = :P_CDNIVEL) AND", "(CDPRATO = :P_CDPRATO) AND", "(CDFILAUXPRAT = :P_CDFILAUXPRAT)"},
                   ""),
            true, true, false),
       {"P_CDNIVEL", "P_CDPRATO", "P_CDFILAUXPRAT"},
       {plain("CDPRATO", 10, true), plain("CDFILAUXPRAT", 4, true), plain("NMPRATO", 40)}});
  q.push_back({"qryAuxPrat",
               same(select("CDFILAUXPRAT", "PRATO", {"CDPRATO = :P_CDPRATO"}, ""), true, true, true),
               {"P_CDPRATO"},
               {plain("CDFILAUXPRAT", 4, true)}});
  q.push_back(
      {"qryTipoCard",
       same(select("CDTIPOCARD, NMTIPOCARD", "TIPOCARD",
                   {"(CDFILCENTPME = :P_CDFILCENTPME) AND", "(CDTIPOCARD   = :P_CDTIPOCARD OR :P_TCDTIPOCARD = 'T')"},
                   "CDTIPOCARD"),
            false, false, false),
       {"P_CDFILCENTPME", "P_CDTIPOCARD", "P_TCDTIPOCARD"},
       {code("CDTIPOCARD", "Código", 12, 10), shown("NMTIPOCARD", "Nome", 100)}});
  q.push_back({"qryCentral",
               same(select("CDFILCENTPME", "FILIAL", {"CDFILCENTPME = :P_CDCENTRAL"}, ""), true, true, true),
               {"P_CDCENTRAL"},
               {plain("CDFILCENTPME", 4)}});
  return q;
}

}  // namespace

const std::vector<QueryDecl>& lookupQueries() {
  static const std::vector<QueryDecl> queries = build();
  return queries;
}

const QueryDecl& lookupQuery(std::string_view name) {
  for (const QueryDecl& q : lookupQueries())
    if (name == q.name) return q;
  throw std::out_of_range("consulta desconhecida: " + std::string(name));
}

}  // namespace pp::data

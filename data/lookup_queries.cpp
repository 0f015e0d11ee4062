/*
 * Holds the lookup queries as data: SQL per dialect, parameter names and result fields.
 * montaConsultas builds the list from the small helpers above it, consultaDePesquisa finds an
 * entry by name, and configuraConsulta applies an entry to a query component.
 */
#include "data/lookup_queries.h"

#include <stdexcept>

namespace pp::data {

namespace {

// The width comes before the size here, the reverse of campoVisivel: 6, 3 for CDNUTRIENTE means a
// 3-character code shown 6 characters wide.
DeclCampo campoCodigo(const char* name, const char* label, int width, int size) {
  return DeclCampo{.fieldName = name, .size = size, .label = label, .displayWidth = width, .required = true};
}
// Size first, then width: 40, 25 for NMNUTRIENTE means 40 characters stored and 25 shown. Without
// a width the 0 stays, and declaraCampos leaves the field's default.
DeclCampo campoVisivel(const char* name, const char* label, int size, int width = 0) {
  return DeclCampo{.fieldName = name, .size = size, .label = label, .displayWidth = width};
}
// The value is still in the result row, so code can read it although a search doesn't list it.
DeclCampo campoOculto(const char* name, int size, bool required = false) {
  return DeclCampo{.fieldName = name, .size = size, .hidden = true, .required = required};
}
DeclCampo campoSimples(const char* name, int size, bool required = false) {
  return DeclCampo{.fieldName = name, .size = size, .required = required};
}

// SELECT columns FROM table, the filter lines joined by line breaks, ORDER BY.
std::string montaSelect(const std::string& columns, const std::string& table, const std::vector<std::string>& filter,
                        const std::string& order) {
  std::string sql = "SELECT " + columns + "\nFROM " + table;
  // Only line breaks and indentation go between the filter lines, so each line but the last must
  // end in its own AND, as those of qryPrato do. An empty filter produces no WHERE at all.
  for (std::size_t i = 0; i < filter.size(); ++i) sql += (i == 0 ? "\nWHERE " : "\n  ") + filter[i];
  if (!order.empty()) sql += "\nORDER BY " + order;
  return sql;
}

// The same text for the generic dialect and each dialect that has its own.
db::DialectTexts mesmoTexto(const std::string& sql, bool oracle, bool mssql, bool interbase) {
  // Texts not chosen here stay empty, and configuraConsulta passes over empty texts, so the query
  // keeps whatever it held for those dialects.
  db::DialectTexts t;
  t.generic = sql;
  if (oracle) t.oracle = sql;
  if (mssql) t.mssql = sql;
  if (interbase) t.interbase = sql;
  return t;
}

// A branch whose CDFILCENTPME is null reports its own CDFILIAL there. The function that replaces
// the null differs by dialect, which is why this query can't use mesmoTexto. The alias keeps the
// column name, so the result field declared as CDFILCENTPME still matches.
db::DialectTexts textosDaFilial() {
  const std::vector<std::string> filter = {"(CDFILIAL = :P_CDFILIAL OR :P_TCDFILIAL = 'T')"};
  auto text = [&](const char* nullReplacement) {
    return montaSelect(std::string("CDFILIAL, NMFILIAL, IDCNTRRESC, ") + nullReplacement +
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

// Keep the parts of an entry in step: every selected column has a field row, and every placeholder
// in the SQL appears in the parameter list.
std::vector<DeclConsulta> montaConsultas() {
  std::vector<DeclConsulta> q;
  q.push_back({"qryNutriente",
               mesmoTexto(montaSelect("CDNUTRIENTE, NMNUTRIENTE", "NUTRIENTE",
                                      {"(CDNUTRIENTE = :P_CDNUTRIENTE OR :P_TCDNUTRIENTE = 'T')"}, "CDNUTRIENTE"),
                          true, true, true),
               {"P_CDNUTRIENTE", "P_TCDNUTRIENTE"},
               {campoCodigo("CDNUTRIENTE", "Código", 6, 3), campoVisivel("NMNUTRIENTE", "Nome", 40, 25)}});
  q.push_back({"qryGrupOperServ",
               mesmoTexto(montaSelect("CDGRUPOPER, DSGRUPOPER", "GRUPOPER",
                                      {"(CDGRUPOPER = :P_CDGRUPOPER OR :P_TCDGRUPOPER = 'T')"}, "CDGRUPOPER"),
                          true, true, false),
               {"P_CDGRUPOPER", "P_TCDGRUPOPER"},
               {campoCodigo("CDGRUPOPER", "Código", 6, 2), campoVisivel("DSGRUPOPER", "Descrição", 30)}});
  q.push_back({"qryFilial",
               textosDaFilial(),
               {"P_CDFILIAL", "P_TCDFILIAL"},
               {campoCodigo("CDFILIAL", "Código", 10, 4), campoVisivel("NMFILIAL", "Nome", 30),
                campoOculto("IDCNTRRESC", 1), campoOculto("CDFILCENTPME", 4), campoOculto("IDFILCENTPME", 1)}});
  // With no filter and no parameters this returns every product. The code shown to the user is
  // CDARVPROD; CDPRODUTO and CDNVPRODUTO travel along as hidden fields.
  q.push_back(
      {"qryProduto",
       mesmoTexto(montaSelect("CDPRODUTO, CDNVPRODUTO, NMPRODUTO, CDARVPROD", "PRODUTO", {}, "CDARVPROD, CDNVPRODUTO"),
                  true, true, false),
       {},
       {campoVisivel("CDARVPROD", "Código", 20), campoVisivel("NMPRODUTO", "Nome", 50), campoOculto("CDNVPRODUTO", 1),
        campoOculto("CDPRODUTO", 10, true)}});
  // Goes from the displayed CDARVPROD to the CDPRODUTO behind it; no row means that no product has
  // that code.
  q.push_back({"qryValidProd",
               mesmoTexto(montaSelect("CDPRODUTO, CDARVPROD, NMPRODUTO", "PRODUTO", {"(CDARVPROD = :P_CDARVPROD)"}, ""),
                          true, true, false),
               {"P_CDARVPROD"},
               {campoSimples("CDPRODUTO", 10, true), campoSimples("CDARVPROD", 20), campoSimples("NMPRODUTO", 50)}});
  q.push_back({"qryTipoPrat",
               mesmoTexto(montaSelect("CDTIPOPRAT, NMTIPOPRAT", "TIPOPRAT",
                                      {"(CDTIPOPRAT = :P_CDTIPOPRAT OR :P_TCDTIPOPRAT = 'T')"}, "CDTIPOPRAT"),
                          true, true, true),
               {"P_CDTIPOPRAT", "P_TCDTIPOPRAT"},
               {campoCodigo("CDTIPOPRAT", "Código", 4, 2), campoVisivel("NMTIPOPRAT", "Nome", 15, 20)}});
  // Accepts rows of the given CDFILAUXPRAT as well as those marked 'P', so one CDPRATO may be
  // listed under both. The hidden CDFILAUXPRAT tells such rows apart.
  q.push_back({"qryPrato",
               mesmoTexto(montaSelect("CDPRATO, CDFILAUXPRAT, NMPRATO", "PRATO",
                                      {"(CDNVPRATO = :P_CDNIVEL) AND",
                                       "((CDFILAUXPRAT = :P_CDFILIPROC) OR (CDFILAUXPRAT = 'P'))"},
                                      "CDPRATO, CDFILAUXPRAT"),
                          true, true, false),
               {"P_CDNIVEL", "P_CDFILIPROC"},
               {campoCodigo("CDPRATO", "Código", 15, 10), campoOculto("CDFILAUXPRAT", 4, true),
                campoVisivel("NMPRATO", "Nome", 40)}});
  // Unlike qryPrato this has no 'P' alternative: the caller must pass the exact CDFILAUXPRAT,
  // which can be 'P' itself.
  q.push_back(
      {"qryVdPrato",
       mesmoTexto(
           montaSelect(
               "CDPRATO, CDFILAUXPRAT, NMPRATO", "PRATO",
               {"(CDNVPRATO = :P_CDNIVEL) AND", "(CDPRATO = :P_CDPRATO) AND", "(CDFILAUXPRAT = :P_CDFILAUXPRAT)"}, ""),
           true, true, false),
       {"P_CDNIVEL", "P_CDPRATO", "P_CDFILAUXPRAT"},
       {campoSimples("CDPRATO", 10, true), campoSimples("CDFILAUXPRAT", 4, true), campoSimples("NMPRATO", 40)}});
  // A dish code may have several CDFILAUXPRAT values. No order is requested, so the row that comes
  // first is not defined.
  q.push_back({"qryAuxPrat",
               mesmoTexto(montaSelect("CDFILAUXPRAT", "PRATO", {"CDPRATO = :P_CDPRATO"}, ""), true, true, true),
               {"P_CDPRATO"},
               {campoSimples("CDFILAUXPRAT", 4, true)}});
  // The all-rows parameter lifts only the test on the code; the rows stay limited to the given
  // CDFILCENTPME. The inner parentheses around the OR keep it that way.
  q.push_back({"qryTipoCard",
               mesmoTexto(montaSelect("CDTIPOCARD, NMTIPOCARD", "TIPOCARD",
                                      {"(CDFILCENTPME = :P_CDFILCENTPME) AND",
                                       "(CDTIPOCARD   = :P_CDTIPOCARD OR :P_TCDTIPOCARD = 'T')"},
                                      "CDTIPOCARD"),
                          false, false, false),
               {"P_CDFILCENTPME", "P_CDTIPOCARD", "P_TCDTIPOCARD"},
               {campoCodigo("CDTIPOCARD", "Código", 12, 10), campoVisivel("NMTIPOCARD", "Nome", 100)}});
  // Tells whether some branch names this code as its central; one row comes back per such branch.
  // It compares the stored column, without the null replacement of qryFilial.
  q.push_back({"qryCentral",
               mesmoTexto(montaSelect("CDFILCENTPME", "FILIAL", {"CDFILCENTPME = :P_CDCENTRAL"}, ""), true, true, true),
               {"P_CDCENTRAL"},
               {campoSimples("CDFILCENTPME", 4)}});
  return q;
}

}  // namespace

const std::vector<DeclConsulta>& consultasDePesquisa() {
  // Built at the first call and then unchanged, so references to the list and its entries stay
  // valid until the program ends.
  static const std::vector<DeclConsulta> queries = montaConsultas();
  return queries;
}

const DeclConsulta& consultaDePesquisa(std::string_view name) {
  for (const DeclConsulta& q : consultasDePesquisa())
    if (name == q.name) return q;
  throw std::out_of_range("consulta desconhecida: " + std::string(name));
}

}  // namespace pp::data

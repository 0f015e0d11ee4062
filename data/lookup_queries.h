#pragma once
// The local queries that answer the screen's code lookups directly on the
// suite's database connection: their SQL per dialect, parameters and result
// fields. All parameters are texts. A code parameter is named after its
// column with the prefix P_ (P_CDNUTRIENTE); an all-rows parameter puts a T
// after that prefix (P_TCDNUTRIENTE) and selects every row when it holds
// "T"; any other value ("N", "X", empty or null) keeps the row of the code.
#include <string>
#include <string_view>
#include <vector>

#include "data/field_decl.h"
#include "db/dialect.h"

namespace pp {
class TADOIBQuery;
}

namespace pp::data {

struct DeclConsulta {
  const char* name;  // component name, "qryNutriente"
  db::DialectTexts sql;
  std::vector<const char*> params;  // in the order the screen sets them
  std::vector<DeclCampo> fields;    // result fields; hidden ones are not listed by a search
};

// qryNutriente, qryGrupOperServ, qryFilial, qryProduto, qryValidProd,
// qryTipoPrat, qryPrato, qryVdPrato, qryAuxPrat, qryTipoCard, qryCentral.
const std::vector<DeclConsulta>& consultasDePesquisa();
// Throws std::out_of_range for a name that is not one of them.
const DeclConsulta& consultaDePesquisa(std::string_view name);

// Gives a closed query its SQL texts and persistent result fields.
void configuraConsulta(TADOIBQuery& query, const DeclConsulta& decl);

}  // namespace pp::data

#include "data/lookup_queries.h"
#include "host/adoibquery.h"

namespace pp::data {

// The texts are set together, so that the parameters are declared once from
// all of them (each text set alone declares them anew from every text).
void configuraConsulta(TADOIBQuery& query, const DeclConsulta& decl) {
  db::DialectTexts texts = query.sql();
  texts.generic = decl.sql.generic;
  const std::pair<std::string*, const std::string*> own[] = {{&texts.oracle, &decl.sql.oracle},
                                                             {&texts.mssql, &decl.sql.mssql},
                                                             {&texts.interbase, &decl.sql.interbase},
                                                             {&texts.sqlite, &decl.sql.sqlite},
                                                             {&texts.postgresql, &decl.sql.postgresql}};
  for (const auto& [mine, text] : own)
    if (!text->empty()) *mine = *text;
  query.setSql(texts);
  declaraCampos(query, decl.fields);
}

}  // namespace pp::data

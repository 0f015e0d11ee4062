#pragma once
// What every code lookup of the screen shares: preparing a lookup query
// before its search, looking a code up, copying a pick into the code and
// name edits, the code-edit conventions of the nutrient and group families
// and the validation routine CheckCodigo.
#include <optional>
#include <string>

namespace pp {
class ClientDataSet;
class DataSource;
class Edit;
class Field;
class TADOIBQuery;
class TMessages;
}  // namespace pp

namespace pp::data {

// ---- lookup queries --------------------------------------------------------

// Before a search over every nutrient: closed, P_TCDNUTRIENTE "T",
// P_CDNUTRIENTE empty (the button opens it).
void preparaTodosNutrientes(TADOIBQuery& qryNutriente);
// Before a search over every operator group: closed, P_TCDGRUPOPER "T",
// P_CDGRUPOPER empty (or null).
void preparaTodosGrupos(TADOIBQuery& qryGrupOperServ, bool nullCode = false);

// The name of one nutrient code (P_TCDNUTRIENTE "N"); nullopt when the code
// has no row. The query is left open on the row.
std::optional<std::string> buscaNomeNutriente(TADOIBQuery& qryNutriente, const std::string& code);
// The description of one operator group (P_TCDGRUPOPER empty, or null);
// nullopt when the group has no row. The query is left open on the row.
std::optional<std::string> buscaNomeGrupo(TADOIBQuery& qryGrupOperServ, const std::string& code,
                                          bool nullAllRows = false);

// ---- after a pick -----------------------------------------------------------

// Puts the data set into edit unless it is editing already (a data set
// without rows gets a new one).
void poeEmEdicao(ClientDataSet& dataSet);
// Writes a picked code into a code edit: a data-aware edit hands it to its
// field, a plain edit shows it.
void poeCodigo(Edit& codeEdit, const std::string& code);
// The nutrient, service and operation-type pick: the data set of the form's
// current data source goes into edit, then the code edit and the name edit
// take the picked row's code and name.
void copiaEscolha(DataSource& current, Edit& codeEdit, const std::string& code, Edit& nameEdit,
                  const std::string& name);

// ---- code-edit conventions --------------------------------------------------

// What CheckCodigo reads: the nutrient query, the branch's services and the
// nutrition message table.
struct FontesCheckCodigo {
  TADOIBQuery& qryNutriente;
  ClientDataSet& cdsServico;
  const TMessages& msgCalcNutr;
};

// Validates the code held by `code` and shows its name in `nameEdit`:
// a blank code passes untouched; otherwise the code is normalised to the
// field's width and written back, then looked up: CDSERVRETPME of the
// branch record among the branch's services (only while that list is
// browsing; "Serv_N_Cad" when missing), any other field among the
// nutrients ("Nutri_N_Cad"). On failure the field's control takes the
// focus and the error propagates.
void CheckCodigo(const FontesCheckCodigo& check, Edit& nameEdit, Field& code);

// Nutrient family, general record: a change clears the name while the
// form's current data source is in edit (not insert); leaving the edit
// checks the code while it is in edit or insert.
void mudouCodigoNutriente(const DataSource& current, Edit& nameEdit);
void saiuCodigoNutriente(const DataSource& current, const FontesCheckCodigo& check, Edit& nameEdit, Field& code);

// Nutrient family, branch record (the four report nutrients and the
// automatic-withdrawal service): a change clears the name while the branch
// record is in edit or insert; leaving the edit acts only when the form's
// current data set is the branch record in edit or insert, clears the field
// of a blank edit and checks the code.
void mudouCodigoDaFilial(const ClientDataSet& branchRecord, Edit& nameEdit);
void saiuCodigoDaFilial(const DataSource& current, const ClientDataSet& branchRecord, Edit& codeEdit,
                        const FontesCheckCodigo& check, Edit& nameEdit, Field& code);

// Group family: every change clears the name and shows the description of
// the typed text at once (blank when no group has that code).
void mudouCodigoGrupo(TADOIBQuery& qryGrupOperServ, const Edit& codeEdit, Edit& nameEdit);

// Group family, leaving a code edit; a blank edit passes unchecked, and so
// does any edit while its data set is neither editing nor inserting.
// Codes of the general record: the text is normalised to 2 characters in the
// edit and the field, looked up, and the field keeps the code found (blank
// when none). An unknown code focuses the edit and raises "GRUPO_NAO_CAD".
void saiuCodigoGrupoDoRegistro(const ClientDataSet& record, TADOIBQuery& qryGrupOperServ, const TMessages& msgPadrao,
                               Edit& codeEdit, Field& code, Edit& nameEdit);
// One kind of authorisation (a row of its own data set): CDGRUPOPER takes the
// normalised text and IDAUTGRUPOP the kind; an unknown code focuses the edit,
// blanks it and raises "GRUPO_NAO_CAD".
void saiuCodigoGrupoDoTipo(ClientDataSet& kindSet, const std::string& kind, TADOIBQuery& qryGrupOperServ,
                           const TMessages& msgPadrao, Edit& codeEdit, Edit& nameEdit);

}  // namespace pp::data

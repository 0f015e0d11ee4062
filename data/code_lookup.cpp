/*
 * Checks typed codes against queries or data sets and shows the matching name beside them.
 * Handlers named mudou clear or refresh the name while the code changes; those named saiu check
 * the code on leaving the box, and only while the record is in edit or insert. An unknown code
 * ends in Consiste::MensErro, which does not return, so whatever the screen or record must hold is
 * set before it. The queries are shared, so each lookup closes them and sets their parameters
 * again.
 */
#include "data/code_lookup.h"

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "host/adoibquery.h"
#include "host/consiste.h"
#include "host/messages.h"

namespace pp::data {

namespace {

bool emEdicaoOuInclusao(DataSetState s) { return s == DataSetState::Edit || s == DataSetState::Insert; }

// Runs the query for one code and answers the named column of its row.
std::optional<std::string> procuraNome(TADOIBQuery& q, const char* codeParam, const std::string& code,
                                       const char* allParam, const Variant& allValue, const char* resultField) {
  q.close();
  q.paramByName(codeParam).setAsString(code);
  q.paramByName(allParam).setValue(allValue);
  q.open();
  if (q.isEmpty()) return std::nullopt;
  return q.fieldByName(resultField).asString();
}

}  // namespace

// Leaves the query closed for the caller to open. A lookup by code overwrites both parameters, so
// this must run again before the full list is wanted.
void preparaTodosNutrientes(TADOIBQuery& q) {
  q.close();
  q.paramByName("P_TCDNUTRIENTE").setAsString("T");
  q.paramByName("P_CDNUTRIENTE").setAsString("");
}

// Null and "" are different values to the query, so nullCode must suit the SQL of the query
// passed.
void preparaTodosGrupos(TADOIBQuery& q, bool nullCode) {
  q.close();
  if (nullCode)
    q.paramByName("P_CDGRUPOPER").clear();
  else
    q.paramByName("P_CDGRUPOPER").setAsString("");
  q.paramByName("P_TCDGRUPOPER").setAsString("T");
}

std::optional<std::string> buscaNomeNutriente(TADOIBQuery& q, const std::string& code) {
  return procuraNome(q, "P_CDNUTRIENTE", code, "P_TCDNUTRIENTE", Variant("N"), "NMNUTRIENTE");
}

std::optional<std::string> buscaNomeGrupo(TADOIBQuery& q, const std::string& code, bool nullAllRows) {
  return procuraNome(q, "P_CDGRUPOPER", code, "P_TCDGRUPOPER", nullAllRows ? Variant() : Variant(""), "DSGRUPOPER");
}

void poeEmEdicao(ClientDataSet& dataSet) {
  if (!dataSet.editing()) dataSet.edit();
}

// A bound box is written through its field, so that the record gets the code too; an unbound one
// only shows it.
void poeCodigo(Edit& codeEdit, const std::string& code) {
  if (auto* dbe = dynamic_cast<DBEdit*>(&codeEdit); dbe && dbe->field()) {
    dbe->field()->setAsString(code);
    return;
  }
  codeEdit.setText(code);
}

void copiaEscolha(DataSource& current, Edit& codeEdit, const std::string& code, Edit& nameEdit,
                  const std::string& name) {
  // Edit mode comes first, since poeCodigo may write to a field of this record.
  if (ClientDataSet* ds = current.dataSet()) poeEmEdicao(*ds);
  poeCodigo(codeEdit, code);
  nameEdit.setText(name);
}

// Only CDSERVRETPME of cdsParamPlaneja is looked up as a service; any other field is taken as a
// nutrient code. An empty code is accepted and leaves the name alone.
void CheckCodigo(const FontesCheckCodigo& check, Edit& nameEdit, Field& code) {
  const std::string text = code.asString();
  if (Consiste::EmptyString(text)) return;
  try {
    code.setAsString(Consiste::Ajusta(text, code.size()));
    const bool service =
        code.fieldName() == "CDSERVRETPME" && code.dataSet() && code.dataSet()->name() == "cdsParamPlaneja";
    if (service) {
      ClientDataSet& servico = check.cdsServico;
      // While the services are not in browse state the code stays adjusted but unchecked, and the
      // name is not touched.
      if (servico.state() != DataSetState::Browse) return;
      if (!servico.locate("CDSERVFILI", Variant(code.asString())))
        Consiste::MensErro(check.msgCalcNutr.msg("Serv_N_Cad"));
      nameEdit.setText(servico.fieldByName("NMSERVICO").asString());
      return;
    }
    const auto name = buscaNomeNutriente(check.qryNutriente, code.asString());
    if (!name) Consiste::MensErro(check.msgCalcNutr.msg("Nutri_N_Cad"));
    nameEdit.setText(*name);
  } catch (...) {
    // Returns the user to the faulty code before the error goes on to the caller.
    code.focusControl();
    throw;
  }
}

void mudouCodigoNutriente(const DataSource& current, Edit& nameEdit) {
  if (current.state() == DataSetState::Edit) nameEdit.setText("");
}

void saiuCodigoNutriente(const DataSource& current, const FontesCheckCodigo& check, Edit& nameEdit, Field& code) {
  if (emEdicaoOuInclusao(current.state())) CheckCodigo(check, nameEdit, code);
}

void mudouCodigoDaFilial(const ClientDataSet& branchRecord, Edit& nameEdit) {
  if (emEdicaoOuInclusao(branchRecord.state())) nameEdit.setText("");
}

void saiuCodigoDaFilial(const DataSource& current, const ClientDataSet& branchRecord, Edit& codeEdit,
                        const FontesCheckCodigo& check, Edit& nameEdit, Field& code) {
  // The same box may be showing another data set; then the branch's code must not be touched.
  if (current.dataSet() != &branchRecord || !emEdicaoOuInclusao(branchRecord.state())) return;
  // A blanked box is stored as null, not as an empty string.
  if (Consiste::EmptyString(codeEdit.text())) code.clear();
  CheckCodigo(check, nameEdit, code);
}

void mudouCodigoGrupo(TADOIBQuery& q, const Edit& codeEdit, Edit& nameEdit) {
  // Cleared first, so a query that throws does not leave the old name beside a new code.
  nameEdit.setText("");
  nameEdit.setText(buscaNomeGrupo(q, codeEdit.text()).value_or(""));
}

namespace {
[[noreturn]] void recusaGrupo(const TMessages& msgPadrao, Edit& codeEdit) {
  codeEdit.setFocus();
  Consiste::MensErro(msgPadrao.msg("GRUPO_NAO_CAD"));
}
}  // namespace

void saiuCodigoGrupoDoRegistro(const ClientDataSet& record, TADOIBQuery& q, const TMessages& msgPadrao, Edit& codeEdit,
                               Field& code, Edit& nameEdit) {
  if (!emEdicaoOuInclusao(record.state()) || Consiste::EmptyString(codeEdit.text())) return;
  const std::string typed = Consiste::Ajusta(codeEdit.text(), 2);
  codeEdit.setText(typed);
  code.setAsString(typed);
  const auto name = buscaNomeGrupo(q, typed, true);
  // The record takes the code as the query returns it, or "" when there is no such group, so the
  // unknown code is not kept in the field.
  code.setAsString(name ? q.fieldByName("CDGRUPOPER").asString() : "");
  nameEdit.setText(name.value_or(""));
  if (!name) recusaGrupo(msgPadrao, codeEdit);
}

void saiuCodigoGrupoDoTipo(ClientDataSet& kindSet, const std::string& kind, TADOIBQuery& q, const TMessages& msgPadrao,
                           Edit& codeEdit, Edit& nameEdit) {
  if (!emEdicaoOuInclusao(kindSet.state()) || Consiste::EmptyString(codeEdit.text())) return;
  Field& code = kindSet.fieldByName("CDGRUPOPER");
  code.setAsString(Consiste::Ajusta(codeEdit.text(), 2));
  const auto name = buscaNomeGrupo(q, code.asString());
  nameEdit.setText(name.value_or(""));
  // Stored before the refusal below, which would otherwise skip it.
  kindSet.fieldByName("IDAUTGRUPOP").setAsString(kind);
  if (!name) {
    codeEdit.setText("");
    recusaGrupo(msgPadrao, codeEdit);
  }
}

}  // namespace pp::data

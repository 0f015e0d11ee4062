#include "general/grupo_operador.h"

#include <utility>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/checklistbox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "host/adoibquery.h"
#include "host/consiste.h"
#include "net/net_connection.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabGrupoOperador::TabGrupoOperador(TfrmParamPla& form) : AbaParamPla(form, *form.tshGrupoOperador, form.mnuGrupoOperador) {}

// --- the shell's rows for this tab

namespace {
// The group of `edit` looked up; the name edit shows its name ("" when
// the code is blank or unknown). With `rewrite` the code edit takes the
// code found.
void mostraGrupo(TfrmParamPla& f, DBEdit& edit, Edit& name, bool rewrite) {
  if (Consiste::EmptyString(edit.text())) {
    name.setText("");
    return;
  }
  TADOIBQuery& q = *f.qryGrupOperServ;
  q.close();
  q.paramByName("P_CDGRUPOPER").setAsString(edit.text());
  q.paramByName("P_TCDGRUPOPER").setAsString("");
  q.open();
  const bool found = !q.isEmpty();
  if (rewrite) edit.setText(found ? q.fieldByName("CDGRUPOPER").asString() : std::string());
  name.setText(found ? q.fieldByName("DSGRUPOPER").asString() : std::string());
}
}  // namespace

void TabGrupoOperador::entrar() { tshGrupoOperadorEnter(); }
void TabGrupoOperador::aoMudarAba() { ativaGrupoOper(); }

void TabGrupoOperador::incluir() {
  f.cdsAutAlterCard->insert();
  focaColuna(*f.dbgAltCard, "CDGRUPOPER");
}

bool TabGrupoOperador::alterar() {
  if (f.dbeCdGrupOperServ->canFocus()) f.dbeCdGrupOperServ->setFocus();
  return true;
}

bool TabGrupoOperador::mudouEstado(bool navegando) {
  bool listas = false;
  for (ClientDataSet* ds : {f.cdsParamGeral, f.cdsAutGrupOp, f.cdsAltRecLoc, f.cdsCardDescentr, f.cdsAutRecCus,
                            f.cdsCustoPadrao, f.cdsAltLibCard, f.cdsSubsPrato})
    listas = listas || ds->editing();
  f.dbgAltCard->setEnabled(!listas);
  f.clbAutAlter->setEnabled(!listas);
  const ClientDataSet* atual = f.dataSetPadrao();
  if (atual && atual->name() != f.cdsAutAlterCard->name()) f.Habilita(false, navegando, false, false, navegando);
  return true;
}

bool TabGrupoOperador::confirmar() {
  for (ClientDataSet* ds : {f.cdsAutGrupOp, f.cdsAutAlterCard, f.cdsAltRecLoc, f.cdsAltLibCard, f.cdsCardDescentr,
                            f.cdsAutRecCus, f.cdsCustoPadrao, f.cdsParamGeral, f.cdsSubsPrato})
    if (ds->editing()) ds->post();
  return true;
}

void TabGrupoOperador::depoisCancelar() { cdsAutAlterCardAfterScroll(); }
void TabGrupoOperador::verificar() { Atualiza_GrupoOper(); }

void TabGrupoOperador::tshGrupoOperadorEnter() {
  if (f.dtsPadrao->state() == DataSetState::Browse) f.carregaParamGeral();
}

void TabGrupoOperador::ativaGrupoOper() { carregaGrupos(false); }

// Activation and refresh differ in the order of the kinds asked, in
// whether the three record codes are rewritten, and in whether the first
// three kinds are reloaded when their box shows a code.
void TabGrupoOperador::carregaGrupos(bool atualiza) {
  tshGrupoOperadorEnter();
  for (auto [edit, name] : {std::pair{f.dbeCdGrupOperServ, f.edtNmGrupOperServ},
                            std::pair{f.dbeCdGrupOperExtr, f.edtNmGrupOperExtr},
                            std::pair{f.dbeCdGrupOperRepa, f.edtNmGrupOperRepa}})
    if (!Consiste::EmptyString(edit->text())) mostraGrupo(f, *edit, *name, !atualiza);
  const char* const ordem[] = {atualiza ? "RCUS" : "ARRV", atualiza ? "CARD" : "RCUS", atualiza ? "ARRV" : "CARD",
                               "LCMR", "GRUP", "LRCD", "RECC", "ACPS", "SBTP"};
  VariantArray kinds;
  for (const char* k : ordem) kinds.push_back(Variant(k));
  VariantArray list =
      resultadoLista(f.netParamPla->appServer().call("getGrupoOper", {Variant(kinds), Variant("000")}), 9);
  struct Box {
    std::size_t element;
    ClientDataSet* ds;
    DBEdit* edit;
    Edit* name;
  };
  auto carregaCaixa = [&](const Box& b, bool sempre) {
    if (sempre || Consiste::EmptyString(b.edit->text())) carregaElemento(*b.ds, list, b.element);
    if (sempre || !Consiste::EmptyString(b.edit->text())) mostraGrupo(f, *b.edit, *b.name, !sempre);
  };
  carregaCaixa({atualiza ? 2u : 0u, f.cdsAltRecLoc, f.dbeAltRecLoc, f.edtAltRecLoc}, atualiza);
  carregaCaixa({atualiza ? 0u : 1u, f.cdsAutGrupOp, f.dbeGrOpRefCus, f.edtNmGrOpRefCus}, atualiza);
  carregaCaixa({3, f.cdsAltLibCard, f.dbeAltLibCard, f.edtAltLibCard}, atualiza);
  carregaPacote(*f.cdsAutAlterCard, list.at(4));  // a copy: the list's copy goes below
  carregaElemento(*f.cdsVdCdGrupOper, list, 4);
  if (Consiste::EmptyString(f.dbeCardDescentr->text())) {
    carregaElemento(*f.cdsCardDescentr, list, 5);
    mostraGrupo(f, *f.dbeCardDescentr, *f.edtCardDescentr, false);
  }
  carregaCaixa({6, f.cdsAutRecCus, f.dbeGrOpRecCus, f.edtGrOpRecCus}, false);
  carregaCaixa({7, f.cdsCustoPadrao, f.dbeCustoPadrao, f.edtCustoPadrao}, false);
  carregaCaixa({8, f.cdsSubsPrato, f.dbeSubsPrato, f.edtSubsPrato}, false);
  const ClientDataSet* atual = f.dataSetPadrao();
  if (f.cdsAutAlterCard->state() == DataSetState::Browse && atual && atual->name() != f.cdsAutAlterCard->name())
    f.Habilita(false, true, false, false, true);
}

void TabGrupoOperador::Atualiza_GrupoOper() {
  if (f.naAba(&sheet())) carregaGrupos(true);
}

void TabGrupoOperador::cdsAutAlterCardAfterScroll() {}

// --- the tab's own handlers

}  // namespace pp

// Pages and tabs: the changes with their vetoes, what each change loads,
// the menu items that choose a tab, and the data sources given back.
#include <exception>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/services.h"
#include "host/adoibquery.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/valida_filial.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {
namespace {

// An error of a page or tab change: shown in an error dialog with OK, and
// the change refused.
template <class Fn>
void recusaComErro(bool& allowChange, Fn&& fn) {
  // The body runs inside a change event, so a failure has to become a veto instead of an
  // exception. A normal return leaves allowChange as it was passed in.
  try {
    fn();
  } catch (const Abort&) {
    // Abort refuses the change silently: it has its own handler ahead of the general one, so no
    // dialog appears.
    allowChange = false;
  } catch (const std::exception& e) {
    allowChange = false;
    services().messageDialog().show(e.what(), DialogType::Error, DialogButtons(DialogButton::Ok), 0);
  }
}

// A record being inserted counts as well as one being edited; the handlers below use this to
// decide whether something must be confirmed before the user leaves.
bool editando(const DataSource* d) {
  const DataSetState s = d->state();
  return s == DataSetState::Edit || s == DataSetState::Insert;
}

}  // namespace

bool TfrmParamPla::naGeral() const { return pgcPadrao->activePage() == tshPadrao; }
bool TfrmParamPla::naFilial() const { return pgcPadrao->activePage() == tshFilial; }

// Both levels must match, because each inner page control still has an active tab while the other
// page is shown. A sheet whose parent is not pgcPlanejGeral is looked for on page "Filial".
bool TfrmParamPla::naAba(const TabSheet* sheet) const {
  if (sheet->parent() == pgcPlanejGeral) return naGeral() && pgcPlanejGeral->activePage() == sheet;
  return naFilial() && pgcPlanejFili->activePage() == sheet;
}

// Called after every page and tab change, and it binds the whole fixed set whichever tab is
// active. A control whose data source is changed elsewhere therefore returns to the one listed
// here at the next change.
void TfrmParamPla::Atualiza_DataSources() {
  for (DBEdit* e : {dbeCdCarboi, dbeCdProteinas, dbeArquivo}) e->setDataSource(dtsParamGeral);
  dbgFatCalc->setDataSource(dtsNDPCal);
  dbgSinalizadores->setDataSource(dtsSinaSafra);
  dbgAltCard->setDataSource(dtsAutAlterCard);
  dbgMsgAviso->setDataSource(dtsMensAprovCard);
  dbeMsgCardBloq->setDataSource(dtsMsgCardBloq);
  for (DBEdit* e : {dbeLayout, dbeCdNutriente1, dbeCdNutriente2, dbeCdNutriente3, dbeCdNutriente4, dbeTPConsFix,
                    dbePratConsFix, dbeTPConsPerc, dbePratConsPerc})
    e->setDataSource(dtsParamPlaneja);
  dbgMetas->setDataSource(dtsMetaRISL);
}

void TfrmParamPla::pgcPadraoChanging(Control&, bool& allowChange) {
  recusaComErro(allowChange, [this] {
    if (naFilial()) {
      // Done first, so that the editing test at the end of the handler looks at the general record
      // and not at the data set tshRISL was using.
      if (pgcPlanejFili->activePage() == tshRISL) dtsPadrao->setDataSet(cdsParamGeral);
      medCdFilialExit(*medCdFilial);
    }
    medCdFilialExit(*medCdFilial);
    // Confirmation comes last, after the branch field's exit handling. If it throws, recusaComErro
    // keeps the user on the page.
    if (editando(dtsPadrao)) sbtConfirmarClick(*sbtConfirmar);
  });
}

void TfrmParamPla::pgcPadraoChange(Control&) {
  Atualiza_DataSources();
  mnuGeral->setChecked(naGeral());
  mnuFilial->setChecked(naFilial());
  if (naGeral()) {
    AbaParamPla* aba = abaGeral();
    // The VET tab, or a page without a tab object, gets only the data sources and the menu marks;
    // none of the tab hooks below run for it.
    if (!aba || pgcPlanejGeral->activePage() == tshAvaliacaoVet) return;
    // The order of hooks is entrar, then aoMudarAba (reached through pgcPlanejGeralChange), then
    // aoMudarPagina.
    aba->entrar();
    pgcPlanejGeralChange(*pgcPlanejGeral);
    aba->aoMudarPagina();
    return;
  }
  if (!naFilial()) return;
  // While the user is still typing a branch, no command is enabled and the tab's hook is not
  // called.
  if (medCdFilial->focused()) {
    Habilita(kNenhumComando);
    return;
  }
  if (!Vindmar::ModuFili() && medCdFilial->canFocus()) medCdFilial->setFocus();
  if (AbaParamPla* aba = abaFilial()) aba->aoMudarPagina();
}

void TfrmParamPla::tshPadraoEnter(Control&) {
  if (AbaParamPla* aba = abaGeral()) aba->aoEntrarPagina();
}

void TfrmParamPla::tshFilialEnter(Control&) {
  if (medCdFilial->focused()) return;
  if (AbaParamPla* aba = abaFilial()) aba->aoEntrarPagina();
}

void TfrmParamPla::pgcPlanejGeralChange(Control&) {
  Atualiza_DataSources();
  // Tabs of the other page are skipped, so their items keep the marks they had; a tab may also
  // have no menu item.
  for (const auto& a : abas())
    if (a->geral() && a->itemMenu()) a->itemMenu()->setChecked(&a->folha() == pgcPlanejGeral->activePage());
  if (AbaParamPla* aba = abaGeral()) aba->aoMudarAba();
}

// Focus enters the tabs of page "Filial": the branch is validated and its
// record and lists are loaded.
void TfrmParamPla::pgcPlanejFiliEnter(Control&) {
  carregaRetiMere();
  pgcPlanejFili->setVisible(true);
  grbCorLinhaCar->setEnabled(true);
  grbCorSafra->setEnabled(true);

  // The adjusted code goes back into the field, so what the user sees is what the query below
  // receives.
  const std::string code = Consiste::Ajusta(medCdFilial->text(), 4);
  medCdFilial->setText(code);
  // Always leaves by throwing, so each line after a call to it can rely on that check having
  // passed. Focus returns to the branch field before the message goes up.
  auto recusa = [this](const char* key) {
    pgcPlanejFili->setVisible(true);
    if (medCdFilial->canFocus()) medCdFilial->setFocus();
    throw Error(msgCalcNutr->msg(key));
  };
  if (Consiste::EmptyString(code)) recusa("Fili_Inf");
  // The query may still be open from the previous branch; closing it first makes open() run with
  // the new parameters.
  qryFilial->close();
  qryFilial->paramByName("P_CDFILIAL").setAsString(code);
  qryFilial->paramByName("P_TCDFILIAL").setAsString("N");
  qryFilial->open();
  if (qryFilial->isEmpty()) recusa("Fili_Inv");
  edtNmFilial->setText(qryFilial->fieldByName("NMFILIAL").asString());
  // Tested after the name is displayed, so a branch refused here still shows its name beside the
  // code.
  if (qryFilial->fieldByName("IDCNTRRESC").asString() == "S") recusa("Fili_Contr");

  // Loading comes before display: the branch data, then filialCarregada on every tab, then the
  // nutrients, then filialMostrada. A tab that needs another tab's loaded data should read it in
  // filialMostrada.
  carregaFilial();
  for (const auto& a : abas()) a->filialCarregada();
  mostraNutrientesFilial();
  // An edit still open on the branch record at this point is dropped, so the tabs are shown a
  // record that is not being edited.
  if (cdsParamPlaneja->editing()) cdsParamPlaneja->cancel();
  for (const auto& a : abas()) a->filialMostrada();
  habilitaRetiradaInventario();
  if (AbaParamPla* aba = abaFilial()) aba->aoEntrarFilial();
  coloreAmostras();
  if (rislFechado()) carregaRISL();
  if (!Vindmar::ModuFili())
    carregaPacote(*cdsConsumo, netParamPla->appServer().call("GetConsumo", {Variant(branchCode())}));
  // With an edit pending on dtsPadrao the tab change is not replayed, so the commands and focus it
  // would set stay as they are.
  if (!editando(dtsPadrao)) pgcPlanejFiliChange(*pgcPlanejFili);
  // Second call during the same entry, now that the goals and the consumption list have been dealt
  // with. Implementations of filialMostrada must give the same result when run twice.
  for (const auto& a : abas()) a->filialMostrada();
}

void TfrmParamPla::pgcPlanejFiliChanging(Control&, bool& allowChange) {
  // A stray edit of the branch record (a control bound to it while another
  // data set is the one edited) is dropped; the record itself, when it is
  // the one edited, is confirmed below.
  if (cdsParamPlaneja->editing() && dtsPadrao->dataSet() != cdsParamPlaneja) cdsParamPlaneja->cancel();
  recusaComErro(allowChange, [this] {
    // The four nutrients are checked only when an edit is about to be confirmed. Each name field
    // goes with the code field of the same number, for example edtNmNutriente3 with CDNUTRRELAT3.
    if (pgcPlanejFili->activePage() == tshPlanejamento && editando(dtsPadrao)) {
      const std::pair<Edit*, const char*> codigos[] = {{edtNmNutriente1, "CDNUTRRELAT1"},
                                                       {edtNmNutriente2, "CDNUTRRELAT2"},
                                                       {edtNmNutriente3, "CDNUTRRELAT3"},
                                                       {edtNmNutriente4, "CDNUTRRELAT4"}};
      for (const auto& [name, field] : codigos) CheckCodigo(*name, cdsParamPlaneja->fieldByName(field));
    }
    // Runs even when nothing is being edited, so an invalid branch also blocks a plain tab change.
    validaFilial();
    if (editando(dtsPadrao)) sbtConfirmarClick(*sbtConfirmar);
  });
}

void TfrmParamPla::pgcPlanejFiliChange(Control&) {
  for (const auto& a : abas())
    if (!a->geral() && a->itemMenu()) a->itemMenu()->setChecked(&a->folha() == pgcPlanejFili->activePage());
  Atualiza_DataSources();
  if (medCdFilial->focused()) {
    Habilita(kNenhumComando);
    return;
  }
  AbaParamPla* aba = abaFilial();
  // On tshRISL the commands are left untouched here.
  if (pgcPlanejFili->activePage() != tshRISL) Habilita(kAlterarVerificar);
  if (!aba) return;
  // Focus moves before aoMudarAba runs, so the hook can still change it.
  if (Control* first = aba->primeiroCampo(); first && first->canFocus()) first->setFocus();
  aba->aoMudarAba();
}

// --- menu items

void TfrmParamPla::vaiPara(TabSheet& sheet, bool confirma, bool valida, TabSheet* tabFalha) {
  // Choosing the tab already shown does nothing, not even a confirmation.
  if (naAba(&sheet)) return;
  // Outside the try block: if confirming throws, the user stays on the current tab and nothing has
  // moved.
  if (confirma) sbtConfirmarClick(*sbtConfirmar);
  if (valida) {
    try {
      validaFilial();
    } catch (...) {
      // When validation fails, the user is taken to page "Filial" with the branch field focused,
      // on tabFalha or else tshPlanejamento. The rethrow reports the error and keeps the requested
      // tab from opening.
      pgcPadrao->setActivePage(tshFilial);
      pgcPadraoChange(*pgcPadrao);
      pgcPlanejFili->setActivePage(tabFalha ? tabFalha : tshPlanejamento);
      pgcPlanejFiliChange(*pgcPlanejFili);
      if (medCdFilial->canFocus()) medCdFilial->setFocus();
      throw;
    }
  }
  // The outer page is set before the inner tab. For tshRISL, whose parent is not pgcPlanejGeral,
  // geral is false: tshFilial is activated first, then tshRISL within pgcPlanejFili.
  const bool geral = sheet.parent() == pgcPlanejGeral;
  pgcPadrao->setActivePage(geral ? tshPadrao : tshFilial);
  pgcPadraoChange(*pgcPadrao);
  if (geral) {
    pgcPlanejGeral->setActivePage(&sheet);
    pgcPlanejGeralChange(*pgcPlanejGeral);
  } else {
    pgcPlanejFili->setActivePage(&sheet);
    pgcPlanejFiliChange(*pgcPlanejFili);
  }
}

void TfrmParamPla::mnuCardapioClick(MenuItem&) { vaiPara(*tshCardapio, true, true, nullptr); }
void TfrmParamPla::mnuCalNDPCALClick(MenuItem&) { vaiPara(*tshNDPCAL, true, true, nullptr); }
void TfrmParamPla::mnuSafraClick(MenuItem&) { vaiPara(*tshSinSafra, true, true, nullptr); }
void TfrmParamPla::mnuGrupoOperadorClick(MenuItem&) { vaiPara(*tshGrupoOperador, true, true, nullptr); }
void TfrmParamPla::mnuAvisosClick(MenuItem&) { vaiPara(*tshMsgAviso, true, true, nullptr); }
// Confirms but does not validate the branch, so this tab can be opened with no valid branch in the
// filter.
void TfrmParamPla::mnuAvaliacaoVetClick(MenuItem&) { vaiPara(*tshAvaliacaoVet, true, false, nullptr); }
void TfrmParamPla::mnuPlanejaClick(MenuItem&) { vaiPara(*tshPlanejamento, true, true, nullptr); }
void TfrmParamPla::mnuSafCardClick(MenuItem&) { vaiPara(*tshSafra, true, true, nullptr); }
void TfrmParamPla::mnuMetasClick(MenuItem&) { vaiPara(*tshRISL, true, true, nullptr); }
void TfrmParamPla::mnuMsgDiarioClick(MenuItem&) { vaiPara(*tshDia, true, true, nullptr); }
void TfrmParamPla::mnuMsgSemanalClick(MenuItem&) { vaiPara(*tshSemana, true, true, nullptr); }
void TfrmParamPla::mnuMsgMensalClick(MenuItem&) { vaiPara(*tshMes, true, true, nullptr); }
void TfrmParamPla::mnuImpoEfetClick(MenuItem&) { vaiPara(*tshImpoEfet, true, true, nullptr); }
void TfrmParamPla::mnuRequisicaoClick(MenuItem&) { vaiPara(*tshRequisicao, true, true, nullptr); }
void TfrmParamPla::mnuReqPratClick(MenuItem&) { vaiPara(*tshReqPrat, true, true, nullptr); }
void TfrmParamPla::mnuConfigPratoClick(MenuItem&) { vaiPara(*tshConfigPrato, true, true, nullptr); }
// This item and the next neither confirm nor validate: they switch tabs at once, with any edit
// still open.
void TfrmParamPla::mnuDadosTranspClick(MenuItem&) { vaiPara(*tshDadosTransp, false, false, nullptr); }
void TfrmParamPla::mnuElaboraCardClick(MenuItem&) { vaiPara(*tshElCardapio, false, false, nullptr); }
// The failure tab is the target itself, so an invalid branch still lands the user on this tab,
// with the error raised and the branch field focused.
void TfrmParamPla::mnuCalcConsPlanClick(MenuItem&) { vaiPara(*tshCalcConsPlan, true, true, tshCalcConsPlan); }

}  // namespace pp

// Which commands, pages, tabs and menu items are usable, following the
// edit state of the data set the active tab edits.
#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "host/consiste.h"
#include "host/consiste_controls.h"
#include "host/context.h"
#include "shell/Cli_pla01900.h"

namespace pp {
namespace {

// Turns edit states into usable commands, sheets, menu items and filter. A state change of
// dtsPadrao enters at dtsPadraoStateChange, which lets the active tab answer through mudouEstado,
// falls back to Habilita for the commands and then has Habilita_Pagina lock the sheets. Habilita
// sets confirm and cancel from dtsPadrao alone, so methods that need them otherwise call
// habilitaGravacao after it.
bool editando(const DataSource* d) {
  if (!d) return false;
  const DataSetState s = d->state();
  return s == DataSetState::Edit || s == DataSetState::Insert;
}

}  // namespace

// gravaAoFechar takes a usable confirm as the sign of a pending edit, so enabling it here also
// makes closing the screen ask about saving.
void TfrmParamPla::habilitaGravacao(bool enabled) {
  habilitaComando(Comando::Cancelar, enabled);
  habilitaComando(Comando::Confirmar, enabled);
}

void TfrmParamPla::Habilita(bool incluir, bool alterar, bool excluir, bool quarto, bool verificar) {
  // With no branch record loaded (no branch chosen yet) the branch tabs have
  // nothing to include, alter or delete.
  if (naFilial() && !cdsParamPlaneja->active()) incluir = alterar = excluir = false;
  habilitaGravacao(editando(dtsPadrao));
  habilitaComando(Comando::Incluir, incluir);
  habilitaComando(Comando::Alterar, alterar);
  habilitaComando(Comando::Excluir, excluir);
  habilitaComando(Comando::Localizar, quarto);
  habilitaComando(Comando::Verificar, verificar);
  // alterar is tested after the clearing above, so on page "Filial" export stays off until a
  // branch record is loaded.
  const bool exporta = alterar && !Vindmar::ModuFili() && !Consiste::EmptyString(medCdFilial->text()) &&
                       pgcPadrao->activePage() == tshFilial && !medCdFilial->focused() &&
                       pgcPlanejFili->activePage() != tshRequisicao;
  mnuExpParam->setEnabled(exporta);
  sbtExpParam->setEnabled(mnuExpParam->enabled());
}

void TfrmParamPla::somenteGravacao() {
  Habilita(kNenhumComando);
  // Must follow Habilita, which would turn both off again whenever dtsPadrao is not in edit.
  habilitaGravacao(true);
}

void TfrmParamPla::somenteAbaEmEdicao(std::size_t aba) {
  somenteGravacao();
  Consiste::SetChildEnabled(*panFiltro, false);
  std::array<bool, 15> abas{};
  // The index follows the sheet order in Habilita_aba: 0 is tshPadrao, 3 is tshRISL, 14 the last.
  // A larger one throws std::out_of_range, after the commands and the filter have already changed.
  abas.at(aba) = true;
  Habilita_aba(abas);
}

void TfrmParamPla::habilitaLista(const ClientDataSet& lista) {
  if (lista.isEmpty())
    Habilita(kIncluirVerificar);
  else
    Habilita(kEditarLinhas);
}

void TfrmParamPla::Habilita_Vazio() {
  // Include is only a request: Habilita still refuses it on page "Filial" without a loaded record.
  // Confirm and cancel are turned off afterwards, even with dtsPadrao in edit.
  Habilita(true, false, false, false, false);
  habilitaGravacao(false);
  mnuExpParam->setEnabled(false);
  sbtExpParam->setEnabled(false);
}

void TfrmParamPla::Habilita_aba(const std::array<bool, 15>& abas) {
  // This order is the contract with callers, who pass flags by position; a sheet moved here
  // changes what their indexes mean.
  TabSheet* const sheets[15] = {
      tshPadrao,      tshPlanejamento, tshSafra,      tshRISL,         tshDia,
      tshSemana,      tshMes,          tshImpoEfet,   tshRequisicao,   tshReqPrat,
      tshConfigPrato, tshDadosTransp,  tshElCardapio, tshCalcConsPlan, tshProducaoDistribucao};
  for (int i = 0; i < 15; ++i) sheets[i]->setEnabled(abas[i]);
}

void TfrmParamPla::Habilita_Pagina(DataSource& source) {
  const bool E_padrao = editando(dtsPadrao);
  if (pgcPadrao->activePage() == tshPadrao) {
    const bool eGeral = editando(dtsParamGeral), eNDPCal = editando(dtsNDPCal), eSafra = editando(dtsSinaSafra);
    // Each sheet is locked by edits that belong to the others, not by its own. With only dtsNDPCal
    // in edit, tshCardapio and tshSinSafra are locked and tshNDPCAL stays usable.
    tshFilial->setEnabled(!E_padrao);
    tshCardapio->setEnabled(!(eNDPCal || eSafra));
    tshNDPCAL->setEnabled(!(eGeral || eSafra));
    tshSinSafra->setEnabled(!(eGeral || eNDPCal || editando(dtsCustMaxMinCard)));
    // Enables keep explicitly at the end, since the lines above may have disabled it.
    auto soEsta = [this](TabSheet* keep) {
      for (TabSheet* s :
           {tshFilial, tshCardapio, tshNDPCAL, tshSinSafra, tshGrupoOperador, tshMsgAviso, tshAvaliacaoVet})
        if (s != keep) s->setEnabled(false);
      keep->setEnabled(true);
    };
    const TabSheet* aba = pgcPlanejGeral->activePage();
    if (aba == tshMsgAviso && E_padrao)
      soEsta(tshMsgAviso);
    else
      tshMsgAviso->setEnabled(!(E_padrao || eNDPCal || eSafra || eGeral));
    const bool eListas = eGeral || eNDPCal || eSafra || editando(dtsMensAprovCard) || editando(dtsMsgCardBloq);
    if (aba == tshGrupoOperador && (E_padrao || eGeral))
      soEsta(tshGrupoOperador);
    else
      tshGrupoOperador->setEnabled(!eListas);
    if (aba == tshAvaliacaoVet) {
      // True while the list is not in edit, so the same flag frees or locks the other sheets.
      const bool vet = !editando(dtsAvaliacaoVet);
      for (TabSheet* s : {tshFilial, tshCardapio, tshNDPCAL, tshSinSafra, tshMsgAviso, tshGrupoOperador})
        s->setEnabled(vet);
      tshAvaliacaoVet->setEnabled(true);
    } else {
      tshAvaliacaoVet->setEnabled(!eListas);
    }
  } else if (pgcPadrao->activePage() == tshFilial) {
    // On this page the caller's source decides: during an edit only the active tab stays usable,
    // and page tshPadrao is locked.
    const bool editing = editando(&source);
    tshPadrao->setEnabled(!editing);
    for (TabSheet* s : pgcPlanejFili->pages()) s->setEnabled(!editing || s == pgcPlanejFili->activePage());
    repaint();
  }
  const std::pair<MenuItem*, TabSheet*> itens[] = {
      {mnuGeral, tshPadrao},
      {mnuCardapio, tshCardapio},
      {mnuCalNDPCAL, tshNDPCAL},
      {mnuSafra, tshSinSafra},
      {mnuGrupoOperador, tshGrupoOperador},
      {mnuAvaliacaoVet, tshAvaliacaoVet},
      {mnuFilial, tshFilial},
      {mnuPlaneja, tshPlanejamento},
      {mnuRequisicao, tshRequisicao},
      {mnuReqPrat, tshReqPrat},
      {mnuImpoEfet, tshImpoEfet},
      {mnuSafCard, tshSafra},
      {mnuMetas, tshRISL},
      {mnuMsgDiario, tshDia},
      {mnuMsgSemanal, tshSemana},
      {mnuMsgMensal, tshMes},
      {mnuConfigPrato, tshConfigPrato},
      {mnuDadosTransp, tshDadosTransp},
      {mnuAvisos, tshMsgAviso},
      {mnuElaboraCard, tshElCardapio},
      {mnuCalcConsPlan, tshCalcConsPlan},
  };
  // Copies the state of the sheets, so it has to run after they are set.
  for (const auto& [item, sheet] : itens) item->setEnabled(sheet->enabled());
  // The branch code cannot be changed under an open edit.
  Consiste::SetChildEnabled(*panFiltro, !editando(&source));
}

void TfrmParamPla::dtsPadraoStateChange(DataSource& sender) {
  // True when nothing is being edited.
  const bool B = !editando(dtsPadrao);
  AbaParamPla* aba = abaAtiva();
  // On the general page the base class acts first and the tab's answer is ignored. On the branch
  // page a tab that returns true has set the commands itself; otherwise alter and verify follow B,
  // so during an edit all five are off and Habilita leaves confirm and cancel on.
  if (naGeral()) {
    TfrmPadraoGrid::dtsPadraoStateChange(sender);
    if (aba) aba->mudouEstado(B);
  } else if (!(aba && aba->mudouEstado(B))) {
    Habilita(false, B, false, false, B);
  }
  if (!naAba(tshCalcConsPlan)) Habilita_Pagina(*dtsPadrao);
  // The default goes in only during an edit and only into a blank field, so a name already there
  // is kept.
  if (cdsParamGeral->editing() && pgcPlanejFili->activePage() == tshRequisicao &&
      Consiste::EmptyString(dbeArquivo->text()))
    if (Field* arquivo = dbeArquivo->field()) arquivo->setAsString("REQ11223344556666666666");
  if (AbaParamPla* filial = abaFilial()) filial->atualizaMarcas();
}

void TfrmParamPla::Atualiza_Codigos(Edit& codeEdit, Edit& nameEdit) {
  // A blank code leaves the old name standing, while a code that is not found clears it.
  if (Consiste::EmptyString(codeEdit.text())) return;
  nameEdit.setText(nomeNutriente(codeEdit.text()));
}

}  // namespace pp

// Life of the screen: creation, the one-time load of the first activation,
// closing, the form's keys and the set-up of the server connections.
#include <string>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/label.h"
#include "forms/notebook.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/services.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/consiste_controls.h"
#include "host/context.h"
#include "host/lib00500.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"

namespace pp {
namespace {

bool modulo(std::initializer_list<int> modules) {
  for (int m : modules)
    if (Geral::ModuloAtiv() == m) return true;
  return false;
}

// Tag and edit mask of a field the screen shows in a grid or lookup.
void ajustaCampo(ClientDataSet& ds, const char* field, long tag, const std::string* mask) {
  Field* f = ds.findField(field);
  if (!f) return;  // a list whose fields its tab declares
  if (tag) f->setTag(tag);
  if (mask) f->setEditMask(*mask);
}

}  // namespace

void TfrmParamPla::FormCreate(Component& sender) {
  TfrmPadraoGrid::FormCreate(sender);
  stTipoReti.clear();
  if (!modulo({43, 27})) grbComens->setVisible(false);
  stTipoServ = Geral::ModuloAtiv() == 27 ? "N" : "M";
  boPrimeiraAtivacao = true;
  boIdTodos = true;
  pgcPadrao->setActivePage(tshPadrao);
  pgcPlanejGeral->setActivePage(tshCardapio);
  const std::string produto = Vindmar::DBPict(Vindmar::pkProduto);
  ajustaCampo(*cdsProdNAlt, "CDARVPROD", 0, &produto);
  slTipoReti.clear();
  Aguarde aguarde(Application::current() ? Application::current()->mainForm() : nullptr, 0);
  boMarcaTodos = false;
  netParamPla->setConnected(true);
  netCustProd->setConnected(true);
  cbbTipoCustoCmp->setItems(Lib00500::ListaTipoCusto(*netCustProd, nullptr));
  cbbTipoCustoCard->setItems(Lib00500::ListaTipoCusto(*netCustProd, nullptr));
  netCustProd->setConnected(false);
}

// --- the steps of the first activation

// Display set-up: a caption of the message table, and the tags and edit
// masks (the host's product and dish pictures) of fields shown in grids.
void TfrmParamPla::ajustaExibicao() {
  lblBloqProd->setCaption(msgPadrao->msg("lblBloqProd"));
  const std::string produto = Vindmar::DBPict(Vindmar::pkProduto);
  const std::string prato = Vindmar::DBPict(Vindmar::pkPrato);
  ajustaCampo(*cdsNDPCal, "CDARVPROD", 1, &produto);
  ajustaCampo(*cdsSinaSafra, "VRLIMINFSAFR", 1, nullptr);
  ajustaCampo(*cdsSinaSafra, "VRLIMSUPSAFR", 1, nullptr);
  ajustaCampo(*cdsMetaRISL, "DTREFMETRISL", 1, nullptr);
  ajustaCampo(*cdsMensAprovCard, "QTDIAMENS", 1, nullptr);
  ajustaCampo(*qryProduto, "CDARVPROD", 0, &produto);
  ajustaCampo(*qryPrato, "CDPRATO", 0, &prato);
  ajustaCampo(*qryVdPrato, "CDPRATO", 0, &prato);
}

// The branch the host is processing.
void TfrmParamPla::mostraFilialProcessada() {
  qryFilial->close();
  qryFilial->paramByName("P_CDFILIAL").setAsString(Vindmar::FiliProc());
  qryFilial->paramByName("P_TCDFILIAL").setAsString("N");
  qryFilial->open();
  medCdFilial->setText(qryFilial->paramByName("P_CDFILIAL").asString());
  edtNmFilial->setText(qryFilial->isEmpty() ? std::string() : qryFilial->fieldByName("NMFILIAL").asString());
}

// The host may lock the branch choice.
void TfrmParamPla::travaEscolhaFilial() {
  const long tag = Vindmar::ModuFili() ? Consiste::tagSempreDesabilitado : 0;
  lblFilial->setTag(tag);
  medCdFilial->setTag(tag);
  sbtFilial->setTag(tag);
  lblFilial->setEnabled(!Vindmar::ModuFili());
  medCdFilial->setEnabled(lblFilial->enabled());
  sbtFilial->setEnabled(lblFilial->enabled());
}

// Layout by host module.
void TfrmParamPla::ajustaLayoutDoModulo() {
  nbkServico->setVisible(lblFilial->enabled());
  if (modulo({56, 76})) {
    grbCorLinhaCar->setHeight(89);
    pnlCorCardEsp->setVisible(true);
    if (nbkServico->visible()) {
      nbkServico->setActivePage("RetiAuto");
      grbServRetirada->setCaption(msgPadrao->msg("SerRet"));
    }
  } else {
    if (nbkServico->visible()) {
      nbkServico->setActivePage("Default");
      grbServRetirada->setCaption(msgPadrao->msg("SerRetAut"));
    }
    pnlCorCardEsp->setVisible(false);
  }
  if (modulo({27})) {
    pnlCorCardEsp->setVisible(true);
    const std::string padr = cdsParamGeral->fieldByName("IDUTCARDPADR").asString();
    const char kind = padr.empty() ? ' ' : padr[0];
    if (kind == 'D' || kind == 'S') {
      carregaPacote(*cdsLibCard, netParamPla->appServer().call("GetcardDesc", {Variant(branchCode())}));
      Habilita(kAlterarVerificar);
      for (Control* c : {static_cast<Control*>(dbgCardDescent), static_cast<Control*>(grbCardDescent),
                         static_cast<Control*>(scbCardDescent), static_cast<Control*>(grbCardDescentr)})
        c->setVisible(true);
      grbCorCard->setEnabled(true);
      chbCorCard->setEnabled(true);
      pnlCorCardEsp->setCaption(msgPadrao->msg("CARD_ALTE"));
      grbCardDescentr->setCaption(msgPadrao->msg("REV_CARD_MAT"));
    } else {
      pnlCorCardRev->setVisible(false);
      pnlCorCardEsp->setCaption(msgPadrao->msg("CARD_ESPE"));
      grbCorLinhaCar->setHeight(89);
      grbSubsPrato->setVisible(false);
    }
  }
}

// The first page: page "Filial" with the focus in the code when the host
// processes no branch, else tab "Cardápio".
void TfrmParamPla::mostraPrimeiraPagina() {
  if (Consiste::EmptyString(medCdFilial->text())) {
    pgcPadrao->setActivePage(tshFilial);
    if (medCdFilial->canFocus()) medCdFilial->setFocus();
    panFiltroEnter(*panFiltro);
  } else {
    pgcPadrao->setActivePage(tshPadrao);
    pgcPlanejGeral->setActivePage(tshCardapio);
    if (naAba(tshCardapio)) Habilita(kAlterarVerificar);
    mostraNutrientesGeral(false);
  }

  dtsPadrao->setDataSet(cdsParamGeral);
  Atualiza_DataSources();
  if (dtsPadrao->state() == DataSetState::Browse) Habilita(kAlterarVerificar);
}

// The withdrawal data and the controls of the purchase-needs cost.
void TfrmParamPla::mostraRetiradaECusto() {
  carregaRetiMere();
  habilitaRetiradaInventario();
  dckBloqNecCompServNaAprov->setVisible(cdsParamGeral->fieldByName("IDUTCARDPADR").asString() == "D" ||
                                        cdsParamGeral->fieldByName("IDUTCARDPADR").asString() == "S");
  const bool custo = dckVerifCustCalc->checked();
  for (Control* c : {static_cast<Control*>(lblTipoCustoCmp), static_cast<Control*>(cbbTipoCustoCmp),
                     static_cast<Control*>(lblIndiceCust), static_cast<Control*>(dbeIndiceCust)})
    c->setEnabled(custo);
}

void TfrmParamPla::FormActivate(Form& /*sender*/) {
  repaint();
  if (!boPrimeiraAtivacao) return;
  boPrimeiraAtivacao = false;
  boIgnoraCliqueBlqFech = false;
  Aguarde aguarde(Application::current() ? Application::current()->mainForm() : nullptr, 6);

  ajustaExibicao();
  carregaParamGeral();
  mostraFilialProcessada();
  travaEscolhaFilial();
  carregaServicos();
  ajustaLayoutDoModulo();
  mostraPrimeiraPagina();
  mostraRetiradaECusto();
  stIdioma = Trad_utl::RetornaIdioma();
}

void TfrmParamPla::FormClose(Form& sender, CloseAction& action) {
  if (!gravaAoFechar()) {
    action = CloseAction::None;
    return;
  }
  slTipoReti.clear();
  if (cdsParamGeral->editing()) cdsParamGeral->cancel();
  netParamPla->setConnected(false);
  if (netEstoque->connected()) netEstoque->setConnected(false);
  boStCriado = false;
  TfrmPadraoGrid::FormClose(sender, action);
}

bool TfrmParamPla::gravaAoFechar() {
  // What was typed is never lost without a word: with an edit pending
  // (confirm usable) the user chooses to save, drop it or stay.
  if (!comandoHabilitado(Comando::Confirmar)) return true;
  switch (messageDlg("Deseja gravar as alterações?", DialogType::Confirmation,
                     DialogButton::Yes | DialogButton::No | DialogButton::Cancel)) {
    case ModalResult::Yes:
      // A refused save raises its error and the screen stays open.
      sbtConfirmarClick(*sbtConfirmar);
      return !comandoHabilitado(Comando::Confirmar);
    case ModalResult::No:
      if (ClientDataSet* ds = dataSetPadrao(); ds && ds->editing()) ds->cancel();
      return true;
    default:
      return false;
  }
}

void TfrmParamPla::FormKeyDown(Component& sender, Key& key, ShiftState shift) {
  TfrmPadraoGrid::FormKeyDown(sender, key, shift);
  if (key == keys::enter && shift.ctrl) {
    const ClientDataSet* ds = dataSetPadrao();
    if (ds && ds->editing()) {
      const bool inserindo = ds->state() == DataSetState::Insert;
      // Used up here: in a memo the key would then type a line break,
      // which starts a new edit of the record just stored.
      key = keys::none;
      sbtConfirmar->click();
      if (inserindo) sbtIncluir->click();
    }
    return;
  }
  if (key == keys::del || key == keys::backspace) {
    auto* grid = dynamic_cast<DBGrid*>(activeControl());
    if (grid && grid->hasCellEditor() && grid->editorFocused()) {
      const Field* field = grid->selectedField();
      const DataSource* source = grid->dataSource();
      if (field && (field->tag() & 1) && source && source->state() == DataSetState::Browse) {
        key = keys::none;
        throw Abort();
      }
    }
    return;
  }
  if (key == keys::f12 && shift.none()) {
    if (WinControl* next = Consiste::SelectNextControl(*pgcPadrao, false, true, false))
      if (WinControl* parent = next->parent()) Consiste::SelectFirstControl(*parent);
  }
}

// The three connections reach the server the host session names, with the
// session's token.
namespace {
void conectaAoServidorDaSessao(TNetConnection& c) {
  c.setHost(Vindmar::WebURL());
  c.setPort(Vindmar::WebPort());
  c.setToken(host::context().token);
}
}  // namespace

void TfrmParamPla::netParamPlaBeforeConnect(TNetConnection& sender) { conectaAoServidorDaSessao(sender); }
void TfrmParamPla::netCustProdBeforeConnect(TNetConnection& sender) { conectaAoServidorDaSessao(sender); }
void TfrmParamPla::netEstoqueBeforeConnect(TNetConnection& sender) { conectaAoServidorDaSessao(sender); }

}  // namespace pp

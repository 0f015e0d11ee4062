/*
 * Runs the modal dialog that copies ticked parameter groups from a source branch to other branches
 * through the application server. CriaExpParam builds the dialog, writes the source branch into it
 * and shows it; the first activation connects and loads cdsParametros, the record that holds one
 * flag per group. Confirming and previewing both pass through validaEscolha and end in exporta,
 * where ExpParam is called. The radio buttons and stFiliDest together give the destination, which
 * destino turns into one value for the preview, the export and a saved profile.
 */
#include "export/Cli_pla01901.h"

#include <algorithm>
#include <memory>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "forms/resource/loader.h"
#include "forms/services.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/pesquisa.h"
#include "host/showavi.h"
#include "resources/resource_files.h"
#include "visualizacao/visualizacao.h"

namespace pp {

TfrmExpParam* frmExpParam = nullptr;

// The order matters: the resource creates the components, the binding fills the typed members, and
// ligaEventos then dereferences those members.
TfrmExpParam::TfrmExpParam(Component* owner) : TfrmRotiGeral(owner) {
  resource::loadResource(*this, resources::kExpParamForm);
  bindExpParamComponents(*this);
  ligaEventos();
  FormCreate(*this);
}

TfrmExpParam::~TfrmExpParam() {
  // CriaExpParam may already have pointed the global at a newer dialog, and that pointer must
  // survive the end of this one.
  if (frmExpParam == this) frmExpParam = nullptr;
}

void TfrmExpParam::ligaEventos() {
  onActivate = [this](Form& sender) { FormActivate(sender); };
  netExpParam->beforeConnect = [this](TNetConnection& sender) { netExpParamBeforeConnect(sender); };
  rbtTodosFili->onClick = [this](Control& sender) { rbtTodosFiliClick(sender); };
  rbtListaFili->onClick = [this](Control& sender) { rbtListaFiliClick(sender); };
  btnFiliDest->onClick = [this](Control& sender) { btnFiliDestClick(sender); };
  sbtConfirma->onClick = [this](Control& sender) { sbtConfirmaClick(sender); };
  sbtVisualiza->onClick = [this](Control& sender) { sbtVisualizaClick(sender); };
  cmbPerfil->onChange = [this](Control& sender) { cmbPerfilChange(sender); };
  sbtSalvaPerfil->onClick = [this](Control& sender) { sbtSalvaPerfilClick(sender); };
  sbtExcluiPerfil->onClick = [this](Control& sender) { sbtExcluiPerfilClick(sender); };
}

// gruposMarcados joins the ticked flags in this order, and aplicaPerfil writes a flag for each box
// listed here. A group missing from the array would be skipped by the profiles and by the check in
// validaEscolha.
std::array<DBCheckBox*, 13> TfrmExpParam::caixasDosGrupos() const {
  return {chbPlanejamento,        chbSafraCard,  chbMetaRISL,  chbEfetivos,   chbMsgCardaDia, chbMsgCardaSem,
          chbMsgCardaMes,         chbReqRetPrat, chbConfPrato, chbDadosTrans, chbCalcConsPla, chbElCardapio,
          chbProducaoDistribuicao};
}

void TfrmExpParam::FormCreate(Component& sender) {
  TfrmRotiGeral::FormCreate(sender);
  boPrimeiraAtivacao = true;
  // The connection is made on the first activation, when the groups are
  // loaded: a server that cannot be reached is reported as the dialog opens.
}

// Host and port are set just before the connection opens, so they must be known to Vindmar by the
// first activation.
void TfrmExpParam::netExpParamBeforeConnect(TNetConnection& sender) {
  sender.setHost(Vindmar::WebURL());
  sender.setPort(Vindmar::WebPort());
}

void TfrmExpParam::FormActivate(Form& /*sender*/) {
  if (!boPrimeiraAtivacao) return;
  if (!netExpParam->connected()) netExpParam->setConnected(true);
  const Variant groups = netExpParam->appServer().call("GetParametros");
  Consiste::CheckResultServ(groups, true);
  cdsParametros->setData(*groups.asPacket());
  carregaPerfis();
  // Cleared only after the groups and profiles have loaded: an error above leaves it true, so
  // another activation would load them again.
  boPrimeiraAtivacao = false;
  lblFilialOrigem->setCaption(msgPadrao->msg("FILIAL"));
  // The hourglass of the opening ends here: the dialog now waits for the user.
  Screen::setCursor(Cursor::Default);
}

void TfrmExpParam::FormClose(Form& sender, CloseAction& action) {
  netExpParam->setConnected(false);
  TfrmRotiGeral::FormClose(sender, action);
}

void TfrmExpParam::rbtTodosFiliClick(Control& /*sender*/) { btnFiliDest->setEnabled(rbtListaFili->checked()); }

void TfrmExpParam::rbtListaFiliClick(Control& /*sender*/) { btnFiliDest->setEnabled(rbtListaFili->checked()); }

void TfrmExpParam::btnFiliDestClick(Control& /*sender*/) {
  const Variant branches = netExpParam->appServer().call("GetPesqFilial", {Variant(medCdFilial->text())});
  Consiste::CheckResultServ(branches, true);
  cdsPesqFilial->setData(*branches.asPacket());
  // stFiliDest receives the codes picked, and destino later sends them unchanged.
  Pesqlista::PesquisaLista(dtsFilial, "CDFILIAL", msgPadrao->msg("FILIAL") + "|" + msgPadrao->msg("filial_cad"), false,
                           stFiliDest);
}

std::string TfrmExpParam::destino() const { return rbtTodosFili->checked() ? std::string("T") : stFiliDest; }

void TfrmExpParam::validaEscolha() {
  if (rbtListaFili->checked() && stFiliDest.empty()) {
    rbtListaFili->setFocus();
    Consiste::MensErro(msgPadrao->msg("FILIAL_NAO_INF"));
  }
  const auto checks = caixasDosGrupos();
  if (std::none_of(checks.begin(), checks.end(), [](const DBCheckBox* c) { return c->checked(); })) {
    chbPlanejamento->setFocus();
    Consiste::MensErro(msgPadrao->msg("PARAM_NAO_INF"));
  }
  // A tick still in the record being edited goes with the packet.
  cdsParametros->checkBrowseMode();
}

void TfrmExpParam::sbtConfirmaClick(Control& /*sender*/) {
  validaEscolha();
  exporta({});
}

void TfrmExpParam::sbtVisualizaClick(Control& /*sender*/) {
  validaEscolha();
  // Flags, source and destination are taken once and captured by value, so each page the preview
  // asks for describes the same choice.
  const auto flags = std::make_shared<DataPacket>(cdsParametros->data());
  const std::string origem = medCdFilial->text(), para = destino();
  const std::string impressao = mostraVisualizacao(
      [this, flags, origem, para](std::int64_t primeira, std::int64_t quantas, const std::string& filial) {
        return netExpParam->appServer().call(
            "PreviewExpParam", {Variant(flags), Variant(origem), Variant(para), Variant(Trad_utl::RetornaIdioma()),
                                Variant(primeira), Variant(quantas), Variant(filial)});
      });
  // An empty fingerprint means the preview was not confirmed, and nothing is exported.
  if (!impressao.empty()) exporta(impressao);
}

void TfrmExpParam::exporta(const std::string& impressao) {
  Showavi::ActiveShowAvi(this, 1);
  // The animation is stopped on both ways out. On success it stops before the message box, which
  // would otherwise wait for the user with the animation still running.
  try {
    // The server answers the destination argument with the branches it
    // updated; that answer is not the user's list, so stFiliDest keeps what
    // was chosen.
    VariantArray args{Variant(std::make_shared<DataPacket>(cdsParametros->data())), Variant(medCdFilial->text()),
                      Variant(destino()), Variant(Trad_utl::RetornaIdioma()), Variant(impressao)};
    Consiste::CheckResultServ(netExpParam->appServer().call("ExpParam", args), true);
  } catch (...) {
    Showavi::DeactiveShowAvi();
    throw;
  }
  Showavi::DeactiveShowAvi();
  msgPadrao->showMsg("SUCESSO", DialogType::Information, DialogButton::Ok);
}

void CriaExpParam(const std::string& cdFilial, const std::string& nmFilial) {
  // Covers the building and loading of the dialog. FormActivate puts the default cursor back once
  // the dialog is ready, well before this guard goes out of scope.
  CursorGuard hourglass(Cursor::HourGlass);
  Application* app = Application::current();
  if (!app) throw Error("Aplicação não iniciada.");
  TfrmExpParam& dialog = app->createForm<TfrmExpParam>();
  frmExpParam = &dialog;
  // The source branch is filled in before showModal, since the branch search, the preview and the
  // export all read it from this box.
  dialog.medCdFilial->setText(cdFilial);
  dialog.edtNmFilial->setText(nmFilial);
  dialog.setWindowState(WindowState::Normal);
  try {
    dialog.showModal();
  } catch (...) {
    // The dialog could not open (its groups did not load): it goes with
    // the error instead of staying behind hidden.
    dialog.release();
    throw;
  }
}

}  // namespace pp

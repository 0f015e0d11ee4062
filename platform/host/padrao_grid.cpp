/*
 * Gives maintenance forms their common commands over one data source. The constructor loads the
 * resource, binds its components to the members and then wires the events, each of these steps
 * needing the one before. Buttons and menu items lead to virtual handlers that act on the data set
 * currently behind dtsPadrao, and a state change of that source sets which commands are enabled.
 * The click handlers accept a missing data set and then do nothing.
 */
#include "host/padrao_grid.h"

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/resource/data_components.h"
#include "forms/resource/loader.h"
#include "forms/resource/typed_access.h"
#include "forms/services.h"
#include "host/adoibquery.h"
#include "host/form_keys.h"
#include "host/messages.h"
#include "host/pesquisa.h"
#include "host/register_host.h"

namespace pp {
namespace {

// Asks the message `key` with Yes and No; anything but Yes ends the command
// silently.
void confirmOrAbort(const TMessages& messages, const std::string& key) {
  // Abort also unwinds a derived handler that called the inherited one, so its later steps do not
  // run after a refusal.
  if (messages.showMsg(key, DialogType::Confirmation, DialogButton::Yes | DialogButton::No) != ModalResult::Yes)
    throw Abort();
}

}  // namespace

TfrmPadraoGrid::TfrmPadraoGrid(Component* owner) : Form(owner) {
  host::registerHostClasses();
  resource::loadResource(*this, "frmPadraoGrid.dfm");
  bindComponents();
  wireEvents();
}

TfrmPadraoGrid::~TfrmPadraoGrid() {
  // The components go after this destructor; a data set freed then must
  // not reach a handler of a form that is already gone.
  dtsPadrao->onStateChange = nullptr;
}

void TfrmPadraoGrid::bindComponents() {
  resource::Binder b(*this);
  PP_BIND(b, panMenu);
  PP_BIND(b, sbtIncluir);
  PP_BIND(b, sbtAlterar);
  PP_BIND(b, sbtExcluir);
  PP_BIND(b, sbtLocalizar);
  PP_BIND(b, sbtVerificar);
  PP_BIND(b, sbtCancelar);
  PP_BIND(b, sbtConfirmar);
  PP_BIND(b, lblCodTela);
  PP_BIND(b, pgcPadrao);
  PP_BIND(b, tshPadrao);
  PP_BIND(b, mnuPadrao);
  PP_BIND(b, msgPadrao);
  PP_BIND(b, msgMensagensPadroes);
  b.check();
  // A name the resource lacks stops the construction here instead of leaving a null pointer for
  // the first use of the command.
  auto item = [this](const char* name) {
    MenuItem* found = mnuPadrao->findItem(name);
    if (!found) throw Error(std::string("frmPadraoGrid: item de menu '") + name + "' não encontrado");
    return found;
  };
  mnuIncluir = item("mnuIncluir");
  mnuAlterar = item("mnuAlterar");
  mnuExcluir = item("mnuExcluir");
  mnuLocalizar = item("mnuLocalizar");
  mnuVerificar = item("mnuVerificar");
  mnuCancelar = item("mnuCancelar");
  mnuConfirmar = item("mnuConfirmar");
  dtsPadrao = &resource::bind<DataSourceComponent>(*this, "dtsPadrao").dataSource();
}

void TfrmPadraoGrid::wireEvents() {
  auto command = [this](SpeedButton* button, MenuItem* item, void (TfrmPadraoGrid::*handler)(Component&)) {
    // The member pointer names a virtual method, so a click reaches the derived form's override
    // although the wiring is done in the base constructor.
    button->onClick = [this, handler](Control& sender) { (this->*handler)(sender); };
    item->onClick = [button](MenuItem&) { button->click(); };
  };
  command(sbtIncluir, mnuIncluir, &TfrmPadraoGrid::sbtIncluirClick);
  command(sbtAlterar, mnuAlterar, &TfrmPadraoGrid::sbtAlterarClick);
  command(sbtExcluir, mnuExcluir, &TfrmPadraoGrid::sbtExcluirClick);
  command(sbtLocalizar, mnuLocalizar, &TfrmPadraoGrid::sbtLocalizarClick);
  command(sbtVerificar, mnuVerificar, &TfrmPadraoGrid::sbtVerificarClick);
  command(sbtCancelar, mnuCancelar, &TfrmPadraoGrid::sbtCancelarClick);
  command(sbtConfirmar, mnuConfirmar, &TfrmPadraoGrid::sbtConfirmarClick);
  dtsPadrao->onStateChange = [this](DataSource& sender) { dtsPadraoStateChange(sender); };
  onKeyDown = [this](Control& sender, Key& key, ShiftState shift) { FormKeyDown(sender, key, shift); };
  onClose = [this](Form& sender, CloseAction& action) { FormClose(sender, action); };
}

ClientDataSet* TfrmPadraoGrid::dataSetPadrao() const { return dtsPadrao->dataSet(); }

// The table must keep the order of Comando, whose value is the index: Localizar is 3 and gives
// sbtLocalizar with mnuLocalizar. The pointers are null until bindComponents has run.
std::pair<SpeedButton*, MenuItem*> TfrmPadraoGrid::parts(Comando c) const {
  const std::pair<SpeedButton*, MenuItem*> all[] = {
      {sbtIncluir, mnuIncluir},     {sbtAlterar, mnuAlterar},     {sbtExcluir, mnuExcluir},
      {sbtLocalizar, mnuLocalizar}, {sbtVerificar, mnuVerificar}, {sbtCancelar, mnuCancelar},
      {sbtConfirmar, mnuConfirmar},
  };
  return all[static_cast<int>(c)];
}

SpeedButton& TfrmPadraoGrid::botao(Comando c) const { return *parts(c).first; }
MenuItem& TfrmPadraoGrid::itemMenu(Comando c) const { return *parts(c).second; }

void TfrmPadraoGrid::habilitaComando(Comando c, bool enabled) {
  itemMenu(c).setEnabled(enabled);
  botao(c).setEnabled(enabled);
}

// Reads the menu item alone, so a button switched outside habilitaComando is not noticed.
bool TfrmPadraoGrid::comandoHabilitado(Comando c) const { return itemMenu(c).enabled(); }

void TfrmPadraoGrid::FormCreate(Component& /*sender*/) {
  pgcPadrao->setActivePage(tshPadrao);
  dtsPadraoStateChange(*dtsPadrao);
}

void TfrmPadraoGrid::FormClose(Form& /*sender*/, CloseAction& action) { action = CloseAction::Free; }

void TfrmPadraoGrid::FormKeyDown(Component& /*sender*/, Key& key, ShiftState shift) {
  host::enterAsTab(*this, key, shift);
}

// The flags build on `open`, so a null or closed data set makes all four false. An open set with
// no rows that is not being edited has `browsing` true and `rows` false: include and verify are
// on, the other five off.
void TfrmPadraoGrid::dtsPadraoStateChange(DataSource& /*sender*/) {
  const ClientDataSet* ds = dataSetPadrao();
  const bool open = ds && ds->active();
  const bool editing = open && ds->editing();
  const bool browsing = open && !editing;
  const bool rows = browsing && !ds->isEmpty();
  habilitaComando(Comando::Incluir, browsing);
  habilitaComando(Comando::Alterar, rows);
  habilitaComando(Comando::Excluir, rows);
  habilitaComando(Comando::Localizar, rows);
  // Tests editing rather than browsing so that a closed query can still be opened through verify.
  habilitaComando(Comando::Verificar, !editing);
  habilitaComando(Comando::Cancelar, editing);
  habilitaComando(Comando::Confirmar, editing);
}

void TfrmPadraoGrid::sbtIncluirClick(Component& /*sender*/) {
  if (ClientDataSet* ds = dataSetPadrao()) ds->insert();
}

void TfrmPadraoGrid::sbtAlterarClick(Component& /*sender*/) {
  if (ClientDataSet* ds = dataSetPadrao()) ds->edit();
}

void TfrmPadraoGrid::sbtExcluirClick(Component& /*sender*/) {
  ClientDataSet* ds = dataSetPadrao();
  // Checked before asking, so no question is put when there is no row to delete.
  if (!ds || !ds->active() || ds->isEmpty()) return;
  confirmOrAbort(*msgMensagensPadroes, "Excl");
  ds->deleteRecord();
}

void TfrmPadraoGrid::sbtLocalizarClick(Component& /*sender*/) {
  ClientDataSet* ds = dataSetPadrao();
  if (!ds || !ds->active() || ds->editing()) return;
  // The title and the empty-list text travel as one string that is split at its first bar, so
  // Loc_Titulo must not contain one.
  Pesquisa::Pesquisar(dtsPadrao, msgMensagensPadroes->msg("Loc_Titulo") + "|" + msgMensagensPadroes->msg("Loc_Vazio"),
                      false, true);
}

void TfrmPadraoGrid::sbtVerificarClick(Component& /*sender*/) {
  auto* query = dynamic_cast<TADOIBQuery*>(dataSetPadrao());
  if (!query || query->editing()) return;
  // Reopening reads the rows again; the guard above keeps a pending edit from being lost in the
  // close.
  query->close();
  query->open();
}

void TfrmPadraoGrid::sbtCancelarClick(Component& /*sender*/) {
  ClientDataSet* ds = dataSetPadrao();
  if (!ds || !ds->editing()) return;
  // A refusal throws here, so the edit stays open with its values.
  confirmOrAbort(*msgMensagensPadroes, "Canc");
  ds->cancel();
}

void TfrmPadraoGrid::sbtConfirmarClick(Component& /*sender*/) {
  ClientDataSet* ds = dataSetPadrao();
  if (ds && ds->editing()) ds->post();
}

}  // namespace pp

/*
 * Builds the base dialog from its resource and gives it closing and keyboard behaviour. The
 * constructor loads the resource, binds named components to the members and attaches handlers that
 * forward to virtual methods, so a derived dialog changes behaviour by overriding them.
 */
#include "host/roti_geral.h"

#include "forms/buttons.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "forms/resource/loader.h"
#include "forms/resource/typed_access.h"
#include "host/form_keys.h"
#include "host/messages.h"
#include "host/register_host.h"

namespace pp {

TfrmRotiGeral::TfrmRotiGeral(Component* owner) : Form(owner) {
  // Must come before the load, which looks up host classes such as TMessages in the registry.
  host::registerHostClasses();
  resource::loadResource(*this, "frmRotiGeral.dfm");
  resource::Binder b(*this);
  PP_BIND(b, panMenu);
  PP_BIND(b, sbtConfirma);
  PP_BIND(b, sbtFechar);
  PP_BIND(b, lblCodTela);
  PP_BIND(b, msgPadrao);
  b.check();
  sbtFechar->onClick = [this](Control&) { close(); };
  onKeyDown = [this](Control& sender, Key& key, ShiftState shift) { FormKeyDown(sender, key, shift); };
  onClose = [this](Form& sender, CloseAction& action) { FormClose(sender, action); };
}

TfrmRotiGeral::~TfrmRotiGeral() = default;

void TfrmRotiGeral::FormCreate(Component& /*sender*/) {}

void TfrmRotiGeral::FormClose(Form& /*sender*/, CloseAction& action) { action = CloseAction::Free; }

void TfrmRotiGeral::FormKeyDown(Component& /*sender*/, Key& key, ShiftState shift) {
  if (key == keys::f10 && shift.none()) {
    // Clearing the key marks it as handled, even when the button is disabled or hidden and no
    // click follows.
    key = keys::none;
    if (sbtConfirma->effectiveEnabled() && sbtConfirma->showing()) sbtConfirma->click();
    return;
  }
  if (key == keys::escape && shift.none()) {
    key = keys::none;
    close();
    return;
  }
  host::enterAsTab(*this, key, shift);
}

}  // namespace pp

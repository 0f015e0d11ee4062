#pragma once
// TfrmRotiGeral: the host's base form of routine dialogs. Its resource
// (frmRotiGeral.dfm) holds the command panel panMenu on the right with the
// confirm button sbtConfirma (F10; the derived dialog wires its click) and
// the close button sbtFechar (Esc), the screen-code label lblCodTela and
// the message table msgPadrao (named by the derived resource).
//
// A derived dialog's constructor loads its own resource after this
// constructor and ends with FormCreate(*this).
#include "forms/form.h"

namespace pp {

class Label;
class Panel;
class SpeedButton;
class TMessages;

class TfrmRotiGeral : public Form {
 public:
  explicit TfrmRotiGeral(Component* owner = nullptr);
  ~TfrmRotiGeral() override;
  std::string_view className() const override { return "TfrmRotiGeral"; }

  // Nothing to prepare in the base; derived dialogs call it first.
  virtual void FormCreate(Component& sender);
  // Close action: free the dialog.
  virtual void FormClose(Form& sender, CloseAction& action);
  // F10 clicks sbtConfirma when it is usable, Esc closes the dialog, Enter
  // moves to the next field.
  virtual void FormKeyDown(Component& sender, Key& key, ShiftState shift);

  Panel* panMenu = nullptr;
  SpeedButton* sbtConfirma = nullptr;
  SpeedButton* sbtFechar = nullptr;
  Label* lblCodTela = nullptr;
  TMessages* msgPadrao = nullptr;
};

}  // namespace pp

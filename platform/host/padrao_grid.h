#pragma once
// TfrmPadraoGrid: the host's base form of maintenance screens. Its resource
// (frmPadraoGrid.dfm) holds the tool bar panMenu with the seven command
// buttons and the screen-code label lblCodTela, the page control pgcPadrao
// with tshPadrao, the main menu mnuPadrao with one item per command, the
// common data source dtsPadrao (the data set the active page edits) and the
// message tables msgPadrao (the screen's own, named by the derived
// resource) and msgMensagensPadroes (the host's: "Excl", "Canc" ...).
//
// Commands (button, menu item, shortcut):
//   include   sbtIncluir   mnuIncluir   F2
//   alter     sbtAlterar   mnuAlterar   F3
//   delete    sbtExcluir   mnuExcluir   F4
//   locate    sbtLocalizar mnuLocalizar F6   (the fourth command)
//   verify    sbtVerificar mnuVerificar F5
//   cancel    sbtCancelar  mnuCancelar  F9
//   confirm   sbtConfirmar mnuConfirmar F10
// A menu item click, the shortcut and the button run the same handler: the
// button's click, which calls the virtual handler below.
//
// A derived form's constructor loads its own resource (with `inherited`
// blocks) after this constructor and ends with FormCreate(*this).
#include <utility>

#include "forms/form.h"

namespace pp {

class ClientDataSet;
class DataSource;
class Label;
class MainMenu;
class MenuItem;
class PageControl;
class Panel;
class SpeedButton;
class TabSheet;
class TMessages;

class TfrmPadraoGrid : public Form {
 public:
  enum class Comando { Incluir, Alterar, Excluir, Localizar, Verificar, Cancelar, Confirmar };

  explicit TfrmPadraoGrid(Component* owner = nullptr);
  ~TfrmPadraoGrid() override;
  std::string_view className() const override { return "TfrmPadraoGrid"; }

  // --- inherited handlers (a derived form overrides and calls them)
  // Makes tshPadrao the active page and sets the commands from dtsPadrao.
  virtual void FormCreate(Component& sender);
  // Close action: free the form.
  virtual void FormClose(Form& sender, CloseAction& action);
  // Enter moving to the next field (the commands' shortcuts are those of
  // their menu items, which the form's key pipeline fires).
  virtual void FormKeyDown(Component& sender, Key& key, ShiftState shift);
  // Commands from the state of dtsPadrao: while its data set is editing
  // only cancel and confirm; while browsing include and verify, plus alter,
  // delete and locate when it has rows; with no open data set only verify.
  virtual void dtsPadraoStateChange(DataSource& sender);
  virtual void sbtIncluirClick(Component& sender);    // insert into the current data set
  virtual void sbtAlterarClick(Component& sender);    // edit the current data set
  virtual void sbtExcluirClick(Component& sender);    // ask "Excl"; Yes deletes the current row
  virtual void sbtLocalizarClick(Component& sender);  // search window over dtsPadrao; moves to the row picked
  virtual void sbtVerificarClick(Component& sender);  // a query behind dtsPadrao runs again
  virtual void sbtCancelarClick(Component& sender);   // ask "Canc"; Yes cancels the edit, No aborts silently
  virtual void sbtConfirmarClick(Component& sender);  // post the current data set

  // The data set of dtsPadrao (null when none).
  ClientDataSet* dataSetPadrao() const;

  // Enabled state of a command: its menu item and its button together.
  void habilitaComando(Comando c, bool enabled);
  bool comandoHabilitado(Comando c) const;
  SpeedButton& botao(Comando c) const;
  MenuItem& itemMenu(Comando c) const;

  // Components of the base resource.
  Panel* panMenu = nullptr;
  SpeedButton* sbtIncluir = nullptr;
  SpeedButton* sbtAlterar = nullptr;
  SpeedButton* sbtExcluir = nullptr;
  SpeedButton* sbtLocalizar = nullptr;
  SpeedButton* sbtVerificar = nullptr;
  SpeedButton* sbtCancelar = nullptr;
  SpeedButton* sbtConfirmar = nullptr;
  Label* lblCodTela = nullptr;
  PageControl* pgcPadrao = nullptr;
  TabSheet* tshPadrao = nullptr;
  MainMenu* mnuPadrao = nullptr;
  MenuItem* mnuIncluir = nullptr;
  MenuItem* mnuAlterar = nullptr;
  MenuItem* mnuExcluir = nullptr;
  MenuItem* mnuLocalizar = nullptr;
  MenuItem* mnuVerificar = nullptr;
  MenuItem* mnuCancelar = nullptr;
  MenuItem* mnuConfirmar = nullptr;
  DataSource* dtsPadrao = nullptr;
  TMessages* msgPadrao = nullptr;
  TMessages* msgMensagensPadroes = nullptr;

 private:
  std::pair<SpeedButton*, MenuItem*> parts(Comando c) const;
  void bindComponents();
  void wireEvents();
};

}  // namespace pp

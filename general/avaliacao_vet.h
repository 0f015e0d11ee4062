#pragma once
// Tab "Avaliação VET" (tshAvaliacaoVet) of page "Geral": the VET evaluation shares per service group.
#include <string>

#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DataSource;
class Field;

class TabAvaliacaoVet : public AbaParamPla {
 public:
  explicit TabAvaliacaoVet(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  void excluir() override;
  bool confirmar() override;
  void depoisCancelar() override;
  void verificar() override;
  // Loads the evaluation rows (under the busy animation) and sets the
  // commands for them.
  void GetAvaliacaoVet();
  // Commands from the state of the evaluation list; while it edits, every
  // other tab and page is locked.
  void HabAvalVet();

  // --- the tab's own handlers
  void cdsAvaliacaoVetCDGRUPSERVGetText(Field& sender, std::string& text, bool displayText);
  void cdsAvaliacaoVetCDGRUPSERVChange(Field& sender);
  void cdsAvaliacaoVetAfterOpen(ClientDataSet& sender);
  void cdsAvaliacaoVetBeforePost(ClientDataSet& sender);
  // Also the after-delete handler.
  void cdsAvaliacaoVetAfterPost(ClientDataSet& sender);
  void cdsAvaliacaoVetAfterCancel(ClientDataSet& sender);
  void cdsAvaliacaoVetAfterScroll(ClientDataSet& sender);
  void dtsAvaliacaoVetStateChange(DataSource& sender);
  void dbgAvaliacaoVetColEnter(Control& sender);
  void dbgAvaliacaoVetColExit(Control& sender);
  void dbgAvaliacaoVetEditButtonClick(Control& sender);
  void dbgAvaliacaoVetKeyDown(Control& sender, Key& key, ShiftState shift);
  void dbgAvaliacaoVetKeyPress(Control& sender, char32_t& key);
  // The service group of a new row: registered and without an evaluation
  // yet; its name is filled in. `final`: before a post (a blank group is
  // refused).
  void Vd_GrupServ(bool final);
};

}  // namespace pp

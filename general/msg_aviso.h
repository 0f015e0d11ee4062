#pragma once
// Tab "Avisos para Aprovação de Cardápio" (tshMsgAviso) of page "Geral": the warnings shown when menus are approved.
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DataSource;

class TabMsgAviso : public AbaParamPla {
 public:
  explicit TabMsgAviso(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  void depoisExcluir() override;
  bool mudouEstado(bool navegando) override;
  bool confirmar() override;
  void verificar() override;
  // Rebinds the tab; on page "Geral" the warnings are loaded when closed
  // and, with rows and no edit in progress, become the current data set.
  void tshMsgAvisoEnter();
  // The commands of the day messages as they stand (tab entry, a delete).
  void habilitaPelosAvisos();

  // --- the tab's own handlers
  void dbgMsgAvisoEnter(Control& sender);
  void dbgMsgAvisoExit(Control& sender);
  void dbgMsgAvisoColExit(Control& sender);
  void dbgMsgAvisoKeyPress(Control& sender, char32_t& key);
  void pnlMsgCardBloqEnter(Control& sender);
  void pnlMsgCardBloqExit(Control& sender);
  void dbeMsgCardBloqKeyPress(Control& sender, char32_t& key);
  void cdsMensAprovCardNewRecord(ClientDataSet& sender);
  void cdsMensAprovCardBeforePost(ClientDataSet& sender);
  // Also the after-delete handler.
  void cdsMensAprovCardAfterPost(ClientDataSet& sender);
  void cdsMensAprovCardAfterCancel(ClientDataSet& sender);
  void cdsMsgCardBloqBeforePost(ClientDataSet& sender);
  // Also the after-delete handler.
  void cdsMsgCardBloqAfterPost(ClientDataSet& sender);
  void cdsMsgCardBloqAfterCancel(ClientDataSet& sender);
  void dtsMensAprovCardStateChange(DataSource& sender);
  void dtsMsgCardBloqStateChange(DataSource& sender);
  // A day message: a new one needs a number of days from 0 to 99 that is
  // not saved yet; every one needs its text (`final`: before a post).
  void Vd_MsgAviso(bool final);

 private:
  // Grid and edit back on their own data sources, unless an edit is on.
  void religaControles();
};

}  // namespace pp

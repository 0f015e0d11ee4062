#pragma once
// Tab "Grupo de Operadores" (tshGrupoOperador) of page "Geral": the operator groups authorised for menu and cost
// operations, and the menu-change permissions.
#include <vector>

#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DataSource;
class DBEdit;
class Edit;

class TabGrupoOperador : public AbaParamPla {
 public:
  explicit TabGrupoOperador(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  bool mudouEstado(bool navegando) override;
  bool confirmar() override;
  void depoisCancelar() override;
  void verificar() override;
  // While browsing, the general record is read again.
  void tshGrupoOperadorEnter();
  // Tab activation: the general record, the three record groups' names and
  // the authorisation lists of every kind whose box shows no code.
  void ativaGrupoOper();
  // The verify command's refresh of the tab.
  void Atualiza_GrupoOper();
  void carregaGrupos(bool atualiza);
  // Shows the permissions of the current row of the permission list.
  void cdsAutAlterCardAfterScroll();

  // --- the tab's own handlers
  // Entering a box while browsing makes its data set the current one.
  // grbGrupOperServEnter serves the three boxes of the general record.
  void grbGrupOperServEnter(Control& sender);
  void grbAltRecLocEnter(Control& sender);
  void grbGrOpRefCusEnter(Control& sender);
  void grbGrOpRecCusEnter(Control& sender);
  void grbAltLibCardEnter(Control& sender);
  void grbCustoPadraoEnter(Control& sender);
  void grbCardDescentrEnter(Control& sender);
  void grbSubsPratoEnter(Control& sender);
  // Each kind's row: the box's exit rule, number "000" and no sector
  // before the post; saved with SetAutGrupOp after it.
  void cdsAltRecLocBeforePost(ClientDataSet& sender);
  void cdsAutGrupOpBeforePost(ClientDataSet& sender);
  void cdsAutRecCusBeforePost(ClientDataSet& sender);
  void cdsAltLibCardBeforePost(ClientDataSet& sender);
  void cdsCustoPadraoBeforePost(ClientDataSet& sender);
  void cdsCardDescentrBeforePost(ClientDataSet& sender);
  void cdsSubsPratoBeforePost(ClientDataSet& sender);
  void cdsAltRecLocAfterPost(ClientDataSet& sender);
  void cdsAutGrupOpAfterPost(ClientDataSet& sender);
  void cdsAutRecCusAfterPost(ClientDataSet& sender);
  void cdsAltLibCardAfterPost(ClientDataSet& sender);
  void cdsCustoPadraoAfterPost(ClientDataSet& sender);
  void cdsCardDescentrAfterPost(ClientDataSet& sender);
  void cdsSubsPratoAfterPost(ClientDataSet& sender);
  void cdsAltRecLocAfterCancel(ClientDataSet& sender);
  void cdsAutGrupOpAfterCancel(ClientDataSet& sender);
  void cdsAutRecCusAfterCancel(ClientDataSet& sender);
  void cdsAltLibCardAfterCancel(ClientDataSet& sender);
  void cdsCustoPadraoAfterCancel(ClientDataSet& sender);

  // The menu-change permissions (kind "GRUP").
  void grbAltCardEnter(Control& sender);
  void dbgAltCardEditButtonClick(Control& sender);
  void dbgAltCardKeyPress(Control& sender, char32_t& key);
  void dbgAltCardColExit(Control& sender);
  void dbgAltCardExit(Control& sender);
  void clbAutAlterClickCheck(Control& sender);
  void cdsAutAlterCardBeforePost(ClientDataSet& sender);
  void cdsAutAlterCardAfterPost(ClientDataSet& sender);
  void cdsAutAlterCardAfterDelete(ClientDataSet& sender);
  void cdsAutAlterCardAfterCancel(ClientDataSet& sender);
  void dtsAutAlterCardStateChange(DataSource& sender);
  void dtsAltLibCardStateChange(DataSource& sender);
  // The operator groups that confirm a default branch's copy
  // (confirma_copia.cpp): loaded with the tab, each tick stored at once.
  void carregaConfCopia();
  void clbConfCopiaClickCheck(Control& sender);
  // The group of a new permission row: given (before a post), known, not
  // listed yet; before a post at least one operation must be permitted.
  void Vd_CdGrupOper(bool final);

 private:
  // A kind's data set went into edit: it becomes the current one.
  void tipoEmEdicao(ClientDataSet& ds);
  // One authorisation kind: its code, data set and box controls.
  struct Tipo {
    const char* kind;
    ClientDataSet* ds;
    DBEdit* edit;
    Edit* name;
  };
  const Tipo& tipo(const ClientDataSet& ds) const;
  void entraCaixa(ClientDataSet& ds);
  void antesDeGravarTipo(ClientDataSet& ds);
  void gravaTipo(ClientDataSet& ds);
  // Sends the pending changes of the permission list, then refreshes the tab.
  void gravaPermissoes();
  std::vector<Tipo> tipos_;
};

}  // namespace pp

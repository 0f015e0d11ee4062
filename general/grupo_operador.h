#pragma once
// Tab "Grupo de Operadores" (tshGrupoOperador) of page "Geral": the operator groups authorised for menu and cost operations, and the menu-change permissions.
#include "shell/param_pla_tab.h"

namespace pp {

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
};

}  // namespace pp

#pragma once
// TfrmExpParam: the export dialog of the planning parameters (PLA01901),
// a routine dialog on the host's base. Its components, and the typed
// members of ExpParamComponents, come from frmExpParam.dfm. It copies the
// parameter groups the user ticks from the source branch to every other
// branch ("Todos") or to a list of branches ("Lista"), in one ExpParam call
// to the application server, after a preview ("Visualizar") when the user
// asks for one. A profile ("Perfil") fills the groups and the destination
// with a choice the operator group saved.
#include <array>
#include <string>

#include "export/exp_param_components.h"
#include "host/roti_geral.h"

namespace pp {

class Control;

class TfrmExpParam : public TfrmRotiGeral, public ExpParamComponents {
 public:
  explicit TfrmExpParam(Component* owner = nullptr);
  ~TfrmExpParam() override;
  std::string_view className() const override { return "TfrmExpParam"; }

  // --- handlers
  void FormCreate(Component& sender) override;
  // The first activation loads the parameter groups; later ones do nothing.
  void FormActivate(Form& sender);
  void FormClose(Form& sender, CloseAction& action) override;
  void netExpParamBeforeConnect(TNetConnection& sender);
  void rbtTodosFiliClick(Control& sender);
  void rbtListaFiliClick(Control& sender);
  // The multi-selection list of the destination branches.
  void btnFiliDestClick(Control& sender);
  // Checks the destination and the groups, then exports.
  void sbtConfirmaClick(Control& sender);
  // The same checks, then the preview of the export; confirmed there, the
  // export carries the preview's fingerprint, so it does exactly what was
  // shown or is refused.
  void sbtVisualizaClick(Control& sender);
  // A profile picked fills the groups and the destination.
  void cmbPerfilChange(Control& sender);
  // Saves the ticked groups and the destination under a name asked for in
  // a dialog, which offers the name written in the box "Perfil".
  void sbtSalvaPerfilClick(Control& sender);
  void sbtExcluiPerfilClick(Control& sender);

  // The thirteen group check boxes, top to bottom.
  std::array<DBCheckBox*, 13> caixasDosGrupos() const;

  // The destination list chosen by the user, as the list selection returns
  // it ("0002,0015"); "T" (all branches) is never kept here.
  std::string stFiliDest;
  bool boPrimeiraAtivacao = true;
  // The operator's group, whose profiles the box lists; empty when the
  // operator has none (the box is then disabled).
  std::string stGrupoOper;

 private:
  void ligaEventos();
  // The destination ExpParam gets: "T" for "Todos", else the list.
  std::string destino() const;
  // Refuses, with its message and focus, a choice that cannot be exported.
  void validaEscolha();
  // The export, with the fingerprint of the preview confirmed (or none).
  void exporta(const std::string& impressao);
  // --- profiles
  void carregaPerfis();
  // The flags of the ticked groups joined by commas ("PLANEJAMENTO,EFETIVOS").
  std::string gruposMarcados() const;
  void aplicaPerfil(const std::string& grupos, const std::string& destino);
};

// The dialog opened last by CriaExpParam.
extern TfrmExpParam* frmExpParam;

// Opens the export dialog modally for a source branch; returns when the
// user closed it.
void CriaExpParam(const std::string& cdFilial, const std::string& nmFilial);

}  // namespace pp

#pragma once
// TfrmExpParam: the export dialog of the planning parameters (PLA01901),
// a routine dialog on the host's base. Its components, and the typed
// members of ExpParamComponents, come from frmExpParam.dfm. It copies the
// parameter groups the user ticks from the source branch to every other
// branch ("Todos") or to a list of branches ("Lista"), in one ExpParam call
// to the application server.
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

  // The thirteen group check boxes, top to bottom.
  std::array<DBCheckBox*, 13> caixasDosGrupos() const;

  // The destination list chosen by the user, as the list selection returns
  // it ("0002,0015"); "T" (all branches) is never kept here.
  std::string stFiliDest;
  bool boPrimeiraAtivacao = true;

 private:
  void ligaEventos();
  // The destination ExpParam gets: "T" for "Todos", else the list.
  std::string destino() const;
};

// The dialog opened last by CriaExpParam.
extern TfrmExpParam* frmExpParam;

// Opens the export dialog modally for a source branch; returns when the
// user closed it.
void CriaExpParam(const std::string& cdFilial, const std::string& nmFilial);

}  // namespace pp

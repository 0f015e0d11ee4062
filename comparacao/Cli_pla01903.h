#pragma once
// TfrmComparaFiliais: the comparison of branches (PLA01903), a non-modal
// MDI child on the host's routine base. Its components, and the typed
// members of ComparaFiliaisComponents, come from frmComparaFiliais.dfm.
// The user chooses the branches (a list, "Filiais desta padrão" or
// "Todas"), the parameter groups and the reference, and "Comparar" asks
// the application server (GetComparaFiliais); the grid shows a row per
// branch with the fields that differ from the reference highlighted.
#include <functional>
#include <string>

#include "comparacao/compara_filiais_components.h"
#include "comparacao/grade_comparacao.h"
#include "host/roti_geral.h"

namespace pp {

class Control;
class Column;

// Opens a branch on page "Filial" of the planning screen, on the tab with
// this caption ("" for the first).
using AbreFilial = std::function<void(const std::string& cdFilial, const std::string& aba)>;

class TfrmComparaFiliais : public TfrmRotiGeral, public ComparaFiliaisComponents {
 public:
  explicit TfrmComparaFiliais(Component* owner = nullptr);
  ~TfrmComparaFiliais() override;
  std::string_view className() const override { return "TfrmComparaFiliais"; }

  // --- handlers
  void FormCreate(Component& sender) override;
  // The first activation loads the parameter groups.
  void FormActivate(Form& sender);
  void FormClose(Form& sender, CloseAction& action) override;
  void netComparaFiliaisBeforeConnect(TNetConnection& sender);
  void rbtFiliaisClick(Control& sender);     // the three ways of choosing branches
  void rbtReferenciaClick(Control& sender);  // both references
  // The multi-selection list of the branches compared.
  void btnFiliaisClick(Control& sender);
  // The search window of one branch: the default branch, the reference.
  void btnFiliPadraoClick(Control& sender);
  void btnFiliRefClick(Control& sender);
  // Checks the choices, then compares.
  void sbtConfirmaClick(Control& sender);
  void chkSomenteDifClick(Control& sender);
  void edtFiltroChange(Control& sender);
  void dbgComparacaoTitleClick(Column& column);
  void dbgComparacaoDblClick(Control& sender);
  void sbtExportaCSVClick(Control& sender);

  // The groups ticked, as their flags ("PLANEJAMENTO,EFETIVOS").
  std::string gruposMarcados() const;

  AbreFilial abreFilial;
  bool boPrimeiraAtivacao = true;
  GradeComparacao comparacao;

 private:
  void ligaEventos();
  void carregaFiliais();  // GetPesqFilial into cdsPesqFilial
  void escolheFilial(Edit& codigo);
  void comparaFiliais();
  void mostraComparacao();
};

// The window opened last by CriaComparaFiliais.
extern TfrmComparaFiliais* frmComparaFiliais;

// Opens the window, or brings the open one to the front; it stays open
// beside the planning screen.
TfrmComparaFiliais& CriaComparaFiliais(AbreFilial abreFilial);

}  // namespace pp

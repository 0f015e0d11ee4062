#pragma once
// TfrmParamPla: the planning-parameters screen (PLA01900), an MDI child on
// the host's base grid form. Its components come from frmParamPla.dfm; the
// two parameter records, the lookup queries and every code lookup of the
// screen are set up when it is created.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/code_lookup.h"
#include "host/padrao_grid.h"
#include "shell/param_pla_components.h"
#include "shell/param_pla_tab.h"

namespace pp {

class Field;
class RegistroFilial;

class TfrmParamPla : public TfrmPadraoGrid, public ParamPlaComponents {
 public:
  explicit TfrmParamPla(Component* owner = nullptr);
  ~TfrmParamPla() override;
  std::string_view className() const override { return "TfrmParamPla"; }

  // Validates the code held by `code` and shows its name in `nameEdit`
  // (nutrient codes and the automatic-withdrawal service).
  void CheckCodigo(Edit& nameEdit, Field& code);
  data::CodeCheck codeCheck();

  // --- code lookups: before the search, after a pick
  void sbtCarboiBeforePesq(TBtnPesquisa& sender, bool& proceed);  // every nutrient button
  void sbtCarboiAfterPesq(TBtnPesquisa& sender);
  void btpGrupOperServBeforePesq(TBtnPesquisa& sender, bool& proceed);  // every group button but btnLibCard
  void btnLibCardBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btpGrupOperAfterPesq(TBtnPesquisa& sender);  // every group button
  void btpTPConsFixBeforePesq(TBtnPesquisa& sender, bool& proceed);  // both dish-type buttons
  void btpTPConsFixAfterPesq(TBtnPesquisa& sender);
  void btpTPConsPercAfterPesq(TBtnPesquisa& sender);
  void btpPratConsFixBeforePesq(TBtnPesquisa& sender, bool& proceed);  // both dish buttons
  void btpPratConsFixAfterPesq(TBtnPesquisa& sender);
  void btpPratConsPercAfterPesq(TBtnPesquisa& sender);
  void btpTipoCardFixBeforePesq(TBtnPesquisa& sender, bool& proceed);  // both menu-type buttons
  void btpTipoCardFixAfterPesq(TBtnPesquisa& sender);
  void btpTipoCardPerAfterPesq(TBtnPesquisa& sender);
  void btnPesqSaiTipoOperBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btnPesqEntTipoOperBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btnPesqTipoOperAfterPesq(TBtnPesquisa& sender);  // both operation-type buttons
  void btnServRetiBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btnServRetiAfterPesq(TBtnPesquisa& sender);
  void sbtFilialBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void sbtFilialAfterPesq(TBtnPesquisa& sender);
  void btnPesqAgrupProdClick(Control& sender);

  // --- the export command (export_command.cpp): sbtExpParam and mnuExpParam
  void sbtExpParamClick(Component& sender);

  // --- the tabs (general/ and branch/ register theirs when the form is made)
  void registraAba(std::unique_ptr<AbaParamPla> aba);
  const std::vector<std::unique_ptr<AbaParamPla>>& abas() const { return abas_; }
  // The tab of a sheet (null for a sheet that is not a tab of either page).
  AbaParamPla* aba(const TabSheet* sheet) const;
  // The active tab of the page shown (null before a page is shown).
  AbaParamPla* abaAtiva() const;
  // The active tab of page "Geral" / page "Filial", whichever page is shown.
  AbaParamPla* abaGeral() const;
  AbaParamPla* abaFilial() const;
  // A tab by its class, for the few steps that run another tab's routine.
  template <class T>
  T& aba() const {
    for (const auto& a : abas_)
      if (auto* t = dynamic_cast<T*>(a.get())) return *t;
    throw std::logic_error("aba não registrada");
  }
  std::unique_ptr<RegistroFilial> registroFilial;

  // --- form state shared by the tabs
  bool boPrimeiraAtivacao = true;
  bool boMarcaTodos = false;
  bool boIgnoraCliqueBlqFech = false;
  std::string stTipoServ;  // "N" in host module 27, "M" otherwise
  std::string stIdioma;
  std::string stTipoReti;
  std::vector<std::string> slTipoReti;
  std::string stTipoCustoPla, stTipoCustoRea;
  std::string stSufixoIndice1, stSufixoIndice2;
  std::string stFilConsFix, stFilConsPer;

 private:
  // A lookup button with the code edit it serves and the name edit beside it.
  struct Lookup {
    TBtnPesquisa* button;
    Edit* codeEdit;
    Edit* nameEdit;
  };
  // An operator-group box: its button, the data set and field it writes,
  // its code edit and the kind of authorisation (empty for the three codes
  // of the general record).
  struct GroupLookup {
    TBtnPesquisa* button;
    ClientDataSet* dataSet;
    const char* field;
    Edit* nameEdit;
    DBEdit* codeEdit;
    const char* kind;
  };

  void setUpData();
  void wireLookups();
  void wireCodeEdits();
  void wireExportCommand();
  const Lookup& lookupOf(const TBtnPesquisa& button) const;
  std::string branchCode() const;
  // The branch record goes into edit, the field takes the code and the
  // name edit the name.
  void pickIntoBranch(const char* field, const std::string& code, Edit& nameEdit, const std::string& name);

  std::vector<Lookup> lookups_;
  std::vector<GroupLookup> groups_;
  std::vector<std::unique_ptr<AbaParamPla>> abas_;
};

// Unit state: the single instance, whether it exists, and the mark-all
// toggle shared by the check columns of the screen's grids.
extern TfrmParamPla* frmParamPla;
extern bool boStCriado;
extern bool boIdTodos;

// Creates the screen once and shows it (restored when minimised).
void CriaParamPla();

}  // namespace pp

#pragma once
// Tab "Requisição/Retirada por Prato" (tshReqPrat) of page "Filial": requisition and withdrawal by dish, consumption
// defaults.
#include <string>

#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DBEdit;
class Edit;

class TabReqPrat : public AbaParamPla {
 public:
  explicit TabReqPrat(TfrmParamPla& form);
  // The tab goes before the form's components: none of them may call it
  // back while they are destroyed.
  ~TabReqPrat() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoMudarAba() override;
  void aoEntrarFilial() override;
  bool cancelar() override;
  void verificar() override;
  // While browsing on page "Filial" the branch record becomes the current
  // data set; the dish codes take the dish picture.
  void tshReqPratEnter();
  // The names of the six consumption defaults, from their codes.
  void AtualizaReqParams();
  void mascaraPratos();

  // --- the tab's own handlers
  // Writes a checked code into the box's field while the record is edited.
  void escreveCodigo(DBEdit& box, const std::string& code);
  // The checks of the default codes: each answers the name of the code in
  // its box ("" for an empty box) and fails on an unknown code.
  std::string Vd_TipoPrat(DBEdit& box);
  // `owner` receives the branch that owns the dish found: the branch's own
  // dish of that code, else the standard one ("P").
  std::string Vd_CdPrato(DBEdit& box, std::string& owner);
  std::string Vd_TipoCard(DBEdit& box);
  void tshReqPratExit();
  // The code boxes of the defaults not yet given (and their buttons) are
  // open on entry; the menu types only where their panels are shown.
  void habilitaCodigosVazios();
  // Change of a code box: while the record is edited its name no longer
  // holds. Exit: the code is checked and its name shown.
  void dbeTPConsFixChange();
  void dbeTPConsFixExit();
  void dbePratConsFixChange();
  void dbePratConsFixExit();
  void dbeTipoCardFixChange();
  void dbeTipoCardFixExit();
  void dbeTPConsPercChange();
  void dbeTPConsPercExit();
  void dbePratConsPercChange();
  void dbePratConsPercExit();
  void dbeTipoCardPerChange();
  void dbeTipoCardPerExit();
  // A name typed (or deleted) in a name box starts the edit of the branch
  // record; the name is sent to the server after the save.
  void edtTPConsFixKeyPress(char32_t& key);
  void edtTPConsFixKeyDown(Key& key);

 private:
  void limpaNome(Edit& name);
  // A failed dish or dish-type check shows its box on this tab.
  void mostraCodigo(DBEdit& box);
};

}  // namespace pp

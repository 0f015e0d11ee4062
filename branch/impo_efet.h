#pragma once
// Tab "Efetivos" (tshImpoEfet) of page "Filial": the effectives import layout and options.
#include "shell/param_pla_tab.h"

namespace pp {

class TabImpoEfet : public AbaParamPla {
 public:
  explicit TabImpoEfet(TfrmParamPla& form);
  // The tab goes before the form's components: none of them may call it
  // back while they are destroyed.
  ~TabImpoEfet() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoMudarPagina() override;
  Control* primeiroCampo() override;
  bool alterar() override;
  void verificar() override;
  // While browsing on page "Filial" the branch record becomes the current
  // data set; the general record is read when it has no row.
  void tshImpoEfetEnter();

  // --- the tab's own handlers
  void atualizaMarcas() override;
  void tshImpoEfetExit();
  void dbeLayoutKeyPress(char32_t& key);
  void dckBlqEfeDiaFechClick();
  void dbeDiaAntDtProcKeyPress(char32_t& key);

 private:
  // The number of days before the processing date (and its label) is open
  // only where the company works with a processing date and the branch
  // blocks closed days.
  void habilitaDiasAnteriores(bool bloqueia);
  bool usaDataProcessamento() const;
};

}  // namespace pp

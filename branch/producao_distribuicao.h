#pragma once
// Tab "Produção e Distribuição" (tshProducaoDistribucao) of page "Filial": production and distribution: operation types
// and validity days.
#include <string>

#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DBEdit;
class SpinEdit;

class TabProducaoDistribucao : public AbaParamPla {
 public:
  explicit TabProducaoDistribucao(TfrmParamPla& form);
  // The tab goes before the form's components: none of them may call it
  // back while they are destroyed.
  ~TabProducaoDistribucao() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void aoMudarPagina() override;
  void filialMostrada() override { mostraTiposOperacao(); }
  // The names of the exit and entry operation types and the three
  // validity day counters, from the branch record.
  void mostraTiposOperacao();

  // --- the tab's own handlers
  // Checks the operation-type code of `edit` ("S" exit, "E" entry kind),
  // shows the code found and answers its name; writes the code and its
  // indicator into the branch record while it is editing. An unknown code
  // empties the edit and fails.
  std::string Vd_TipoOper(DBEdit& edit, const std::string& kind);
  // The tab's enter handler: while browsing on page "Filial" the branch
  // record becomes the current data set, loaded when closed.
  void entrar() override;
  // Shown, the tab makes the branch record current, as its lookups and
  // day counters edit it.
  void aoMudarAba() override;
  void tshProducaoDistribucaoEnter();
  void dbeCdSaiTipoOperChange();
  void dbeCdSaiTipoOperExit();
  void dbeCdEntTipoOperChange();
  void dbeCdEntTipoOperExit();
  // Typing or spinning a day count starts the edit of the current record;
  // a value the screen sets starts nothing.
  void speDiasChange();
  void speDiasCongChange();
  void speDiasResfChange();

 private:
  void diasMudou(SpinEdit& spin);
  // True while mostraTiposOperacao sets the day counters.
  bool mostrandoDias_ = false;
};

}  // namespace pp

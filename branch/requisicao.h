#pragma once
// Tab "Requisição em TXT" (tshRequisicao) of page "Filial": the requisition text file: directory and name pattern.
#include <string>

#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;

class TabRequisicao : public AbaParamPla {
 public:
  explicit TabRequisicao(TfrmParamPla& form);
  // The tab goes before the form's components: none of them may call it
  // back while they are destroyed.
  ~TabRequisicao() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoMudarPagina() override;
  Control* primeiroCampo() override;
  bool alterar() override;
  bool confirmar() override;
  void depoisCancelar() override;
  void verificar() override;
  // The directory typed is checked before any confirm.
  void antesDeConfirmar() override { Vd_Diretorio(true); }
  // While browsing on page "Filial": the general record becomes the
  // current data set behind the file-name pattern, and the requisition
  // directory is read.
  void tshRequisicaoEnter();
  // Checks the requisition directory typed (`final`: before a save).
  void Vd_Diretorio(bool final);
  // Where "cdsdiretorio.cds" is written: the user's data folder.
  std::string arquivoDiretorio() const;

  // --- the tab's own handlers
  void dbeArquivoKeyPress(char32_t& key);
  void medDiretorioKeyPress(char32_t& key);
  void medDiretorioKeyDown(Key& key);
  void medDiretorioExit();
  void btpDiretorioClick();
  void cdsDiretorioAfterPost(ClientDataSet& ds);
  void cdsDiretorioAfterCancel(ClientDataSet& ds);

 private:
  // The directory typed starts an edit of its row (an insert when the
  // program has none yet) and of the screen's current record.
  void editaDiretorio(bool inclui);
  void mostraDiretorio();
};

}  // namespace pp

#pragma once
// TfrmVisualizacao: the preview of a change before it is made (an export,
// or the copy of a default branch's save to its dependents): a summary, and
// the changes by branch and field (old -> new) a page at a time, filtered by
// branch on request. Its components, and the typed members of
// VisualizacaoComponents, come from frmVisualizacao.dfm. "Confirmar" ends
// it with Ok and the fingerprint of what it showed; "Voltar" with Cancel.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/packet.h"
#include "core/variant.h"
#include "host/roti_geral.h"
#include "visualizacao/visualizacao_components.h"

namespace pp {

class Control;

// One page of the preview as the server answers it: changes from `primeira`
// (0-based), at most `quantas`, of the branch `filial` only (every branch
// when empty).
using BuscaVisualizacao =
    std::function<Variant(std::int64_t primeira, std::int64_t quantas, const std::string& filial)>;

class TfrmVisualizacao : public TfrmRotiGeral, public VisualizacaoComponents {
 public:
  // Reads the first page; a refusal of the server is raised.
  TfrmVisualizacao(Component* owner, BuscaVisualizacao pagina);
  std::string_view className() const override { return "TfrmVisualizacao"; }

  // Changes a page of the grid shows.
  static constexpr std::int64_t kLinhasPagina = 100;

  void sbtConfirmaClick(Control& sender);
  void sbtAnteriorClick(Control& sender);
  void sbtProximaClick(Control& sender);
  // Only the changes of the branch typed (all when none is typed).
  void sbtFiltraClick(Control& sender);

  // The fingerprint of the state the preview was computed from.
  const std::string& impressao() const { return impressao_; }
  // 0-based page shown, and how many pages there are (at least one).
  std::int64_t pagina() const { return pagina_; }
  std::int64_t paginas() const;

 private:
  void ligaEventos();
  // Asks the server for a page and checks it belongs to the same preview.
  VariantArray busca(std::int64_t primeira, std::int64_t quantas);
  // Fills the grid with page `pagina` of the current view, then shows it.
  void vaiParaPagina(std::int64_t pagina);
  // The page label and buttons for page `pagina`.
  void mostraPagina(std::int64_t pagina);
  void preencheGrade(const std::vector<Row>& linhas);

  BuscaVisualizacao busca_;
  std::string impressao_;
  std::string atualizadas_;      // the branches the change updates, by commas
  std::string filial_;           // the branch filtered by, empty for all
  std::int64_t alteracoes_ = 0;  // changes shown, of the branch filtered by
  std::int64_t pagina_ = 0;
};

// Shows the preview modally; answers the fingerprint when the user
// confirmed, empty when they went back.
std::string mostraVisualizacao(BuscaVisualizacao busca);

}  // namespace pp

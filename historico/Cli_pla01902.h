#pragma once
// TfrmHistorico: the change-history window of the planning parameters
// (PLA01902), a non-modal MDI child on the host's routine base. Its
// components, and the typed members of HistoricoComponents, come from
// frmHistorico.dfm. It lists the batches of changes the application server
// recorded (PLA01900.rdmHistorico), newest first and a page at a time,
// filtered by branch, parameter group, operator and period; shows the
// fields a batch changed under the captions of the screen; undoes a batch;
// and shows a branch's parameters as they were after it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/packet.h"
#include "core/variant.h"
#include "historico/historico_components.h"
#include "historico/rotulos_tela.h"
#include "host/roti_geral.h"

namespace pp {

class Control;

class TfrmHistorico : public TfrmRotiGeral, public HistoricoComponents {
 public:
  explicit TfrmHistorico(Component* owner = nullptr);
  ~TfrmHistorico() override;
  std::string_view className() const override { return "TfrmHistorico"; }

  // Rows of a page of batches, and of a page of one batch's fields.
  static constexpr int kLotesPorPagina = 50;
  static constexpr int kAlteracoesPorPagina = 200;

  // --- handlers
  void FormCreate(Component& sender) override;
  // The first activation connects and loads the first page; later ones do
  // nothing.
  void FormActivate(Form& sender);
  void FormClose(Form& sender, CloseAction& action) override;
  void netHistoricoBeforeConnect(TNetConnection& sender);
  void btnFilialBeforePesq(TBtnPesquisa& sender, bool& proceed);
  void btnFilialAfterPesq(TBtnPesquisa& sender);
  // Normalises the branch code and shows its name (empty: every branch).
  void medCdFilialExit(Control& sender);
  // Pesquisar: the first page of the batches under the filters.
  void sbtConfirmaClick(Control& sender);
  void sbtLotesAnterioresClick(Control& sender);
  void sbtLotesRecentesClick(Control& sender);
  void sbtAlteracoesAnterioresClick(Control& sender);
  void sbtAlteracoesSeguintesClick(Control& sender);
  // The fields of the batch the cursor is on.
  void cdsLotesAfterScroll(ClientDataSet& sender);
  // Asks, undoes, answers the conflicts and reloads.
  void sbtDesfazerClick(Control& sender);
  void sbtVerComoEstavaClick(Control& sender);

  // --- what the window shows
  void carregaLotes(int pagina);
  void carregaAlteracoes(int pagina);
  // The batch under the cursor (0 when none).
  std::int64_t loteAtual() const;
  int paginaLotes = 1;
  int paginaAlteracoes = 1;
  // The group flags of cbbGrupo's items, item 0 ("(Todos)") empty.
  std::vector<std::string> stGrupos;
  bool boPrimeiraAtivacao = true;

 private:
  void ligaEventos();
  // The filters as GetLotes takes them: branch, group, operator, from, to.
  VariantArray filtros() const;
  Variant dataDoFiltro(MaskEdit& edit, bool fimDoDia) const;
  // A call under the busy indicator with `texto`; refusals raise.
  Variant chama(const std::string& metodo, VariantArray args, const std::string& texto);
  // A message of the window's table with %1, %2 ... filled in.
  std::string texto(const std::string& chave, const std::vector<std::string>& valores = {}) const;
  std::string filiais(std::int64_t n) const;
  std::string campos(std::int64_t n) const;
  void habilitaComandos();
  // What an undo of `lote` changes back: the batch and the copies its save
  // caused (they follow it, so the page shows them with it).
  struct Alcance {
    std::int64_t filiais = 0, campos = 0;
  };
  Alcance alcanceDoDesfazer(std::int64_t lote) const;
  // The undo asked again for the rows without conflicts, when the user wants it.
  void desfazSemConflitos(std::int64_t lote);
  void mostraDesfeito(std::int64_t lote, std::size_t deixados);

  const RotulosCampos& rotulos_;
};

// The named cells of a row of a server packet, in that order (null for a
// field the packet lacks).
Row colunasDe(const DataPacket& packet, const Row& row, std::initializer_list<const char*> fields);

// The window opened last by CriaHistorico.
extern TfrmHistorico* frmHistorico;

// Opens the window, filtered by `cdFilial` when one is given; a window
// already open comes to the front with that branch.
void CriaHistorico(const std::string& cdFilial = {});

}  // namespace pp

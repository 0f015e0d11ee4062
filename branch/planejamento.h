#pragma once
// Tab "Planejamento" (tshPlanejamento) of page "Filial": planning and cost options of the branch.
#include <string>

#include "branch/coluna_marca.h"
#include "branch/estado_edicao.h"
#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class Column;
class Control;
class DataSource;
class DBGrid;
struct GridDrawState;
struct Rect;

class TabPlanejamento : public AbaParamPla {
 public:
  explicit TabPlanejamento(TfrmParamPla& form);
  ~TabPlanejamento() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  bool confirmar() override;
  bool cancelar() override;
  void atualizaMarcas() override;
  // While browsing on page "Filial": the branch record becomes the current
  // data set (loaded when closed) with its four nutrient codes.
  void tshPlanejamentoEnter();
  // Fills the withdrawal-type box and selects `code`; false when the list
  // is empty.
  bool LoadTipoReti(const std::string& code);
  // Selects the withdrawal type of `code` in cbbTpRetiPadr and keeps it as
  // stTipoReti.
  void mostraTipoReti(const std::string& code);
  // Selects the cost type of the branch in cbbTipoCustoCmp.
  void restauraTipoCusto();

  // --- the tab's own handlers
  void tshPlanejamentoExit(Control& sender);
  void cbbComensaisChange(Control& sender);  // cbbComensais and cbbTipoCustoCmp
  void dckVerifCustCalcClick(Control& sender);
  void grbRequisicoesEnter(Control& sender);
  void cbbTpRetiPadrChange(Control& sender);
  void edtServRetiChange(Control& sender);
  void dbgConsumoDblClick(Control& sender);
  void dbgConsumoTitleClick(Column& column);
  void dbgConsumoEnter(Control& sender);
  void dbgConsumoColEnter(Control& sender);
  void dbgConsumoColExit(Control& sender);
  void dbgConsumoDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column, GridDrawState state);
  void dbgConsumoKeyDown(Control& sender, Key& key, ShiftState shift);
  void cdsConsumoAfterEdit(ClientDataSet& ds);
  void cdsAuxConsumoBeforeInsert(ClientDataSet& ds);  // before edit too
  void cdsAuxConsumoAfterPost(ClientDataSet& ds);
  void cdsAuxConsumoAfterCancel(ClientDataSet& ds);
  void dckUtilRetiMereBaseInveClick(Control& sender);
  void dckProdRetiMereBaseInveClick(Control& sender);
  void cdsUtilRetiMereBeforePost(ClientDataSet& ds);
  void cdsUtilRetiMereAfterPost(ClientDataSet& ds);
  void cdsUtilRetiMereAfterCancel(ClientDataSet& ds);
  void dtsUtilRetiMereStateChange(DataSource& sender);

 private:
  void ligaEventos();
  ListaMarcada consumo_;
  EstadoEdicao retiMere_;
};

}  // namespace pp

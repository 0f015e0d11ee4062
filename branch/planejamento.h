#pragma once
// Tab "Planejamento" (tshPlanejamento) of page "Filial": planning and cost options of the branch.
#include "branch/coluna_marca.h"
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

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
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
};

}  // namespace pp

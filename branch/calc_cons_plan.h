#pragma once
// Tab "Cálculo do Consumo Planejado" (tshCalcConsPlan) of page "Filial": planned-consumption calculation: increase
// percentage and products not altered.
#include <functional>

#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class Column;
class DataSource;
class DBGrid;
struct GridDrawState;
struct Rect;

class TabCalcConsPlan : public AbaParamPla {
 public:
  explicit TabCalcConsPlan(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  Control* primeiroCampo() override;
  bool alterar() override;
  bool mudouEstado(bool navegando) override;
  void depoisConfirmar() override;
  bool cancelar() override;
  void depoisCancelar() override;
  void verificar() override;
  // The products kept out of the planned consumption and the increase
  // percentage become the tab's data (getProdNAlt).
  void tshCalcConsPlanEnter();
  // The fourth command is usable exactly when there are products.
  void habilitaQuarto();

  // --- the tab's own handlers
  void tshCalcConsPlanExit(Control& sender);
  void dbgProdNAlterDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column, GridDrawState state);
  void dbgProdNAlterDblClick(Control& sender);
  void dbgProdNAlterKeyDown(Control& sender, Key& key, ShiftState shift);
  void dbgProdNAlterTitleClick(Column& column);
  void dbgProdNAlterEnter(Control& sender);
  void dbgProdNAlterExit(Control& sender);
  void dtsProdNAltStateChange(DataSource& sender);
  void cdsProdNAltAfterEdit(ClientDataSet& ds);
  void cdsProdNAltBeforePost(ClientDataSet& ds);
  void cdsProdNAltAfterCancel(ClientDataSet& ds);
  void cdsPercAcresBeforeEdit(ClientDataSet& ds);
  void cdsPercAcresBeforePost(ClientDataSet& ds);
  void cdsPercAcresAfterCancel(ClientDataSet& ds);
  void dbePorcAcresKeyPress(Control& sender, char32_t& key);

 private:
  void ligaEventos();
  // Page "Filial" shows this tab.
  bool atual() const;
  bool listaPadrao() const;  // cdsProdNAlt is the screen's standard data set
  bool comProdutos() const;
  bool colunaMarca() const;  // the grid's selected column is the check column
  // Only confirm and cancel usable, only this tab enabled.
  void entraEdicao();
  // Sends the pending changes of both lists with setProdNAlt.
  bool gravaListas();
  // Runs `acao` with netEstoque connected, disconnecting it afterwards.
  void comEstoque(const std::function<void()>& acao);
};

}  // namespace pp

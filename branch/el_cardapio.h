#pragma once
// Tab "Elaboração do Cardápio" (tshElCardapio) of page "Filial": menu elaboration options and equivalent dishes per
// service. The tab also owns the branch's per-capita cost basis (cdsIdComCusPerc), edited from tab "Planejamento" and
// saved on its own.
#include "branch/estado_edicao.h"
#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {

class Column;
class Control;
class DataSource;
class DBGrid;
struct GridDrawState;
struct Rect;

class TabElCardapio : public AbaParamPla {
 public:
  explicit TabElCardapio(TfrmParamPla& form);
  ~TabElCardapio() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  Control* primeiroCampo() override;
  bool alterar() override;
  bool confirmar() override;
  void depoisConfirmar() override;
  bool cancelar() override;
  void verificar() override;
  void desfazBaseCusto() override { desfazComensais(); }
  // The tab's entry: cost types, menu assembly and equivalent dishes.
  void tshElCardapioEnter();

  // --- the tab's own handlers
  void cbbmontCardChange(Control& sender);
  void cbbTipoCustChange(Control& sender);
  void cbbTipoCustRealChange(Control& sender);
  void chkCustoClick(Control& sender);
  void rbtReferClick(Control& sender);
  void rbtReferCardClick(Control& sender);
  void grbServPratEquivEnter(Control& sender);
  void dbgServPratEqvDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column, GridDrawState state);
  void dbgServPratEqvDblClick(Control& sender);
  void dbgServPratEqvKeyDown(Control& sender, Key& key, ShiftState shift);
  void dbgServPratEqvTitleClick(Column& column);
  void dbgServPratEqvEnter(Control& sender);
  void dbgServPratEqvColEnter(Control& sender);
  void dbgServPratEqvColExit(Control& sender);
  void cdsServPratEquivBeforeEdit(ClientDataSet& ds);

  // --- the per-capita cost basis
  void cdsIdComCusPercBeforeInsert(ClientDataSet& ds);
  void cdsIdComCusPercBeforeEdit(ClientDataSet& ds);
  void cdsIdComCusPercAfterInsert(ClientDataSet& ds);
  void cdsIdComCusPercAfterEdit(ClientDataSet& ds);
  void cdsIdComCusPercBeforePost(ClientDataSet& ds);
  void cdsIdComCusPercAfterPost(ClientDataSet& ds);
  void cdsIdComCusPercAfterCancel(ClientDataSet& ds);
  void dtsIdComCusPercStateChange(DataSource& sender);
  // `cbbComensais` shows the stored basis: the branch's cost basis when it
  // has its row, else the branch record's IDCOMCUSPERC.
  void mostraComensais();
  // Cancel of tab "Planejamento": the cost basis as stored, in the box too.
  void desfazComensais();

 private:
  void ligaEventos();
  void editaRegistro();  // the standard source on the branch record, in edit
  void mostraExibeCusto();
  void escolheTipoCusto(const char* campo, int posicao);
  bool colunaMarca() const;
  void ajustaEdicao();
  bool registroEmEdicao() const;
  void liberaTela();
  EstadoEdicao comCusPerc_;
  bool retomando_ = false;  // the cost basis back in edit after a failed save
};

}  // namespace pp

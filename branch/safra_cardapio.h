#pragma once
// Tab "Safra e Cardápio" (tshSafra) of page "Filial": harvest and menu colours, menu cost limits and decentralised menu
// release.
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
class Panel;
class ColorDialog;
struct GridDrawState;
struct Rect;

class TabSafra : public AbaParamPla {
 public:
  explicit TabSafra(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  void aoMudarAba() override;
  void aoEntrarFilial() override;
  void criaRegistro();
  bool confirmar() override;
  bool cancelar() override;
  void verificar() override;
  // While browsing on page "Filial": the branch record becomes the current
  // data set (loaded when closed); the closing-block box follows the menu
  // cost limits.
  void tshSafraEnter();

  // --- the tab's own handlers
  void pnlSafraClick(Control& sender);
  void pnlInicFinSafraClick(Control& sender);
  void pnlEntreSafraClick(Control& sender);
  void pnlCorNAlteClick(Control& sender);
  void pnlCorFeriadoClick(Control& sender);
  void pnlCorCardEspClick(Control& sender);
  void pnlCorCardRevClick(Control& sender);
  void cldPlanejamentoClose(ColorDialog& sender);
  void grbCorSafraClick(Control& sender);
  void grbCorLinhaCarClick(Control& sender);  // also grbCalcNecesCmp and grbRestrContrato
  void chbMatPrimaClick(Control& sender);
  void chbConsFixoClick(Control& sender);
  void chbConsPerCaClick(Control& sender);
  void chbBlqFechCardClick(Control& sender);
  void cbbTipoCustoCardChange(Control& sender);
  void dbeCustCardMaxKeyPress(Control& sender, char32_t& key);
  void dbeCustCardMinKeyPress(Control& sender, char32_t& key);
  void cdsCustMaxMinCardAfterOpen(ClientDataSet& ds);
  void cdsCustMaxMinCardAfterClose(ClientDataSet& ds);
  void cdsCustMaxMinCardBeforePost(ClientDataSet& ds);
  void dtsCustMaxMinCardStateChange(DataSource& sender);
  void dbgCardDescentDblClick(Control& sender);
  void dbgCardDescentTitleClick(Column& column);
  void dbgCardDescentEnter(Control& sender);
  void dbgCardDescentColEnter(Control& sender);
  void dbgCardDescentColExit(Control& sender);
  void dbgCardDescentDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column, GridDrawState state);
  void dbgCardDescentKeyDown(Control& sender, Key& key, ShiftState shift);
  void cdsLibCardAfterEdit(ClientDataSet& ds);
  void cdsAuxLibCardBeforeInsert(ClientDataSet& ds);  // before edit too
  void cdsAuxLibCardAfterPost(ClientDataSet& ds);
  void cdsAuxLibCardAfterCancel(ClientDataSet& ds);

  int nrCorAnterior = 0;
  std::string stSufixoIndiceCard1, stSufixoIndiceCard2;

 private:
  void ligaEventos();
  // The colour dialog for `panel`; a changed colour puts `registro` (null:
  // the data set of dtsPadrao) into edit.
  void escolheCor(Panel& panel, ClientDataSet* registro);
  void marcaBloqueio(bool checked);  // without the click event
  void selecionaTipoCustoCard();
  ListaMarcada liberacao_;
  EstadoEdicao limites_;
};

}  // namespace pp

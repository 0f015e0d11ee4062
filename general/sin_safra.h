#pragma once
// Tab "Safra" (tshSinSafra) of page "Geral": the harvest signal ranges and their colours.
#include "forms/grid/dbgrid.h"
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DataSource;
class Field;

class TabSinSafra : public AbaParamPla {
 public:
  explicit TabSinSafra(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  void depoisExcluir() override;
  void verificar() override;
  // Rebinds the tab; on page "Geral" the list is loaded when closed and,
  // with rows and no edit in progress, becomes the current data set.
  void tshSinSafraEnter();
  // GetSinaSafra into cdsSinaSafra, the current data set.
  void carregaSinaSafra();

  // --- the tab's own handlers
  void cdsSinaSafraAfterInsert(ClientDataSet& sender);
  void cdsSinaSafraBeforePost(ClientDataSet& sender);
  // After a post and after a delete: the change goes to the server.
  void cdsSinaSafraAfterDelete(ClientDataSet& sender);
  void cdsSinaSafraAfterCancel(ClientDataSet& sender);
  void cdsSinaSafraNRCORSINSAFRGetText(Field& sender, std::string& text, bool displayText);
  void dtsSinaSafraStateChange(DataSource& sender);
  void dbgSinalizadoresColExit(Control& sender);
  void dbgSinalizadoresDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column,
                                      GridDrawState state);
  void dbgSinalizadoresEditButtonClick(Control& sender);
  void dbgSinalizadoresKeyPress(Control& sender, char32_t& key);
  // The start of a new range: 0 to 100, whole, inside no stored range.
  // `final`: before a post (a blank start is refused).
  void Vd_VrLimInfSafr(bool final);
  // The end of a new range: 0 to 100, not below the start, whole, inside
  // no stored range.
  void Vd_VrLimSupSafr(bool final);

 private:
  // Stored ranges in conflict with the bounds (999: not given) go into
  // cdsSinaSafraAux; true when there is any.
  bool sobrepoe(double inicio, double fim);
  // The colour button shows only while the list has rows.
  void mostraBotaoCor();
  void depoisDeGravar();
};

}  // namespace pp

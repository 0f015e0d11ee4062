#pragma once
// Tab "Metas Resto Ingesta e Sobra Limpa" (tshRISL) of page "Filial": the leftover targets of the branch.
#include <string>

#include "branch/estado_edicao.h"
#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class Column;
class Control;
class DataSource;
class DBGrid;
class Field;
struct GridDrawState;
struct Rect;

class TabRISL : public AbaParamPla {
 public:
  explicit TabRISL(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  void depoisExcluir() override;
  bool mudouEstado(bool navegando) override;
  void depoisConfirmar() override;
  bool cancelar() override;
  void verificar() override;
  // Rebinds the tab, loads the four lists when one is closed and, with
  // month rows and no edit in progress, makes the month list current.
  void tshRISLEnter();
  // Saves the targets, their dish-type groups and the weights.
  void SetPesoMetaRISL();

  // --- the tab's own handlers
  void cdsMetaRISLDTREFMETRISLGetText(Field& sender, std::string& text, bool displayText);
  void cdsMetaRISLDTREFMETRISLSetText(Field& sender, const std::string& text);
  void cdsMetaRISLBeforeInsert(ClientDataSet& ds);
  void cdsMetaRISLAfterInsert(ClientDataSet& ds);
  void cdsMetaRISLBeforePost(ClientDataSet& ds);
  void cdsMetaRISLAfterPost(ClientDataSet& ds);  // after delete too
  void cdsMetaRISLAfterCancel(ClientDataSet& ds);
  void dtsMetaRISLStateChange(DataSource& sender);
  void dbgMetasColExit(Control& sender);
  void dbgMetasEnter(Control& sender);
  void dbgMetasKeyDown(Control& sender, Key& key, ShiftState shift);
  void dbgMetasKeyPress(Control& sender, char32_t& key);
  void pnlMetasEnter(Control& sender);
  void grbMetaMensalEnter(Control& sender);
  void pnlPesoPorcRISLEnter(Control& sender);
  void dbgGrTipoPrRiDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column, GridDrawState state);
  void dbgGrTipoPrRiDblClick(Control& sender);
  void dbgGrTipoPrRiKeyDown(Control& sender, Key& key, ShiftState shift);
  void dbgGrTipoPrRiTitleClick(Column& column);
  void cdsGrTipoPrRIBeforePost(ClientDataSet& ds);
  void cdsGrTipoPrRIAfterCancel(ClientDataSet& ds);
  void dtsGrTipoPrRIStateChange(DataSource& sender);
  void dbgGrTipoPrSlDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column, GridDrawState state);
  void dbgGrTipoPrSlDblClick(Control& sender);
  void dbgGrTipoPrSlKeyDown(Control& sender, Key& key, ShiftState shift);
  void dbgGrTipoPrSlTitleClick(Column& column);
  void cdsGrTipoPrSLBeforePost(ClientDataSet& ds);
  void cdsGrTipoPrSLAfterCancel(ClientDataSet& ds);
  void dtsGrTipoPrSLStateChange(DataSource& sender);
  void cdsPesoMetaRISLAfterCancel(ClientDataSet& ds);
  void dtsPesoMetaRISLStateChange(DataSource& sender);

 private:
  // A dish-type group list: its grid, data set and the codes of a checked
  // and an unchecked row ("R"/"X" for Resto Ingesta, "S"/"Y" for Sobra Limpa).
  struct ListaGrupos {
    DBGrid* grid;
    ClientDataSet* lista;
    const char* marcado;
    const char* desmarcado;
  };
  void ligaEventos();
  ListaGrupos restoIngesta() const;
  ListaGrupos sobraLimpa() const;
  void desenhaGrupo(const ListaGrupos& l, const Rect& rect, Column& column, GridDrawState state);
  void inverteGrupo(const ListaGrupos& l);
  void teclaGrupo(const ListaGrupos& l, Key& key, ShiftState shift);
  void marcaGrupos(const ListaGrupos& l, const Column& column);
  // The month of a new row must not have targets yet.
  void vdMes();
  void exigeMeta(const char* field, const char* vazio, const char* negativo);
  void editaLista(DataSource& sender);
  bool gravando() const;  // confirm or cancel enabled
  EstadoEdicao metas_;
};

}  // namespace pp

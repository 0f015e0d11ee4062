#pragma once
// Check columns of the branch lists: a one-character flag shown as the
// checked or unchecked picture (imgCheck, imgUncheck), toggled by a double
// click or Space and set on every row by a click on the column title.
//
// ListaMarcada serves the two lists that are saved through a marker data
// set holding no rows of its own (the consumption list of tab
// "Planejamento", the menu-release list of tab "Safra e Cardápio"): editing
// a row puts the marker into insert, which brings the screen into its edit
// state with only the list's tab enabled; posting the marker saves the list.
#include <functional>
#include <string>

#include "forms/keys.h"

namespace pp {

class ClientDataSet;
class Column;
class DBGrid;
class Image;
class TfrmParamPla;
struct GridDrawState;
struct Rect;

// The cell filled with the grid's brush, then the picture from `left`
// pixels of the cell's left edge (centred when `left` is negative), at its
// own width and the cell's height, olive (0x8080) left out.
void desenhaMarca(DBGrid& grid, const Rect& rect, const Image& picture, int left);

// Every row of `lista` from the first, with its controls disabled: edit,
// `campo` := `valor`, post; the first row is current again afterwards.
void marcaTodas(ClientDataSet& lista, const std::string& campo, const std::string& valor);

class ListaMarcada {
 public:
  // `aba`: the list's position in Habilita_aba (1 "Planejamento", 2 "Safra e Cardápio").
  ListaMarcada(TfrmParamPla& form, DBGrid& grid, ClientDataSet& lista, ClientDataSet& marcador, std::string campo,
               int aba);

  bool colunaMarca() const;  // the selected column is the check column
  // "S" becomes "N", anything else "S"; the row is posted.
  void inverte();
  // Every row "S" (boIdTodos true) or "N", under boMarcaTodos; then boIdTodos inverted.
  void marcaTodas();
  // Cell editing off on the check column and on an empty list, on elsewhere.
  void ajustaEdicao();
  // Leaving the check column switches cell editing on.
  void saiColuna();
  // Space on the check column: a double click when `inverter`, a title
  // click when `todas`; true (and the key dropped) when it acted.
  bool teclaMarca(Key& key, bool inverter, bool todas);
  // A row of the list was edited: the marker goes into insert.
  void marcaAlteracao();
  // Before the marker's insert or edit: the screen's edit state.
  void entraEdicao();
  // The list's pending changes sent by `salva` (under the caller's busy
  // indicator), then the screen back to browsing.
  void gravaLista(const std::function<void()>& salva);
  void voltaNavegacao();

 private:
  TfrmParamPla& f;
  DBGrid& grid_;
  ClientDataSet& lista_;
  ClientDataSet& marcador_;
  std::string campo_;
  int aba_;
};

}  // namespace pp

/*
 * Draws and sets "S"/"N" flag columns in grids. The two free functions work on whatever grid or
 * list they are given, while ListaMarcada ties one list to the screen's edit state through a
 * marker data set. Toggling or marking changes the list's rows, and gravaLista later hands the
 * pending changes to the caller's save function and returns the screen to browsing, whether or not
 * the save succeeds.
 */
#include "branch/coluna_marca.h"

#include <array>
#include <utility>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"
#include "forms/menu.h"
#include "forms/panels.h"
#include "host/consiste_controls.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void desenhaMarca(DBGrid& grid, const Rect& rect, const Image& picture, int left) {
  GridCanvas& canvas = grid.canvas();
  canvas.fillRect(rect);
  const int width = picture.width();
  // For a cell at 100, 20 wide, and a picture 12 wide, -1 gives x = 104 and 1 gives x = 101.
  const int x = left < 0 ? rect.left + (rect.width() - width) / 2 : rect.left + left;
  canvas.drawImage(Rect{x, rect.top, x + width, rect.bottom}, picture, colors::olive);
}

// Controls are enabled again even on failure; rows handled before the exception keep the new
// value.
void marcaTodas(ClientDataSet& lista, const std::string& campo, const std::string& valor) {
  lista.disableControls();
  try {
    for (lista.first(); !lista.eof(); lista.next()) {
      lista.edit();
      lista.fieldByName(campo).setAsString(valor);
      lista.post();
    }
    lista.first();
  } catch (...) {
    lista.enableControls();
    throw;
  }
  lista.enableControls();
}

// Keeps references only, so the form, grid and both data sets must outlive this object.
ListaMarcada::ListaMarcada(TfrmParamPla& form, DBGrid& grid, ClientDataSet& lista, ClientDataSet& marcador,
                           std::string campo, int aba)
    : f(form), grid_(grid), lista_(lista), marcador_(marcador), campo_(std::move(campo)), aba_(aba) {}

bool ListaMarcada::colunaMarca() const {
  const Column* c = grid_.selectedColumn();
  return c && Consiste::IndiceCol(grid_, campo_) == grid_.selectedIndex();
}

// Posts at once, so the change is in the log without the user leaving the row.
void ListaMarcada::inverte() {
  if (!lista_.active() || lista_.isEmpty() || !colunaMarca()) return;
  lista_.edit();
  Field& flag = lista_.fieldByName(campo_);
  flag.setAsString(flag.asString() == "S" ? "N" : "S");
  lista_.post();
}

void ListaMarcada::marcaTodas() {
  if (!lista_.active() || lista_.isEmpty()) return;
  f.boMarcaTodos = true;
  try {
    if (!marcador_.active())
      marcador_.createDataSet();
    else if (!marcador_.editing())
      marcador_.emptyDataSet();
    // The marker and the screen enter the edit state before any row is touched, so the marks
    // always have a pending edit to be saved through.
    if (!marcador_.editing()) marcador_.edit();
    entraEdicao();
    // The qualifier is needed because the member of the same name hides the free function.
    pp::marcaTodas(lista_, campo_, boIdTodos ? "S" : "N");
    boIdTodos = !boIdTodos;
  } catch (...) {
    f.boMarcaTodos = false;
    throw;
  }
  f.boMarcaTodos = false;
}

void ListaMarcada::ajustaEdicao() {
  GridOptions o = grid_.options();
  o.editing = !(colunaMarca() || !lista_.active() || lista_.isEmpty());
  grid_.setOptions(o);
}

void ListaMarcada::saiColuna() {
  if (!colunaMarca()) return;
  GridOptions o = grid_.options();
  o.editing = true;
  grid_.setOptions(o);
}

// When both switches are set, inverter wins; with neither, the key is left for the grid.
bool ListaMarcada::teclaMarca(Key& key, bool inverter, bool todas) {
  if (key != keys::space || !colunaMarca()) return false;
  if (inverter) {
    inverte();
  } else if (todas) {
    marcaTodas();
  } else {
    return false;
  }
  key = keys::none;
  return true;
}

// Emptied only when not editing: an insert in progress already marks the
// pending change.
void ListaMarcada::marcaAlteracao() {
  if (!marcador_.active())
    marcador_.createDataSet();
  else if (!marcador_.editing())
    marcador_.emptyDataSet();
  // Editing an empty data set starts an insert, which is why an open marker is emptied first.
  if (!marcador_.editing()) marcador_.edit();
}

void ListaMarcada::entraEdicao() { f.somenteAbaEmEdicao(static_cast<std::size_t>(aba_)); }

void ListaMarcada::gravaLista(const std::function<void()>& salva) {
  try {
    if (lista_.changeCount() > 0) {
      salva();
      // Merged only after salva returns. If it throws, cancelUpdates drops the changes, unlike
      // TabCalcConsPlan::gravaListas, which keeps them for another try.
      lista_.mergeChangeLog();
    }
  } catch (...) {
    lista_.cancelUpdates();
    voltaNavegacao();
    throw;
  }
  voltaNavegacao();
}

void ListaMarcada::voltaNavegacao() {
  f.Habilita(kAlterarVerificar);
  f.habilitaGravacao(false);
  Consiste::SetChildEnabled(*f.panFiltro, true);
  f.Habilita_aba(todasAsAbas());
}

}  // namespace pp

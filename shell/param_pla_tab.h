#pragma once
// AbaParamPla: what the shell asks of one tab sheet of the planning-parameters
// screen. Each tab sheet of page "Geral" (general/) and of page "Filial"
// (branch/) has one class deriving from it, in its own file, holding the
// tab's rows of the shell's tables (what its entry loads, what include,
// alter and delete do on it, its cases of confirm, cancel and verify) and
// the tab's own handlers under their component-and-event names.
//
// The shell runs the common steps and calls the hook of the active tab at
// the point where a step depends on the tab; every hook does nothing by
// default, so a tab overrides only the rows it has. A tab reaches the
// screen's components through `f` (TfrmParamPla) and wires its own handlers
// in its constructor.
#include <array>
#include <string_view>

namespace pp {

class Control;
class DBGrid;
class MenuItem;
class TabSheet;
class TfrmParamPla;

class AbaParamPla {
 public:
  // `menu` is the tab's item of mnuGeral/mnuFilial (null: the tab has none).
  AbaParamPla(TfrmParamPla& form, TabSheet& sheet, MenuItem* menu);
  virtual ~AbaParamPla();
  AbaParamPla(const AbaParamPla&) = delete;
  AbaParamPla& operator=(const AbaParamPla&) = delete;

  TabSheet& folha() const { return sheet_; }
  MenuItem* itemMenu() const { return menu_; }
  // True for the tabs of page "Geral" (pgcPlanejGeral).
  bool geral() const;
  // True while this tab is the active tab of the page shown.
  bool ativa() const;

  // --- navigation (page and tab changes)
  // The tab's enter handler (tshCardapioEnter, tshRISLEnter ...): what the
  // change handlers run "as the tab's enter handler".
  virtual void entrar() {}
  // The focus entered the tab's page (tshPadraoEnter / tshFilialEnter)
  // while this tab is shown.
  virtual void aoEntrarPagina() {}
  // The page control pgcPadrao changed to this tab's page with this tab
  // shown (pgcPadraoChange).
  virtual void aoMudarPagina() {}
  // This tab became the active tab of its page (pgcPlanejGeralChange /
  // pgcPlanejFiliChange), after the shell's common steps.
  virtual void aoMudarAba() {}
  // The focus entered pgcPlanejFili and the branch was loaded while this
  // tab is shown (pgcPlanejFiliEnter).
  virtual void aoEntrarFilial() {}
  // Every tab, whichever is shown: the branch record was just loaded
  // (entering page "Filial", verify on it), before the branch's other lists.
  virtual void filialCarregada() {}
  // Every tab, whichever is shown: entering page "Filial" has shown the
  // loaded branch; runs again at the end of the entry, after its tab change.
  virtual void filialMostrada() {}
  // The control that takes the focus when the tab is chosen (null: none).
  virtual Control* primeiroCampo() { return nullptr; }

  // --- edit commands
  // Include on this tab (the module never runs the base form's include).
  virtual void incluir() {}
  // The tab's part of alter, before the shell's dispatch (base-form alter
  // on page "Geral" and on the RISL tab, branch-record alter on the other
  // tabs of page "Filial"). False ends the command there.
  virtual bool alterar() { return true; }
  // Delete on this tab; the default is the base form's delete.
  virtual void excluir();
  virtual void depoisExcluir() {}

  // --- screen state (dtsPadraoStateChange)
  // Sets the commands for the new state of dtsPadrao (`navegando`: not
  // editing) and answers true; false lets the shell apply
  // Habilita(false, navegando, false, false, navegando).
  virtual bool mudouEstado(bool /*navegando*/) { return false; }
  // Refreshes the tab's check boxes from the branch record (when it is the
  // active tab of page "Filial", whichever page is shown).
  virtual void atualizaMarcas() {}

  // --- confirm, cancel, verify
  // Every tab, whichever is shown, before confirm runs: checks what the tab
  // keeps outside the data sets (pp::Error refuses the confirm).
  virtual void antesDeConfirmar() {}
  // Posts and saves what the tab edits besides the current data set;
  // false when the base form's confirm must not run on this tab.
  virtual bool confirmar() { return true; }
  // After the base form's confirm: commands and reloads.
  virtual void depoisConfirmar() {}
  // The tab's own case of cancel; false lets the shell's common case run
  // (base form's cancel and the general record reloaded). Ending the
  // command with no tail raises pp::Abort.
  virtual bool cancelar() { return false; }
  // Every tab: cancel of the cost basis alone (cdsIdComCusPerc, edited by
  // alter away from tab "Planejamento"); the tab that shows it drops the edit.
  virtual void desfazBaseCusto() {}
  // The tab's part of the common tail of cancel.
  virtual void depoisCancelar() {}
  // What verify reloads on this tab (the shell has reloaded the withdrawal
  // data and, on page "Filial", the branch record).
  virtual void verificar() {}

 protected:
  TfrmParamPla& f;

 private:
  TabSheet& sheet_;
  MenuItem* menu_;
};

// Focuses `grid` on the column of `field` (a grid without it keeps its
// column).
void focaColuna(DBGrid& grid, const char* field);

// Runs a check; when it fails the focus goes back to the grid's column of
// `field` and the error goes on.
template <class Fn>
void focaSeFalhar(DBGrid& grid, const char* field, Fn&& check) {
  try {
    check();
  } catch (...) {
    focaColuna(grid, field);
    throw;
  }
}

// Habilita_aba with every sheet enabled.
constexpr std::array<bool, 15> todasAsAbas() {
  std::array<bool, 15> all{};
  all.fill(true);
  return all;
}

}  // namespace pp

/*
 * Picks the adapter class that shows a given model control in Qt. The control's run-time type is
 * tested against one kind after another, and the first match decides, so the order of the tests is
 * part of the logic.
 */
#include "view/adapter_factory.h"

#include "adapters.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/checklistbox.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/notebook.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/radiogroup.h"
#include "forms/spinedit.h"
#include "grid_adapter.h"

namespace pp::gui {

// Returns a new adapter owned by the caller, and never null, since the last line takes whatever is
// left. `area` is handed on to the adapter as the place for its widget. A new kind must be tested
// above any of its base classes, or the base's adapter is chosen for it.
std::unique_ptr<Adapter> createAdapter(FormView& view, Control& c, QWidget* area) {
  // Most derived kinds first: data-aware controls derive from the plain ones.
  if (auto* x = dynamic_cast<DBGrid*>(&c)) return std::make_unique<GridAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<PageControl*>(&c)) return std::make_unique<PageControlAdapter>(view, *x, area);
  // A tab sheet is also a WinControl, so this has to come before the general WinControl test near
  // the end.
  if (auto* x = dynamic_cast<TabSheet*>(&c)) return std::make_unique<TabSheetAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<Notebook*>(&c)) return std::make_unique<NotebookAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<NotebookPage*>(&c)) return std::make_unique<ContainerAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<ScrollBox*>(&c)) return std::make_unique<ScrollBoxAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<GroupBox*>(&c)) return std::make_unique<GroupBoxAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<RadioGroup*>(&c)) return std::make_unique<RadioGroupAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<Panel*>(&c)) return std::make_unique<PanelAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<Memo*>(&c)) return std::make_unique<MemoAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<SpinEdit*>(&c)) return std::make_unique<SpinEditAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<Edit*>(&c)) return std::make_unique<EditAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<CheckBox*>(&c)) return std::make_unique<CheckBoxAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<RadioButton*>(&c)) return std::make_unique<RadioButtonAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<ComboBox*>(&c)) return std::make_unique<ComboBoxAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<CheckListBox*>(&c)) return std::make_unique<CheckListBoxAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<Button*>(&c)) return std::make_unique<ButtonAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<SpeedButton*>(&c)) return std::make_unique<SpeedButtonAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<Image*>(&c)) return std::make_unique<ImageAdapter>(view, *x, area);
  if (auto* x = dynamic_cast<Label*>(&c)) return std::make_unique<LabelAdapter>(view, *x, area);
  // Catches the windowed controls without an adapter of their own; they become plain containers,
  // so their children still have a place.
  if (auto* x = dynamic_cast<WinControl*>(&c)) return std::make_unique<ContainerAdapter>(view, *x, area);
  return std::make_unique<PlainAdapter>(view, c, area);
}

}  // namespace pp::gui

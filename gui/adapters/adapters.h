/*
 * Declares the classes that tie each model control to the Qt widget showing it. The constructor
 * builds the widget, sync carries a named model property over to it, and mousePress lets an
 * adapter turn a click into a model action. childArea names the widget that receives the children
 * of a container. Typed references to the model are kept without owning it, so a control must
 * outlive its adapter.
 */
#pragma once
// One adapter per control kind of the model (see view/adapter.h).
#include <QString>

#include "view/adapter.h"

// Forward declarations are enough for the pointers below and spare includers the Qt widget
// headers; each source file includes those of the widgets it builds.
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QAbstractButton;
class QComboBox;
class QListWidget;
class QTabWidget;
class QStackedWidget;
class QScrollArea;
class QGroupBox;
class QButtonGroup;
class QToolButton;
class QPushButton;

namespace pp {
// A source file that builds an adapter needs the full model type, as the reference is converted to
// the base control.
class Label;
class Edit;
class Memo;
class SpinEdit;
class CheckBox;
class RadioButton;
class ComboBox;
class RadioGroup;
class CheckListBox;
class Panel;
class GroupBox;
class ScrollBox;
class PageControl;
class TabSheet;
class Notebook;
class NotebookPage;
class Image;
class Button;
class SpeedButton;
class WinControl;
}  // namespace pp

namespace pp::gui {

// Panels, plain containers and the pages of notebooks and tab sheets.
class ContainerAdapter : public Adapter {
 public:
  // Takes any WinControl, so notebook pages and otherwise unmatched windowed controls can use this
  // class directly.
  ContainerAdapter(FormView& view, WinControl& control, QWidget* area);
  QWidget* childArea() const override { return widget(); }
  void sync(std::string_view property) override;
  QSize naturalSize() const override;

 protected:
  void syncColor() override;
};

// Inherits childArea, so the panel's children go straight into its own widget.
class PanelAdapter : public ContainerAdapter {
 public:
  PanelAdapter(FormView& view, Panel& panel, QWidget* area);
  void sync(std::string_view property) override;
};

class GroupBoxAdapter : public Adapter {
 public:
  GroupBoxAdapter(FormView& view, WinControl& box, QWidget* area);
  QWidget* childArea() const override { return widget(); }
  void sync(std::string_view property) override;
};

// Children go into inner_ and not into the scroll area itself, so childArea differs from that of
// the other containers.
class ScrollBoxAdapter : public Adapter {
 public:
  ScrollBoxAdapter(FormView& view, ScrollBox& box, QWidget* area);
  QWidget* childArea() const override { return inner_; }
  bool passMouseToWidget(QWidget* part) const override;

 private:
  QScrollArea* scroll_;
  QWidget* inner_;
};

class LabelAdapter : public Adapter {
 public:
  LabelAdapter(FormView& view, Label& label, QWidget* area);
  void sync(std::string_view property) override;
  // Decided in code for each label, while check boxes, radio buttons and push buttons answer true
  // at all times.
  bool growToText() const override;
  bool growsLeft() const override;
  int textOverhang() const override;

 protected:
  void syncColor() override;

 private:
  Label& label_;
  QLabel* qlabel_;
};

class EditAdapter : public Adapter {
 public:
  EditAdapter(FormView& view, Edit& edit, QWidget* area);
  void sync(std::string_view property) override;
  bool mousePress(QMouseEvent& event, QWidget* part) override;

 protected:
  void syncColor() override;

 private:
  Edit& edit_;
  QLineEdit* line_;
};

class MemoAdapter : public Adapter {
 public:
  MemoAdapter(FormView& view, Memo& memo, QWidget* area);
  void sync(std::string_view property) override;
  bool mousePress(QMouseEvent& event, QWidget* part) override;
  bool passMouseToWidget(QWidget* part) const override;

 protected:
  void syncColor() override;

 private:
  Memo& memo_;
  QPlainTextEdit* text_;
};

// Built from a line edit and two separate tool buttons, not from a QSpinBox, so clicks on the
// three parts have to be told apart by `part`.
class SpinEditAdapter : public Adapter {
 public:
  SpinEditAdapter(FormView& view, SpinEdit& spin, QWidget* area);
  void sync(std::string_view property) override;
  bool mousePress(QMouseEvent& event, QWidget* part) override;

 private:
  SpinEdit& spin_;
  QLineEdit* line_;
  QToolButton* up_;
  QToolButton* down_;
};

// Shows three states: the model's grayed state appears as Qt's partial check.
class CheckBoxAdapter : public Adapter {
 public:
  CheckBoxAdapter(FormView& view, CheckBox& box, QWidget* area);
  void sync(std::string_view property) override;
  bool growToText() const override { return true; }

 private:
  CheckBox& box_;
};

// Qt's own exclusion between radio buttons is off here; the model decides which button is checked,
// and sync only shows it.
class RadioButtonAdapter : public Adapter {
 public:
  RadioButtonAdapter(FormView& view, RadioButton& button, QWidget* area);
  void sync(std::string_view property) override;
  bool growToText() const override { return true; }

 private:
  RadioButton& button_;
};

class ComboBoxAdapter : public Adapter {
 public:
  ComboBoxAdapter(FormView& view, ComboBox& combo, QWidget* area);
  void sync(std::string_view property) override;
  bool mousePress(QMouseEvent& event, QWidget* part) override;
  bool passMouseToWidget(QWidget* part) const override;

 private:
  ComboBox& combo_;
  QComboBox* qcombo_;
  bool syncing_ = false;
};

// One model control stands for the whole group: the buttons in buttons_ are its items and have no
// adapters of their own.
class RadioGroupAdapter : public Adapter {
 public:
  RadioGroupAdapter(FormView& view, RadioGroup& group, QWidget* area);
  void sync(std::string_view property) override;
  bool mousePress(QMouseEvent& event, QWidget* part) override;

 private:
  void rebuild();
  RadioGroup& group_;
  QGroupBox* box_;
  std::vector<QAbstractButton*> buttons_;
};

// A left click on the check mark toggles the item, and one further right selects it. A click below
// the last row only moves the focus to the list, and other mouse buttons do nothing.
class CheckListBoxAdapter : public Adapter {
 public:
  CheckListBoxAdapter(FormView& view, CheckListBox& list, QWidget* area);
  void sync(std::string_view property) override;
  bool mousePress(QMouseEvent& event, QWidget* part) override;

 private:
  CheckListBox& list_;
  QListWidget* qlist_;
  // Only declared here; its definition sits beside the adapter's methods, which keeps QProxyStyle
  // out of this header.
  class MarkStyle;
  MarkStyle* marks_;  // owned by the list widget
};

class PageControlAdapter : public Adapter {
 public:
  PageControlAdapter(FormView& view, PageControl& pages, QWidget* area);
  void sync(std::string_view property) override;
  bool placesChildren() const override { return true; }
  QWidget* childArea() const override;
  bool mousePress(QMouseEvent& event, QWidget* part) override;
  // Shows the tabs the model shows, in its order, with the active one current.
  void syncTabs();

 private:
  // Goes from a Qt page back to the model's tab sheet, the reverse of showing a sheet as a page.
  TabSheet* sheetOf(const QWidget* page) const;

  PageControl& pages_;
  QTabWidget* tabs_;
};

class TabSheetAdapter : public ContainerAdapter {
 public:
  TabSheetAdapter(FormView& view, TabSheet& sheet, QWidget* area);
  void sync(std::string_view property) override;
};

class NotebookAdapter : public Adapter {
 public:
  NotebookAdapter(FormView& view, Notebook& book, QWidget* area);
  void sync(std::string_view property) override;
  bool placesChildren() const override { return true; }
  QWidget* childArea() const override;
  void syncPages();

 private:
  Notebook& book_;
  QStackedWidget* stack_;
};

class ImageAdapter : public Adapter {
 public:
  ImageAdapter(FormView& view, Image& image, QWidget* area);
  void sync(std::string_view property) override;

 private:
  Image& image_;
  QLabel* label_;
};

// Keeps no typed reference to its Button, as the caption is all it reads and control() supplies
// that.
class ButtonAdapter : public Adapter {
 public:
  ButtonAdapter(FormView& view, Button& button, QWidget* area);
  void sync(std::string_view property) override;
  bool growToText() const override { return true; }

 private:
  QPushButton* push_;
};

// Keeps the typed reference because sync also reads the glyph, the group and the down state.
class SpeedButtonAdapter : public Adapter {
 public:
  SpeedButtonAdapter(FormView& view, SpeedButton& button, QWidget* area);
  void sync(std::string_view property) override;

 private:
  SpeedButton& button_;
  QToolButton* tool_;
};

// Any other control: an empty widget that still takes clicks.
class PlainAdapter : public Adapter {
 public:
  PlainAdapter(FormView& view, Control& control, QWidget* area);
};

}  // namespace pp::gui

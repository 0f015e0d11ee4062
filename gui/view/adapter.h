#pragma once
// An adapter keeps one control of the model and its Qt widget in step: it
// mirrors the model's properties onto the widget when they change and hands
// the widget's input to the model through the input API. The widget never
// changes its own state: whatever the user did shows only once the model
// has applied it.
#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>

class QLineEdit;
class QMouseEvent;

namespace pp {
class Control;
class Edit;
}  // namespace pp

namespace pp::gui {

class FormView;

class Adapter {
 public:
  Adapter(FormView& view, Control& control);
  virtual ~Adapter();
  Adapter(const Adapter&) = delete;
  Adapter& operator=(const Adapter&) = delete;

  Control& control() const { return control_; }
  FormView& view() const { return view_; }
  QWidget* widget() const { return widget_.data(); }
  // Where the widgets of child controls go (a group box's inside, a tab's
  // page); null for controls without children.
  virtual QWidget* childArea() const { return nullptr; }
  // The widget that shows a child of this control (a page of a tab widget
  // is placed by the tab widget itself).
  virtual bool placesChildren() const { return false; }

  // Mirrors every property, then one at a time as they change.
  void syncAll();
  virtual void sync(std::string_view property);

  // A mouse press or double click on the widget (or a part of it). Returns
  // true when the event is consumed.
  virtual bool mousePress(QMouseEvent& event, QWidget* part);
  virtual bool mouseDoubleClick(QMouseEvent& event, QWidget* part);
  // Whether the widget lets Qt see its mouse press after the model took
  // the focus (combo boxes open their list, scroll bars scroll).
  virtual bool passMouseToWidget(QWidget* /*part*/) const { return false; }

  // The widget's natural size for controls the resource gives no size.
  virtual QSize naturalSize() const;
  // Whether the text of the control must never be clipped (labels, check
  // boxes): the widget grows to its text.
  virtual bool growToText() const { return false; }
  // A right-aligned text grows to the left, keeping its right edge.
  virtual bool growsLeft() const { return false; }
  // Pixels the widget's text reaches above the control's top (accents on
  // capitals): the widget starts that much higher, its text where it was.
  virtual int textOverhang() const { return 0; }

  void forgetControl() { alive_ = false; }
  bool alive() const { return alive_; }

 protected:
  // Takes the widget (parented by the caller) and registers it with the view.
  void setWidget(QWidget* w);
  // Registers a sub-widget whose events belong to this control.
  void addPart(QWidget* w);
  // Applies the common look: font and colour.
  virtual void syncFont();
  virtual void syncColor();
  // BorderStyle: a frame around edits, lists, grids and scroll boxes, or none.
  void syncBorder();

 private:
  FormView& view_;
  Control& control_;
  QPointer<QWidget> widget_;
  int observer_ = 0;
  bool alive_ = true;
};

// Shows an edit's text (mask placeholders included) and its caret or, while
// it has the focus, its selection in a line edit.
void showEditText(QLineEdit& line, const Edit& edit);

// "&Salvar" -> "Salvar", "A && B" -> "A & B": the model's captions with the
// accelerator marks removed (keys go to the model, not to Qt mnemonics).
QString displayCaption(const std::string& caption);

}  // namespace pp::gui

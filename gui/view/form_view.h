#pragma once
// The Qt view of one form of the model: a widget tree built from the
// form's controls, one adapter per control, and the routing of every key,
// click and focus change to the model's input API. The model is the
// authority on focus: Qt never moves the focus by itself here (every
// widget has no focus policy); the view applies the model's focused control
// after each action.
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace pp {
class Control;
class Form;
class WinControl;
}  // namespace pp

class QKeyEvent;

namespace pp::gui {

class Adapter;

class FormView : public QWidget {
  Q_OBJECT
 public:
  explicit FormView(Form& form, QWidget* parent = nullptr);
  ~FormView() override;

  Form* form() const { return formAlive_ ? &form_ : nullptr; }
  Adapter* adapterFor(const Control* c) const;
  // The widget of the control of that name, for tests and screenshots.
  QWidget* widgetNamed(const std::string& name) const;
  QSize formSize() const;
  QSize sizeHint() const override { return formSize(); }

  const QFont& baseFont() const { return baseFont_; }

  // Called by adapters.
  void registerPart(QWidget* w, Adapter* a);
  void controlDestroyed(Control& c);
  void placeWidget(Adapter& a);
  // Whether the control's parent places its widget (tabs, notebook pages).
  bool placedByParent(const Control& c) const;
  void layoutChildren(const Control* container);
  // Creates adapters for children of `container` that have none yet.
  void buildChildren(const WinControl& container);
  // Gives the Qt focus to the model's focused control.
  void applyFocus();
  // Runs after every user action the view handed to the model.
  void afterAction();
  // Hands a key press to the model's key pipeline of the form taking input
  // (form key handler, menu shortcuts, control), as the widgets' own keys go.
  void takeKey(const QKeyEvent& event);

  // The host's hook after every action (shows forms the action opened,
  // ends a modal session).
  std::function<void()> onActionDone;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build(Control& c);
  QWidget* areaOf(const Control* container) const;

  Form& form_;
  bool formAlive_ = true;
  int formObserver_ = 0;
  QFont baseFont_;
  std::map<const Control*, std::unique_ptr<Adapter>> adapters_;
  QHash<QObject*, Adapter*> parts_;
  std::vector<std::unique_ptr<Adapter>> dead_;
  bool applyingFocus_ = false;
};

}  // namespace pp::gui

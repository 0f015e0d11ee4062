#pragma once
// The application object: owns the forms, knows the active and the modal
// form, runs modal sessions through a loop the front end provides, and frees
// released forms once the current user action is over.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/component.h"

namespace pp {

class Form;

class Application : public Component {
 public:
  // Runs one modal session: keeps feeding input to `form` and returns once
  // form.modalEnded() is true (or when it has no more input: the session
  // then ends as cancelled). The Qt front end runs a local event loop; tests
  // and the scenario runner play queued actions.
  using ModalLoop = std::function<void(Form& form)>;

  Application();
  ~Application() override;
  std::string_view className() const override { return "TApplication"; }

  // The most recently created application that still exists.
  static Application* current();

  const std::string& title() const { return title_; }
  void setTitle(const std::string& t) { title_ = t; }

  // Creates a form of type F owned by the application.
  template <class F, class... Args>
  F& createForm(Args&&... args) {
    return *new F(this, std::forward<Args>(args)...);
  }
  // Forms owned by the application, in creation order.
  std::vector<Form*> forms() const;
  std::vector<Form*> mdiChildren() const;
  Form* mainForm() const { return mainForm_; }
  void setMainForm(Form* f) { mainForm_ = f; }
  Form* activeForm() const { return activeForm_; }
  // Makes `f` the active form (OnDeactivate of the old one, OnActivate).
  void activate(Form* f);
  // The innermost running modal form, or null.
  Form* modalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
  // Whether user input may reach `f` now (no modal form above it).
  bool acceptsInput(const Form* f) const;

  void setModalLoop(ModalLoop loop) { modalLoop_ = std::move(loop); }

  // --- user actions. Every user action runs through runAction: an Error
  // (or any other exception) goes to the host's error display, an Abort
  // shows nothing; afterwards a pending modal result is carried out and,
  // once the outermost action is over, released forms are freed. Returns
  // true when the action ran without an exception.
  bool runAction(const std::function<void()>& action);
  // Shows the error of the current exception in the host's error display
  // (nothing for Abort). Call inside a catch block.
  static void showCurrentException();

  // Whether a user action (or a modal session) is running.
  bool inAction() const { return actionDepth_ > 0; }

  // Frees forms released so far (runAction does this by itself once the
  // outermost action is over).
  void processReleases();

 private:
  friend class Form;
  void formShown(Form* f);
  void formHidden(Form* f);
  void formDestroyed(Form* f);
  void pushModal(Form* f) { modalStack_.push_back(f); }
  void popModal(Form* f);
  void releaseForm(Form* f);
  // Has `f` give its lost focus back once the current action is over.
  void refocusAfterAction(Form* f);
  void runModalLoop(Form& f);

  std::string title_;
  Form* mainForm_ = nullptr;
  Form* activeForm_ = nullptr;
  std::vector<Form*> modalStack_;
  std::vector<Form*> released_;
  std::vector<Form*> refocus_;
  ModalLoop modalLoop_;
  int actionDepth_ = 0;
  Application* previous_ = nullptr;
};

}  // namespace pp

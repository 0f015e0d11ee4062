#pragma once
// Test helpers: a shown form in an application with scripted services, and
// a log of focus events written as "exit:edit1;enter:pnlB".
#include <string>

#include "forms/application.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/scripted_services.h"

namespace pp::test {

class EventLog {
 public:
  void add(const std::string& entry) {
    if (!text_.empty()) text_ += ';';
    text_ += entry;
  }
  // Records OnEnter and OnExit of `c`.
  void watchFocus(Control& c) {
    c.onEnter = [this](Control& s) { add("enter:" + s.name()); };
    c.onExit = [this](Control& s) { add("exit:" + s.name()); };
  }
  std::string take() {
    std::string out = std::move(text_);
    text_.clear();
    return out;
  }

 private:
  std::string text_;
};

template <class T>
T& make(Form& form, WinControl& parent, const std::string& name) {
  auto* c = new T(&form);
  c->setName(name);
  c->setParent(&parent);
  return *c;
}

struct FormFixture {
  ScriptedServices services;
  Application app;
  Form& form = app.createForm<Form>();
  FormFixture() {
    form.setName("frmTest");
    form.show();
  }
  const std::vector<std::string>& errors() { return services.errors().errors; }
};

}  // namespace pp::test

#pragma once
// A form of the model shown in a view on the offscreen platform, with
// scripted services recording errors, and controls placed on it.
#include <QApplication>
#include <QtTest>
#include <memory>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/scripted_services.h"
#include "view/form_view.h"

namespace pp::test {

template <class T>
T& add(Form& form, WinControl& parent, const char* name, int left, int top, int width, int height) {
  T* c = new T(&form);
  c->setName(name);
  c->setParent(&parent);
  c->setBounds(left, top, width, height);
  return *c;
}

// A form shown in a view, with scripted services recording errors.
struct ShownForm {
  Application app;
  ScriptedServices services;
  Form& form;
  std::unique_ptr<gui::FormView> view;

  ShownForm() : form(app.createForm<Form>()) {
    form.setName("frmTeste");
    form.setClientWidth(400);
    form.setClientHeight(300);
  }
  void show() {
    form.showForm();
    view = std::make_unique<gui::FormView>(form);
    view->show();
    QApplication::setActiveWindow(view.get());
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
  }
  template <class W>
  W* widget(const char* name) {
    return qobject_cast<W*>(view->widgetNamed(name));
  }
};

}  // namespace pp::test

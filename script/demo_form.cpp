/*
 * Builds a demonstration form wholly in code and brings it to view on request. The entry point
 * searches the application's forms by name first, so a form still listed there is shown again
 * instead of being built twice. The builder works from the outside in, because a control needs its
 * parent to exist when it is made: form, page control, tabs, then the fields on them.
 */
#include "demo_form.h"

#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/services.h"

namespace pp::script {
namespace {

template <class T>
T& make(Form& form, WinControl& parent, const char* name, int left, int top, int width, int height) {
  // The constructor gets the form whatever the parent is: medCdFilial sits on tshGeral but is
  // still made with the form. Nothing here deletes the control.
  T* c = new T(&form);
  c->setName(name);
  c->setParent(&parent);
  c->setBounds(left, top, width, height);
  return *c;
}

Form& buildDemo(Application& app) {
  Form& form = app.createForm<Form>();
  form.setName("frmDemonstracao");
  form.setCaption("Demonstração da plataforma");
  form.setFormStyle(FormStyle::MDIChild);
  form.setClientWidth(520);
  form.setClientHeight(330);
  form.onClose = [](Form&, CloseAction& action) { action = CloseAction::Free; };

  auto& info = make<Label>(form, form, "lblAviso", 8, 8, 500, 16);
  info.setCaption("O módulo de Parâmetros de Planejamento não foi carregado.");
  auto& pages = make<PageControl>(form, form, "pgcDemo", 8, 32, 504, 250);
  auto& geral = make<TabSheet>(form, pages, "tshGeral", 0, 0, 0, 0);
  geral.setCaption("Geral");
  auto& filial = make<TabSheet>(form, pages, "tshFilial", 0, 0, 0, 0);
  filial.setCaption("Filial");

  auto& lblFilial = make<Label>(form, geral, "lblFilial", 8, 14, 40, 13);
  lblFilial.setCaption("Filial");
  auto& med = make<MaskEdit>(form, geral, "medCdFilial", 60, 10, 50, 21);
  med.setEditMask(">aaaa;0; ");
  med.setTabOrder(0);
  auto& nome = make<Edit>(form, geral, "edtNmFilial", 116, 10, 250, 21);
  nome.setTabOrder(1);
  auto& check = make<CheckBox>(form, geral, "chbAtivo", 8, 44, 240, 17);
  check.setCaption("Utiliza cardápio padrão");
  check.setTabOrder(2);
  auto& combo = make<ComboBox>(form, geral, "cbbTipo", 8, 72, 200, 21);
  combo.setStyle(ComboStyle::DropDownList);
  combo.setItems({"Custo médio", "Último custo", "Custo padrão"});
  // Index 0 picks "Custo médio", so the items have to be in place first.
  combo.setItemIndex(0);
  combo.setTabOrder(3);

  auto& memo = make<Memo>(form, filial, "memObs", 8, 8, 480, 120);
  memo.setText("Mensagem do cardápio diário.");

  auto& botao = make<Button>(form, form, "btnMensagem", 8, 292, 160, 25);
  botao.setCaption("Mostrar mensagem");
  // The captured reference outlives this function because the edit is on the heap; the edit must
  // exist for as long as the button can be clicked.
  botao.onClick = [&med](Control&) {
    messageDlg("Filial informada: '" + med.text() + "'.", DialogType::Information, DialogButton::Ok);
  };
  pages.setActivePage(&geral);
  return form;
}

}  // namespace

Form& showDemoForm(Application& app) {
  // The literal must equal the name set in buildDemo, or each call would build one more form.
  for (Form* f : app.forms())
    if (f->name() == "frmDemonstracao") {
      f->showForm();
      // Brings back a form that was left minimised or maximised.
      f->setWindowState(WindowState::Normal);
      return *f;
    }
  Form& form = buildDemo(app);
  form.showForm();
  return form;
}

}  // namespace pp::script

/*
 * Gives tests typed members for the components of a loaded form. TestForm loads and binds while it
 * is constructed; FormFixture surrounds it with services and an application, and fills the data
 * set before showing it.
 */
#pragma once
// The test form of fixtures/frmTeste.dfm, loaded with the platform classes,
// shown, with three items and scripted dialogs.
#include "forms/application.h"
#include "forms/db/db_controls.h"
#include "forms/db/platform_classes.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"
#include "forms/input.h"
#include "forms/panels.h"
#include "forms/resource/typed_access.h"
#include "forms/scripted_services.h"

namespace pp::testing {

class TestForm : public Form {
 public:
  explicit TestForm(Component* owner) : Form(owner) {
    // Must come before the binds, which look up components the load has created.
    loadForm(*this, "frmTeste.dfm");
    resource::Binder b(*this);
    PP_BIND(b, cdsItem);
    PP_BIND(b, dtsItem);
    PP_BIND(b, cdsItemNMITEM);
    PP_BIND(b, pnlTopo);
    PP_BIND(b, dbeNome);
    PP_BIND(b, dckAtivo);
    PP_BIND(b, edtOutro);
    PP_BIND(b, dbgItem);
    PP_BIND(b, imgCheck);
    // Throws if a name is missing or has another class, so a finished form has no unbound member.
    b.check();
  }

  // The names must match those in the resource, because PP_BIND looks them up by member name.
  ClientDataSet* cdsItem = nullptr;
  DataSource* dtsItem = nullptr;
  Field* cdsItemNMITEM = nullptr;
  Panel* pnlTopo = nullptr;
  DBEdit* dbeNome = nullptr;
  DBCheckBox* dckAtivo = nullptr;
  Edit* edtOutro = nullptr;
  DBGrid* dbgItem = nullptr;
  Image* imgCheck = nullptr;
};

struct FormFixture {
  FormFixture() : form(app.createForm<TestForm>()) {
    form.cdsItem->createDataSet();
    form.cdsItem->appendRecord({"A1", "Arroz", "S"});
    form.cdsItem->appendRecord({"B2", "Batata", "N"});
    form.cdsItem->appendRecord({"C3", "Cenoura", ""});
    form.cdsItem->mergeChangeLog();
    form.cdsItem->first();
    form.showForm();
  }
  std::vector<std::string>& errors() { return services.errors().errors; }

  // Members are built in this order: the services first, then the application that creates the
  // form.
  ScriptedServices services;
  Application app;
  TestForm& form;
};

}  // namespace pp::testing

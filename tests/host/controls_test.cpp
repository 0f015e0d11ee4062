// Enabling a container's children, with Tag 99 controls left disabled.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/application.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "forms/scripted_services.h"
#include "host/consiste_controls.h"

namespace pp {
namespace {

// Checks the helpers that work on live controls: enabling a container's children, finding grid
// columns and their text, and moving the focus. The grid and focus tests need a shown form with
// scripted services, while this one works on a bare panel. SetChildEnabled goes by parent and not
// by owner: the panel owns all five controls, but deep sits inside inner and so is not touched.
// Tag 99 matters only when enabling, since disabling reaches those controls as well.
TEST(SetChildEnabled, EnablesTheChildrenButLeavesTag99Disabled) {
  Panel panFiltro;
  auto* lblFilial = new Label(&panFiltro);
  auto* medCdFilial = new Edit(&panFiltro);
  auto* edtNmFilial = new Edit(&panFiltro);
  auto* inner = new Panel(&panFiltro);
  auto* deep = new Edit(&panFiltro);
  for (Control* c : {static_cast<Control*>(lblFilial), static_cast<Control*>(medCdFilial),
                     static_cast<Control*>(edtNmFilial), static_cast<Control*>(inner)})
    c->setParent(&panFiltro);
  deep->setParent(inner);
  edtNmFilial->setTag(99);
  deep->setEnabled(false);

  Consiste::SetChildEnabled(panFiltro, false);
  for (Control* c : panFiltro.controls()) EXPECT_FALSE(c->enabled()) << c->className();

  Consiste::SetChildEnabled(panFiltro, true);
  EXPECT_TRUE(lblFilial->enabled());
  EXPECT_TRUE(medCdFilial->enabled());
  EXPECT_TRUE(inner->enabled());
  EXPECT_FALSE(edtNmFilial->enabled());  // Tag 99 stays disabled
  EXPECT_FALSE(deep->enabled());         // only the direct children change

  // The control was enabled a moment ago, so this call must turn it off: Tag 99 forces the
  // disabled state and doesn't just skip the control.
  medCdFilial->setTag(99);  // a branch locked by the host
  Consiste::SetChildEnabled(panFiltro, true);
  EXPECT_FALSE(medCdFilial->enabled());
}

TEST(GridHelpers, ColumnIndexAndTheTextBeingTyped) {
  ScriptedServices services;
  Application app;
  Form& form = app.createForm<Form>();
  ClientDataSet cds("cdsMetaRISL");
  cds.addField(std::make_unique<StringField>("CDFILIAL", 4));
  cds.addField(std::make_unique<StringField>("NMMES", 10));
  cds.createDataSet();
  cds.appendRecord({Variant("0001"), Variant("01/2026")});
  DataSource source(&cds);
  auto* grid = new DBGrid(&form);
  grid->setParent(&form);
  grid->setDataSource(&source);
  // The columns are added in the opposite order to the fields, so index 1 for CDFILIAL proves that
  // columns are counted, and from zero.
  grid->addColumn().setFieldName("NMMES");
  grid->addColumn().setFieldName("CDFILIAL");
  form.showForm();

  EXPECT_EQ(Consiste::IndiceCol(*grid, "cdfilial"), 1);
  // A missing column gives -1 here, but asking for its text is a programming error and throws.
  EXPECT_EQ(Consiste::IndiceCol(*grid, "VRPEMETAREIN"), -1);
  EXPECT_THROW(Consiste::GridText(*grid, "VRPEMETAREIN", true), std::logic_error);

  ASSERT_TRUE(Input::moveToCell(*grid, 0, "NMMES"));
  // The new text is in the cell's editor and not yet in the record, so the last argument decides
  // which is read. CDFILIAL isn't being edited and gives its record value even with true.
  ASSERT_TRUE(Input::editCell(*grid, "02/2026"));
  EXPECT_EQ(Consiste::GridText(*grid, "NMMES", true), "02/2026");   // what the user is typing
  EXPECT_EQ(Consiste::GridText(*grid, "NMMES", false), "01/2026");  // what the record holds
  EXPECT_EQ(Consiste::GridText(*grid, "CDFILIAL", true), "0001");
}

TEST(FocusHelpers, NextControlInTabOrderAndFirstControlOfAContainer) {
  ScriptedServices services;
  Application app;
  Form& form = app.createForm<Form>();
  auto* panel = new Panel(&form);
  panel->setParent(&form);
  auto* first = new Edit(&form);
  auto* second = new Edit(&form);
  first->setParent(panel);
  second->setParent(panel);
  auto* after = new Edit(&form);
  after->setParent(&form);
  form.showForm();

  // The search isn't limited to one parent: after the panel's last edit it goes on to the edit
  // beside the panel. Going back from the first one wraps round to that same edit.
  EXPECT_EQ(Consiste::SelectNextControl(*first, true, true, false), second);
  EXPECT_EQ(Consiste::SelectNextControl(*second, true, true, false), after);
  EXPECT_EQ(Consiste::SelectNextControl(*first, false, true, false), after);  // wraps backwards
  ASSERT_TRUE(Consiste::SelectFirstControl(*panel));
  // The panel itself doesn't take the focus; its first edit does.
  EXPECT_EQ(form.activeControl(), first);
}

}  // namespace
}  // namespace pp

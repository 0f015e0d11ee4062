// Enabling a container's children, with Tag 99 controls left disabled.
#include <gtest/gtest.h>

#include "forms/edit.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "host/consiste_controls.h"

namespace pp {
namespace {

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

  medCdFilial->setTag(99);  // a branch locked by the host
  Consiste::SetChildEnabled(panFiltro, true);
  EXPECT_FALSE(medCdFilial->enabled());
}

}  // namespace
}  // namespace pp

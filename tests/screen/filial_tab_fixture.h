#pragma once
// The screen opened on one tab of page "Filial" for branch 0004 of the
// demo company (a branch no default branch maintains), with what the tab
// tests of that page share: reading a stored value back, reopening the
// screen, and the server calls made.
#include <algorithm>
#include <string>

#include "db/connection.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp::test {

class FilialTabTest : public ScreenTest {
 protected:
  // Opens the screen (when closed), chooses the tab's menu item and clicks
  // into the tab, which enters the branch tabs and loads the branch.
  template <class C>
  TfrmParamPla& abre(MenuItem* ParamPlaComponents::*menu, C* ParamPlaComponents::*inside) {
    TfrmParamPla& f = frmParamPla ? form() : open();
    EXPECT_TRUE(Input::clickMenu(*(f.*menu))) << lastError();
    EXPECT_TRUE(Input::focus(*(f.*inside))) << lastError();
    return f;
  }
  // Closes the screen and opens it again on the same tab: what it shows is
  // read from the server again.
  template <class C>
  TfrmParamPla& reabre(MenuItem* ParamPlaComponents::*menu, C* ParamPlaComponents::*inside) {
    EXPECT_TRUE(Input::closeForm(form()));
    EXPECT_EQ(frmParamPla, nullptr);
    return abre(menu, inside);
  }
  // The first column of the first row of `query`, as text ("" when none).
  std::string valor(const std::string& query) {
    const db::ResultSet r = database()->query(query);
    return r.empty() ? std::string() : r.rows[0][0].toString();
  }
  int chamadas(const std::string& method) {
    const auto& log = form().netParamPla->callLog();
    return static_cast<int>(std::count(log.begin(), log.end(), method));
  }
};

}  // namespace pp::test

#pragma once
// The screen over the small demo company (test::ScreenTest) with what the
// tests of the two parameter records read and arrange: branch 0002 is the
// default branch of 0005 and 0008 for their planning parameters, whole
// tables can be compared before and after a save, and page "Filial" is
// opened on a tab as a user opens it.
#include <string>
#include <vector>

#include "tests/screen/screen_fixture.h"

namespace pp {

class TabSheet;

namespace test {

class RecordsTest : public ScreenTest {
 protected:
  explicit RecordsTest(const std::string& backend = "sqlite");

  // Every row of a table in the given order, each cell as text.
  std::vector<std::vector<std::string>> rows(const std::string& table, const std::string& orderBy = "CDFILIAL");
  // The first column of the first row ("" for null or no row).
  std::string cell(const std::string& query);

  // Page "Filial", then `tab`, by clicking them (the branch of the filter
  // is loaded on the way).
  void abreFilial(TabSheet& tab);
  // The alter, confirm and cancel commands; cancel answers Yes to "Canc".
  bool altera();
  bool confirma();
  bool cancela();
};

}  // namespace test
}  // namespace pp

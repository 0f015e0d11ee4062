/*
 * Helpers for the record tests: some arrange or read the database directly, the others drive the
 * open form through simulated input.
 */
#include "tests/screen/records_fixture.h"

#include "db/connection.h"
#include "forms/buttons.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp::test {

RecordsTest::RecordsTest(const std::string& backend) : ScreenTest(backend) {
  sql("UPDATE FILIAL SET CDFILIPADR = '0002' WHERE CDFILIAL = '0008'");
  sql("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0008', 'PARAMPLANEJA')");
}

std::vector<std::vector<std::string>> RecordsTest::rows(const std::string& table, const std::string& orderBy) {
  std::vector<std::vector<std::string>> out;
  // The table text is pasted in before ORDER BY, so it may carry a filter, as in "PARAMPLANEJA
  // WHERE CDFILIAL <> '0002'".
  for (const Row& r : database()->query("SELECT * FROM " + table + " ORDER BY " + orderBy).rows) {
    std::vector<std::string> texts;
    for (const Variant& v : r) texts.push_back(v.toString());
    out.push_back(std::move(texts));
  }
  return out;
}

std::string RecordsTest::cell(const std::string& query) {
  const db::ResultSet rs = database()->query(query);
  // Rows are checked first, since rows[0] of an empty result is out of bounds.
  return rs.rows.empty() || rs.rows[0].empty() ? std::string() : rs.rows[0][0].toString();
}

void RecordsTest::abreFilial(TabSheet& tab) {
  TfrmParamPla& f = form();
  // Skipped when the page is already active, so changing tabs does not select it again.
  if (f.pgcPadrao->activePage() != f.tshFilial) {
    ASSERT_TRUE(Input::selectTab(*f.pgcPadrao, *f.tshFilial));
  }
  // A failed ASSERT leaves only this function; the calling test runs on.
  ASSERT_TRUE(Input::selectTab(*f.pgcPlanejFili, tab)) << lastError();
  ASSERT_EQ(f.pgcPlanejFili->activePage(), &tab);
}

bool RecordsTest::altera() { return Input::click(*form().sbtAlterar); }

bool RecordsTest::confirma() { return Input::click(*form().sbtConfirmar); }

bool RecordsTest::cancela() {
  // Queued before the click, which raises the question.
  Input::answerNext(ModalResult::Yes);
  return Input::click(*form().sbtCancelar);
}

}  // namespace pp::test

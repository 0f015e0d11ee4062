// The lookup button's protocol and the search windows, over a query on a
// real SQLite suite database, with the search window scripted.
#include <gtest/gtest.h>

#include "data/data_source.h"
#include "forms/application.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/scripted_services.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/pesquisa.h"
#include "suite_fixture.h"

namespace pp {
namespace {

// Sets up a lookup button over a parameterised query, with a scripted search in place of the
// window. A click runs onBeforePesq, which closes the query and sets its parameters; the query is
// then opened, its rows go to the search, and onAfterPesq runs only when a row was picked. Both
// handlers write to log, so a test can read which ran and in what order. The last two tests call
// the search functions directly, and so set the parameters themselves.
class Lookup : public ::testing::Test {
 protected:
  void SetUp() override {
    search = std::make_shared<host::ScriptedSearch>();
    host::setSearchService(search);
    query.setSql(
        "SELECT CDNUTRIENTE, NMNUTRIENTE FROM NUTRIENTE\n"
        "WHERE (CDNUTRIENTE = :P_CDNUTRIENTE OR :P_TCDNUTRIENTE = 'T')\nORDER BY CDNUTRIENTE");
    auto& code = query.addField(std::make_unique<StringField>("CDNUTRIENTE", 3));
    // The labels and widths set here become the headings and column widths of the search window,
    // which the first test reads back.
    code.setDisplayLabel("Código");
    code.setDisplayWidth(6);
    auto& name = query.addField(std::make_unique<StringField>("NMNUTRIENTE", 40));
    name.setDisplayLabel("Nome");
    name.setDisplayWidth(25);
    source.setDataSet(&query);

    form = &app.createForm<Form>();
    edit = new Edit(form);
    edit->setParent(form);
    button = new TBtnPesquisa(form);
    button->setParent(form);
    button->setAssociate(edit);
    button->setTitle("Nutriente");
    button->setDataSource(&source);
    // Leaves the query closed with new parameters; opening it is left to the button. The code is
    // blank, so the rows depend on the other parameter: 'T' lists all, anything else finds none.
    button->onBeforePesq = [this](TBtnPesquisa&, bool&) {
      log += "before;";
      query.close();
      query.paramByName("P_TCDNUTRIENTE").setAsString(all);
      query.paramByName("P_CDNUTRIENTE").setAsString("");
    };
    // Runs with the query already on the picked row, so the handler can read the code from it and
    // needs no argument for the choice.
    button->onAfterPesq = [this](TBtnPesquisa&) {
      log += "after:" + query.fieldByName("CDNUTRIENTE").asString() + ";";
      edit->setText(query.fieldByName("CDNUTRIENTE").asString());
    };
    form->showForm();
  }
  void TearDown() override { host::setSearchService(nullptr); }

  test::SuiteDb suite;
  ScriptedServices services;
  std::shared_ptr<host::ScriptedSearch> search;
  // The query and the source are declared before the application and so outlive the form whose
  // button points at them.
  TADOIBQuery query{"qryNutriente"};
  DataSource source;
  Application app;
  Form* form = nullptr;
  Edit* edit = nullptr;
  TBtnPesquisa* button = nullptr;
  std::string all = "T";
  std::string log;
};

TEST_F(Lookup, APickRunsTheAfterHandlerOnThePickedRowAndTheWindowShowsTheList) {
  search->pickKey("002");
  ASSERT_TRUE(Input::click(*button));
  EXPECT_EQ(log, "before;after:002;");
  EXPECT_EQ(edit->text(), "002");
  EXPECT_EQ(query.fieldByName("NMNUTRIENTE").asString(), "Proteínas");

  const host::SearchRequest& shown = search->last();
  EXPECT_EQ(shown.title, "Nutriente");
  ASSERT_EQ(shown.columns.size(), 2u);
  EXPECT_EQ(shown.columns[0].label, "Código");
  EXPECT_EQ(shown.columns[0].width, 6);
  EXPECT_EQ(shown.columns[1].label, "Nome");
  EXPECT_EQ(shown.columns[1].width, 25);
  ASSERT_EQ(shown.rows.size(), 3u);
  // Rows carry the field texts in column order. Index 2 is the third nutrient, after 001 and 002.
  EXPECT_EQ(shown.rows[2], (std::vector<std::string>{"010", "Sódio"}));
}

TEST_F(Lookup, ACancelledSearchChangesNothing) {
  search->cancel();
  ASSERT_TRUE(Input::click(*button));
  // The window was shown, but without a pick the after handler is skipped, so the edit keeps its
  // text and no message appears.
  EXPECT_EQ(log, "before;");
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(search->shown().size(), 1u);
  EXPECT_TRUE(services.messages().asked.empty());
}

TEST_F(Lookup, AnEmptyListShowsTheEmptyErrorInsteadOfTheWindow) {
  all = "N";  // the handler now asks for the blank code only: no row
  button->setEmptyError("Não há nutriente cadastrado.");
  ASSERT_TRUE(Input::click(*button));
  EXPECT_EQ(log, "before;");
  EXPECT_TRUE(search->shown().empty());
  ASSERT_EQ(services.messages().asked.size(), 1u);
  EXPECT_EQ(services.messages().asked[0].text, "Não há nutriente cadastrado.");

  button->setEmptyError("");  // not set: the standard text
  ASSERT_TRUE(Input::click(*button));
  EXPECT_EQ(services.messages().asked.back().text, Pesquisa::textoListaVazia);
}

TEST_F(Lookup, AButtonWithAClickHandlerRunsItInstead) {
  // A click handler replaces the whole protocol: neither the before nor the after handler writes
  // to the log, and no search is shown.
  button->onClick = [this](Control&) { log += "click;"; };
  ASSERT_TRUE(Input::click(*button));
  EXPECT_EQ(log, "click;");
  EXPECT_TRUE(search->shown().empty());
}

TEST_F(Lookup, PesquisarReadsTheEmptyTextAfterTheBarAndPlusRunsTheQueryAgain) {
  query.paramByName("P_TCDNUTRIENTE").setAsString("T");
  query.open();
  // Rows count from zero here, so 1 is the second nutrient, 002.
  search->pickRow(1);
  EXPECT_TRUE(Pesquisa::Pesquisar(&source, "Nutriente|Não há nutriente cadastrado.", false, true));
  EXPECT_EQ(query.fieldByName("CDNUTRIENTE").asString(), "002");
  EXPECT_EQ(search->last().title, "Nutriente");

  // The query is still open and doesn't hold this row. Only a search that runs it again can find
  // 020.
  suite.db().execute("INSERT INTO NUTRIENTE VALUES ('020', 'Ferro')");
  search->pickKey("020");
  EXPECT_TRUE(Pesquisa::Pesquisar_Plus(&source, "Nutriente", false, true));
  EXPECT_EQ(query.fieldByName("NMNUTRIENTE").asString(), "Ferro");

  // Now nothing matches: the switch is 'N' and the code was given no value in this test. The
  // search opens the closed query, finds it empty, shows the text after the bar and returns false.
  query.close();
  query.paramByName("P_TCDNUTRIENTE").setAsString("N");
  EXPECT_FALSE(Pesquisa::Pesquisar(&source, "Nutriente|Não há nutriente cadastrado.", false, true));
  EXPECT_EQ(services.messages().asked.back().text, "Não há nutriente cadastrado.");
}

TEST_F(Lookup, PesquisaListaJoinsTheMarkedCodesAndKeepsThemOnCancel) {
  query.paramByName("P_TCDNUTRIENTE").setAsString("T");
  std::string selection;
  search->markKeys({"001", "010"});
  EXPECT_TRUE(Pesqlista::PesquisaLista(&source, "CDNUTRIENTE", "Nutrientes|Não há nutriente.", false, selection));
  EXPECT_EQ(selection, "001,010");
  EXPECT_TRUE(search->last().multiSelect);

  // The codes in the selection are matched to the rows: "001,010" over 001, 002 and 010 marks the
  // first and the third.
  search->cancel();  // the earlier choice starts marked and survives a cancel
  EXPECT_FALSE(Pesqlista::PesquisaLista(&source, "CDNUTRIENTE", "Nutrientes|Não há nutriente.", false, selection));
  EXPECT_EQ(search->last().marked, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(selection, "001,010");
  EXPECT_EQ(Pesqlista::SplitSelection(selection), (std::vector<std::string>{"001", "010"}));
}

}  // namespace
}  // namespace pp

// Tab "Cardápio" of page "Geral", driven as a user edits the company-wide
// record: the rules that refuse a post with their message and focus (the
// database untouched), what a post stores, the count keys and a cancel
// that shows the stored codes' names again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/client_dataset.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/input.h"
#include "host/context.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class Cardapio : public test::RecordsTest {
 protected:
  std::string geral(const char* field) { return cell(std::string("SELECT ") + field + " FROM PARAMGERAL"); }
};

TEST_F(Cardapio, RulesRefuseThePostWithTheirMessageAndFocus) {
  using F = TfrmParamPla;
  struct Case {
    const char* name;
    std::function<void(F&)> arrange;
    const char* message;
    std::function<Control*(F&)> focus;
  };
  const Case cases[] = {
      {"carboidrato igual à proteína",
       [](F& f) {
         Input::replaceText(*f.dbeCdCarboi, "001");
         Input::replaceText(*f.dbeCdProteinas, "001");
       },
       "Códigos não podem ser iguais.", [](F& f) -> Control* { return f.dbeCdCarboi; }},
      {"nutriente desconhecido", [](F& f) { Input::replaceText(*f.dbeCdAlcool, "999"); }, "Nutriente não cadastrado.",
       [](F& f) -> Control* { return f.dbeCdAlcool; }},
      {"agrupamento desconhecido", [](F& f) { Input::replaceText(*f.dbeAgrupProd, "NENHUM"); },
       "Agrupamento de produtos não cadastrado.", [](F& f) -> Control* { return f.dbeAgrupProd; }},
  };
  TfrmParamPla& f = open();
  const auto before = rows("PARAMGERAL", "CDPARGERAL");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(altera()) << lastError();
    c.arrange(f);
    EXPECT_FALSE(confirma());
    EXPECT_EQ(lastError(), c.message);
    EXPECT_EQ(f.activeControl(), c.focus(f));
    EXPECT_TRUE(f.cdsParamGeral->editing());
    EXPECT_EQ(rows("PARAMGERAL", "CDPARGERAL"), before);
    ASSERT_TRUE(cancela()) << lastError();
  }
}

// Blank counts are stored as 0, a flag never set as "N", a carbohydrate
// code beside a blank protein passes, and the host refreshes its copy.
TEST_F(Cardapio, PostStoresBlanksAsZeroAndEveryFlagExplicitly) {
  sql("UPDATE PARAMGERAL SET IDPESQPRATNOME = NULL, IDBLOPRATLOC = NULL, IDOCULTRECINATOPFI = NULL");
  TfrmParamPla& f = open();
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::replaceText(*f.dbeBloqAlt, ""));
  ASSERT_TRUE(Input::replaceText(*f.dbeHistCard, ""));
  ASSERT_TRUE(Input::replaceText(*f.dbeCdCarboi, "1"));
  ASSERT_TRUE(Input::replaceText(*f.dbeCdProteinas, ""));
  ASSERT_TRUE(Input::replaceText(*f.dbeAgrupProd, ""));  // no grouping is allowed
  host::context().cacheRefreshes.clear();
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(geral("QTDIABLOQCAR"), "0");
  EXPECT_EQ(geral("NRMESHISTCARD"), "0");
  EXPECT_EQ(geral("CDCARBOHIDRA"), "001");
  EXPECT_EQ(geral("CDPROTEINA"), "");
  EXPECT_EQ(geral("CDGRUPPROD"), "");
  for (const char* flag : {"IDPESQPRATNOME", "IDBLOPRATLOC", "IDOCULTRECINATOPFI"}) EXPECT_EQ(geral(flag), "N") << flag;
  EXPECT_EQ(f.edtCarboi->text(), "Calorias");
  EXPECT_EQ(host::context().cacheRefreshes, (std::vector<std::vector<std::string>>{{"PARAMGERAL"}}));
  EXPECT_EQ(f.cdsParamGeral->changeCount(), 0);
}

TEST_F(Cardapio, CountsTakeDigitsOnly) {
  TfrmParamPla& f = open();
  ASSERT_TRUE(altera()) << lastError();
  Input::replaceText(*f.dbeBloqAlt, "");
  Input::type(*f.dbeBloqAlt, "1a-2");
  EXPECT_EQ(f.dbeBloqAlt->text(), "12");
}

TEST_F(Cardapio, CancelShowsTheNamesOfTheStoredCodesAgain) {
  TfrmParamPla& f = open();
  const std::string carboidrato = f.edtCarboi->text(), sodio = f.edtSodio->text();
  ASSERT_EQ(carboidrato, "Carboidratos");
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::replaceText(*f.dbeCdCarboi, "014"));
  ASSERT_TRUE(Input::replaceText(*f.dbeSodio, "015"));
  ASSERT_TRUE(Input::focus(*f.dbeCdAlcool));  // leaving the code checks it and shows its name
  EXPECT_EQ(f.edtSodio->text(), "Vitamina C");
  ASSERT_TRUE(cancela()) << lastError();
  EXPECT_EQ(f.edtCarboi->text(), carboidrato);
  EXPECT_EQ(f.edtSodio->text(), sodio);
  EXPECT_EQ(geral("CDCARBOHIDRA"), "003");
}

}  // namespace
}  // namespace pp

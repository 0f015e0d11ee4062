// Branch validation against the suite's database: who may use which branch.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "host/valida_filial.h"
#include "suite_fixture.h"

namespace pp {
namespace {

// Turns a refusal into its text so that cases can be compared in a table. An empty result means
// the branch was accepted; its name is dropped.
std::string refusal(const std::string& branch, const std::string& oper, bool required) {
  try {
    Consiste::ValidaFilial(branch, oper, required);
  } catch (const Error& e) {
    return e.what();
  }
  return {};
}

// The short code "2" is filled up to "0002" before the lookup. An empty branch that is not
// required gives an empty name instead of an error.
TEST(ValidaFilial, ReturnsTheNameOfABranchTheOperatorMayUse) {
  test::SuiteDb suite;
  EXPECT_EQ(Consiste::ValidaFilial("0001", "ANA", true), "Cozinha Central Campinas");  // every branch
  EXPECT_EQ(Consiste::ValidaFilial("0002", "JOAO", false), "Hospital Santa Luzia");    // his own branch
  EXPECT_EQ(Consiste::ValidaFilial("2", "JOAO", false), "Hospital Santa Luzia");       // typed short
  EXPECT_EQ(Consiste::ValidaFilial("", "JOAO", false), "");                            // nothing to check
}

// Each case fails a different check against the fixture's rows: 0009 is not in FILIAL, JOAO is
// linked only to 0002, PEDRO is not in OPERADOR, and blanks count as no branch when one is
// required.
TEST(ValidaFilial, RefusesUnknownBranchesForbiddenBranchesAndUnknownOperators) {
  test::SuiteDb suite;
  struct Case {
    const char* branch;
    const char* oper;
    bool required;
    const char* message;
  } cases[] = {
      {"0009", "ANA", false, "Filial 0009 não cadastrada."},
      {"0001", "JOAO", false, "O operador JOAO não tem acesso à filial 0001."},
      {"0002", "PEDRO", false, "Operador PEDRO não cadastrado."},
      {"  ", "ANA", true, "Filial deve ser informada."},
      {"0001' OR '1'='1", "ANA", false, "Filial 0001' OR '1'='1 não cadastrada."},  // bound, never spliced
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.branch, c.oper, c.required), c.message) << c.branch;
}

TEST(ValidaFilial, NeedsTheSuiteDatabase) {
  // Without a SuiteDb the context has no database, which is reported as a refusal too.
  host::setContext({});
  EXPECT_EQ(refusal("0001", "ANA", true), "O banco de dados da suíte não está conectado.");
}

}  // namespace
}  // namespace pp

/*
 * Checks that parseNamedParams finds the :NAME parameters of an SQL text in order of appearance.
 */
#include <gtest/gtest.h>

#include "db/named_params.h"

namespace pp::db {
namespace {

struct Case {
  const char* sql;
  const char* text;
  std::vector<std::string> names;
};

TEST(NamedParams, FindsNamesOutsideQuotesCommentsAndCasts) {
  // Names are turned to upper case, and a repeated one gets a suffix in the text only: :p_x and
  // :P_X become :P_X and :P_X__2, while names lists P_X twice, so both places take the same value.
  const Case cases[] = {
      {"SELECT * FROM FILIAL WHERE (CDFILIAL = :P_CDFILIAL OR :P_TCDFILIAL = 'T')",
       "SELECT * FROM FILIAL WHERE (CDFILIAL = :P_CDFILIAL OR :P_TCDFILIAL = 'T')",
       {"P_CDFILIAL", "P_TCDFILIAL"}},
      {"WHERE A = :p_x OR B = :P_X", "WHERE A = :P_X OR B = :P_X__2", {"P_X", "P_X"}},
      {"WHERE A = ':NOT' AND B = 'it''s :NOT' AND C = :YES",
       "WHERE A = ':NOT' AND B = 'it''s :NOT' AND C = :YES",
       {"YES"}},
      {"SELECT \"a:b\", X::text FROM T -- :COMMENT\nWHERE Y = :Y",
       "SELECT \"a:b\", X::text FROM T -- :COMMENT\nWHERE Y = :Y",
       {"Y"}},
      {"SELECT 1", "SELECT 1", {}},
  };
  for (const Case& c : cases) {
    const ParsedSql p = parseNamedParams(c.sql);
    EXPECT_EQ(p.text, c.text) << c.sql;
    EXPECT_EQ(p.names, c.names) << c.sql;
  }
}

}  // namespace
}  // namespace pp::db

/*
 * Checks the conversion of code page 1252 text to UTF-8, first on plain strings and then on rows
 * that a data set fetches when it opens.
 */
#include "data/cp1252.h"

#include <gtest/gtest.h>

#include "data/client_dataset.h"

namespace pp {
namespace {

TEST(Cp1252, ReadsTheCodePageAsUtf8) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The third input is split after \x93 because a following "a" would be read as one more hex
  // digit of the escape. The bytes 81, 8D, 8F, 90 and 9D come out as the code points of the same
  // number.
  const Case cases[] = {
      {"Feij\xE3o", "Feijão"},
      {"A\xC7\xC3O \xE9 \xFA", "AÇÃO é ú"},
      {"\x80 \x93"
       "a\x94 \x96",
       "€ “a” –"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"sem acento", "sem acento"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8FromCp1252(c.in), c.out) << c.in;
}

// A query over the suite's database, whose older programs wrote 1252.
struct LegacyQuery : ClientDataSet {
  DataPacket rows;
  std::optional<DataPacket> fetchOnOpen() override { return rows; }
};

TEST(Cp1252, FetchedTextsThatAreNotUtf8AreReadAsTheCodePage) {
  LegacyQuery q;
  q.rows.fields = {FieldDef{"NMPRATO", FieldType::Text, 40, false, false, false, ""},
                   FieldDef{"QTPORCAO", FieldType::Integer, 0, false, false, false, ""}};
  // One name in 1252, one already in UTF-8 and one null, so conversion has to be decided value by
  // value.
  q.rows.rows = {
      {Variant("Feij\xE3o tropeiro"), Variant(1)}, {Variant("Feijão preto"), Variant(2)}, {Variant(), Variant(3)}};
  q.open();
  EXPECT_EQ(q.fieldByName("NMPRATO").asString(), "Feijão tropeiro");
  q.next();
  EXPECT_EQ(q.fieldByName("NMPRATO").asString(), "Feijão preto");  // already UTF-8: kept as it is
  const DataPacket data = q.data();
  for (const Row& r : data.rows) {
    if (r[0].isText()) {
      EXPECT_TRUE(utf8Valid(r[0].asText())) << r[0].asText();
    }
  }
}

}  // namespace
}  // namespace pp

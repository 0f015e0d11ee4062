/*
 * Checks how a ClientDataSet orders its rows by index and finds rows by key or by field values.
 * Each test opens the same three rows: 01 with 10 days, 02 with 30 and 03 with 5. The active index
 * and the current row carry over from step to step. Row numbers count positions in the active
 * order, not the order of insertion.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "dataset_fixture.h"

namespace pp {
namespace {

using test::column;
using Codes = std::vector<std::string>;

TEST(IndexAndSearch, IndexFieldNamesAndNamedDescendingIndexes) {
  ClientDataSet ds;
  // The third member makes an index descending, and the last one makes it ignore case.
  ds.addIndex(IndexDef{"idxQt", "QTDIAS", true, "", false});
  ds.addIndex(IndexDef{"idxTexto", "DSMSG", false, "", true});
  test::openMessages(ds);
  EXPECT_EQ(column(ds, "CDMSG"), (Codes{"01", "02", "03"}));

  ds.setIndexFieldNames("QTDIAS");
  EXPECT_EQ(column(ds, "QTDIAS"), (Codes{"5", "10", "30"}));
  ds.setIndexName("idxQt");  // largest number of days first
  EXPECT_EQ(column(ds, "QTDIAS"), (Codes{"30", "10", "5"}));
  ds.setIndexName("idxTexto");  // case-insensitive
  EXPECT_EQ(column(ds, "DSMSG"), (Codes{"cinco dias", "Dez dias", "Trinta dias"}));
  // Capitals have lower byte values than small letters, so "cinco dias" moves from first to last.
  ds.setIndexFieldNames("DSMSG");  // by bytes
  EXPECT_EQ(column(ds, "DSMSG"), (Codes{"Dez dias", "Trinta dias", "cinco dias"}));
  EXPECT_THROW(ds.setIndexName("idxFalta"), Error);
  EXPECT_THROW(ds.setIndexFieldNames("NMFALTA"), Error);
  // Both failed calls leave the previous order in force.
  EXPECT_EQ(ds.indexFieldNames(), "DSMSG");

  // posting keeps the order and the cursor on the posted row
  ds.setIndexName("idxQt");
  ds.appendRecord({Variant("04"), Variant(20.0), Variant("vinte")});
  EXPECT_EQ(ds.fieldByName("CDMSG").asString(), "04");
  // Descending order is now 30, 20, 10, 5, which puts the new row second. Changing its 20 to 1
  // moves it to fourth place on post.
  EXPECT_EQ(ds.recNo(), 2);
  ds.edit();
  ds.fieldByName("QTDIAS").setAsFloat(1);
  ds.post();
  EXPECT_EQ(ds.recNo(), 4);
  EXPECT_EQ(column(ds, "CDMSG"), (Codes{"02", "01", "03", "04"}));
  // Discards the appended row together with its later edit, but keeps the index.
  ds.cancelUpdates();
  EXPECT_EQ(column(ds, "QTDIAS"), (Codes{"30", "10", "5"}));
  ds.setIndexName("");
  EXPECT_EQ(column(ds, "CDMSG"), (Codes{"01", "02", "03"}));
}

TEST(IndexAndSearch, FindKeyOnTheActiveIndex) {
  ClientDataSet ds;
  test::openMessages(ds);
  EXPECT_THROW(ds.findKey({Variant("01")}), Error);  // no index
  ds.setIndexFieldNames("QTDIAS;CDMSG");
  // A second row with 10 days, so that CDMSG has to break the tie.
  ds.appendRecord({Variant("04"), Variant(10.0), Variant("outra")});
  ds.first();
  // A key may cover only the leading index fields; it lands on the first match, 01 before 04.
  EXPECT_TRUE(ds.findKey({Variant(10)}));
  EXPECT_EQ(ds.fieldByName("CDMSG").asString(), "01");
  EXPECT_TRUE(ds.findKey({Variant("10"), Variant("04")}));  // text converted to the field type
  EXPECT_EQ(ds.fieldByName("CDMSG").asString(), "04");
  EXPECT_FALSE(ds.findKey({Variant(11)}));
  EXPECT_EQ(ds.fieldByName("CDMSG").asString(), "04");  // no move
  // Text that cannot become a number is simply not found.
  EXPECT_FALSE(ds.findKey({Variant("abc")}));

  ds.addIndex(IndexDef{"idxQt", "QTDIAS", true, "", false});
  ds.setIndexName("idxQt");
  EXPECT_TRUE(ds.findKey({Variant(5)}));
  // Descending order is 30, 10, 10, 5.
  EXPECT_EQ(ds.recNo(), 4);
}

TEST(IndexAndSearch, LocateAndLookup) {
  ClientDataSet ds;
  test::openMessages(ds);
  struct Case {
    const char* fields;
    std::vector<Variant> values;
    LocateOptions options;
    const char* found;  // CDMSG, or null when not found
  };
  // The first option ignores case and the second accepts a prefix, so "trin" needs both to find
  // "Trinta dias".
  const std::vector<Case> cases = {
      {"CDMSG", {Variant("02")}, {}, "02"},
      {"DSMSG", {Variant("CINCO DIAS")}, {}, nullptr},
      {"DSMSG", {Variant("CINCO DIAS")}, {true, false}, "03"},
      {"DSMSG", {Variant("trin")}, {true, true}, "02"},
      {"DSMSG", {Variant("Trin")}, {false, false}, nullptr},
      {"QTDIAS", {Variant(5)}, {}, "03"},
      {"QTDIAS", {Variant("30")}, {}, "02"},
      {"QTDIAS;DSMSG", {Variant(10), Variant("Dez dias")}, {}, "01"},
      {"QTDIAS;DSMSG", {Variant(10), Variant("Trinta dias")}, {}, nullptr},
      {"CDMSG", {Variant()}, {}, nullptr},
  };
  for (const Case& c : cases) {
    // Starting from row 01 lets a failed search show that it did not move the cursor.
    ds.setRecNo(1);
    EXPECT_EQ(ds.locate(c.fields, c.values, c.options), c.found != nullptr) << c.fields;
    EXPECT_EQ(ds.fieldByName("CDMSG").asString(), c.found ? c.found : "01") << c.fields;
  }
  EXPECT_THROW(ds.locate("NMFALTA", Variant(1)), Error);
  // Two fields need two values.
  EXPECT_THROW(ds.locate("CDMSG;QTDIAS", Variant("01")), Error);
  ds.setRecNo(3);
  EXPECT_EQ(ds.lookup("CDMSG", {Variant("02")}, "DSMSG"), Variant("Trinta dias"));
  EXPECT_TRUE(ds.lookup("CDMSG", {Variant("99")}, "DSMSG").isNull());
  EXPECT_EQ(ds.recNo(), 3);  // lookup does not move
}

}  // namespace
}  // namespace pp

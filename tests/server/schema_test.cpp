/*
 * Builds the schema with the migrations, fills it with the demo company and checks both by
 * querying the database. The parameterised tests run once on SQLite and once on PostgreSQL; the
 * width test uses SQLite alone, and the record test needs no database. Tables must exist before
 * they are filled, so migrate precedes seedDemo. The loops take their tables from schemaTables(),
 * so a table declared there is covered without a change here.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "db/connection.h"
#include "server/demo_data.h"
#include "server/migrations.h"
#include "server/records.h"
#include "server/schema.h"
#include "test_database.h"

namespace pp::server {
namespace {

class SchemaTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SchemaTest, MigratesOnceAndAgainChangesNothing) {
  PP_OPEN_TEST_DATABASE(target, GetParam());
  auto c = db::Connection::open(target);
  // The answer is the version found before migrating: 0 on a fresh database, the latest one on the
  // second run.
  EXPECT_EQ(migrate(*c), 0);
  EXPECT_EQ(migrate(*c), latestSchemaVersion());
  // One row per migration; a second run that recorded its steps again would raise the count.
  EXPECT_EQ(c->query("SELECT COUNT(*) AS N FROM SCHEMA_VERSION").rows[0][0].toString(),
            std::to_string(schemaMigrationCount()));
  EXPECT_EQ(currentVersion(*c), latestSchemaVersion());
  for (const TableDef& t : schemaTables()) EXPECT_NO_THROW(c->query("SELECT COUNT(*) AS N FROM " + t.name)) << t.name;
}

TEST_P(SchemaTest, SeedsTheDemoCompanyOnlyIntoAnEmptyDatabase) {
  PP_OPEN_TEST_DATABASE(target, GetParam());
  auto c = db::Connection::open(target);
  migrate(*c);
  seedDemo(*c, DemoScale::small());
  const DemoScale s = DemoScale::small();
  EXPECT_EQ(c->query("SELECT COUNT(*) AS N FROM FILIAL").rows[0][0].toString(), std::to_string(s.branches));
  EXPECT_EQ(c->query("SELECT COUNT(*) AS N FROM PRATO").rows[0][0].toString(), std::to_string(s.dishes));
  EXPECT_EQ(c->query("SELECT COUNT(*) AS N FROM PRODUTO WHERE CDNVPRODUTO = '3'").rows[0][0].toString(),
            std::to_string(s.products));
  // The same scale again: the rows of the first seeding are what makes this call fail.
  EXPECT_THROW(seedDemo(*c, s), Error);
}

// SQLite does not enforce text widths; a larger company than the default
// must still fit every column, as PostgreSQL demands.
TEST(DemoData, FitsEveryColumnWidthAtLargerScales) {
  auto c = db::Connection::open(pp::test::freshDatabase(pp::test::kSqlite));
  migrate(*c);
  seedDemo(*c, {150, 5, 6000, 2500});
  for (const TableDef& t : schemaTables())
    for (const ColumnDef& col : t.columns) {
      if (col.type != ColType::Text) continue;
      const Variant longest = c->query("SELECT MAX(LENGTH(" + col.name + ")) AS N FROM " + t.name).rows[0][0];
      // MAX over no rows, or over nulls alone, is null and leaves no length to compare.
      if (!longest.isNull()) {
        EXPECT_LE(std::stoi(longest.toString()), col.size) << t.name << "." << col.name;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres),
                         [](const auto& p) { return p.param; });

TEST(Records, DeclareEveryFieldOfBothParameterRecords) {
  // The indexes below follow the order of declaration, so a field added or removed ahead of them
  // shifts them.
  EXPECT_EQ(paramPlanejaFields().size(), 82u);
  EXPECT_EQ(paramGeralFields().size(), 38u);
  // The branch key and a field declared with the database name in front.
  EXPECT_EQ(paramPlanejaFields()[0].origin, "PARAMPLANEJA.CDFILIAL");
  EXPECT_EQ(paramPlanejaFields()[23].origin, "ROZUDAROZ.PARAMPLANEJA.IDCONSGRPRAT");
  EXPECT_EQ(paramGeralFields()[17].origin, "ROZUDAROZ.PARAMGERAL.IDRECREVICOP");
}

}  // namespace
}  // namespace pp::server

/*
 * Saves data sets to files and loads them back, checking that rows, pending changes and their
 * originals survive the trip. Missing or damaged files must be refused without touching what is
 * already loaded. The last test covers the calls that read a whole packet: data, delta, saveToFile
 * and copyFrom first post the edit in progress, so text still held by a linked control is
 * included.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/errors.h"
#include "data/data_link.h"
#include "data/data_source.h"
#include "dataset_fixture.h"

namespace pp {
namespace {

using test::column;
using Codes = std::vector<std::string>;

struct FileFixture : ::testing::Test {
  // The test's name is part of the directory name, so tests of one run don't share files.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("pp-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string path;
  void SetUp() override {
    std::filesystem::create_directories(dir);
    path = (dir / "cdsdiretorio.cds").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(FileFixture, SavesAndLoadsContentAndPendingChanges) {
  ClientDataSet ds;
  test::openMessages(ds);
  ds.edit();
  ds.fieldByName("DSMSG").setAsString("Dez dias úteis");
  ds.post();
  // Record 2 is code 02; together with the edit of 01 and the new 04 this gives one change of each
  // kind.
  ds.setRecNo(2);
  ds.deleteRecord();
  ds.appendRecord({Variant("04"), Variant(4.0), Variant("quatro")});
  const DataPacket delta = ds.delta();
  ds.saveToFile(path);

  ClientDataSet back;
  back.loadFromFile(path);
  EXPECT_EQ(column(back, "CDMSG"), (Codes{"01", "03", "04"}));
  EXPECT_EQ(back.fieldByName("DSMSG").asString(), "Dez dias úteis");
  EXPECT_EQ(back.changeCount(), 3);
  // The loaded log has to match entry by entry, in the same order and with both versions of the
  // row, because undoing and sending depend on all of it.
  const DataPacket again = back.delta();
  ASSERT_EQ(again.changes.size(), delta.changes.size());
  for (std::size_t i = 0; i < delta.changes.size(); ++i) {
    EXPECT_EQ(again.changes[i].kind, delta.changes[i].kind);
    EXPECT_EQ(again.changes[i].original, delta.changes[i].original);
    EXPECT_EQ(again.changes[i].current, delta.changes[i].current);
  }
  back.cancelUpdates();  // the deleted row comes back at its place
  EXPECT_EQ(column(back, "CDMSG"), (Codes{"01", "02", "03"}));
  EXPECT_EQ(back.fieldByName("DSMSG").asString(), "Dez dias");
}

TEST_F(FileFixture, SavingOverwrites) {
  ClientDataSet ds;
  ds.fieldDefs() = {FieldDef{"CDPROGRAMA", FieldType::Text, 8, false, false, false, ""},
                    FieldDef{"DSDIRETORIO", FieldType::Text, 100, false, false, false, ""}};
  ds.createDataSet();
  ds.appendRecord({Variant("PLA05100"), Variant("C:\\REQ\\ANTIGO\\")});
  ds.saveToFile(path);
  ds.edit();
  ds.fieldByName("DSDIRETORIO").setAsString("C:\\REQ\\");
  ds.post();
  // The first save carried a pending insert. Merging empties the log, so a count of 0 after
  // loading shows that the second save replaced the first one whole.
  ds.mergeChangeLog();
  ds.saveToFile(path);
  ClientDataSet back;
  back.loadFromFile(path);
  EXPECT_EQ(back.recordCount(), 1);
  EXPECT_EQ(back.fieldByName("DSDIRETORIO").asString(), "C:\\REQ\\");
  EXPECT_EQ(back.changeCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(FileFixture, RefusesMissingAndDamagedFilesAndKeepsTheContent) {
  ClientDataSet ds;
  test::openMessages(ds);
  EXPECT_THROW(ds.loadFromFile((dir / "nada.cds").string()), Error);
  // Five bytes are enough to exist as a file but not to decode. The error must name the file so
  // the user can tell which one is damaged.
  std::ofstream(path, std::ios::binary) << "PPDP\x01";
  try {
    ds.loadFromFile(path);
    FAIL();
  } catch (const DecodeError& e) {
    EXPECT_NE(std::string(e.what()).find("cdsdiretorio.cds"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(ds.active());
  EXPECT_EQ(ds.recordCount(), 3);
  // The parent directory doesn't exist, and saving reports that as an error.
  EXPECT_THROW(ds.saveToFile((dir / "falta" / "x.cds").string()), Error);
}

// A check box that put the data set into edit and holds its mark until the
// record is written: what it holds must be in every packet read.
struct PendingMark : DataLink {
  bool pending = true;
  void updateData() override {
    if (pending) dataSet()->fieldByName("DSMSG").setAsString("marcada");
    // Cleared after one write, so later requests for data don't mark other records.
    pending = false;
  }
};

TEST_F(FileFixture, EveryPacketReadPostsTheEditInProgress) {
  struct Case {
    const char* name;
    std::function<DataPacket(ClientDataSet&)> read;  // rows: the first record first
  };
  const std::vector<Case> cases = {
      {"data", [](ClientDataSet& ds) { return ds.data(); }},
      {"delta",
       [](ClientDataSet& ds) {
         // A delta keeps its rows inside the changes; copying the current ones into rows lets the
         // common check below read them.
         DataPacket d = ds.delta();
         for (Change& c : d.changes) d.rows.push_back(c.current);
         return d;
       }},
      {"saveToFile",
       [&](ClientDataSet& ds) {
         ds.saveToFile(path);
         // Read through a second data set, to prove that the mark reached the file and not just
         // the memory of ds.
         ClientDataSet back;
         back.loadFromFile(path);
         EXPECT_EQ(back.changeCount(), 1);
         return back.data();
       }},
      {"copyFrom",
       [](ClientDataSet& ds) {
         ClientDataSet copy;
         copy.copyFrom(ds);
         return copy.data();
       }},
  };
  for (const Case& c : cases) {
    ClientDataSet ds;
    test::openMessages(ds);
    DataSource source(&ds);
    PendingMark mark;
    mark.setDataSource(&source);
    // Nothing is typed here. The mark arrives only if the read posts, because posting is what asks
    // the link for its data.
    ds.edit();
    const DataPacket p = c.read(ds);
    EXPECT_EQ(ds.state(), DataSetState::Browse) << c.name;
    EXPECT_EQ(ds.changeCount(), 1) << c.name;
    ASSERT_FALSE(p.rows.empty()) << c.name;
    EXPECT_EQ(p.rows[0][2], Variant("marcada")) << c.name;
  }

  // an insert that cannot be posted stops the read and stays as typed
  ClientDataSet ds;
  test::openMessages(ds);
  ds.append();
  ds.fieldByName("DSMSG").setAsString("sem código");
  // CDMSG is required and still empty, so the post that the read starts must fail.
  EXPECT_THROW(ds.data(), Error);
  EXPECT_THROW(ds.delta(), Error);
  EXPECT_EQ(ds.state(), DataSetState::Insert);
  EXPECT_EQ(ds.fieldByName("DSMSG").asString(), "sem código");

  // a before-post check that reads the content sees it as posted so far
  ds.cancel();
  std::size_t rowsSeen = 0;
  // Reading inside beforePost must not start another post. The row being posted is in neither the
  // content nor the log yet, so the sum is 3 rows + 0 changes = 3.
  ds.beforePost = [&](ClientDataSet& d) { rowsSeen = d.data().rows.size() + d.delta().changes.size(); };
  ds.appendRecord({Variant("04")});
  EXPECT_EQ(rowsSeen, 3u);
  EXPECT_EQ(ds.recordCount(), 4);
}

}  // namespace
}  // namespace pp

/*
 * Pins down what the change log of a ClientDataSet holds after edits, inserts, deletes, cancels
 * and merges. The tests drive the data set through its public calls, then read the log back as a
 * delta packet, a change count and the codes that remain. Loading the message packet again resets
 * both the rows and the log between cases. The later tests use the log from an after-post save
 * handler and switch logging off and on.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "dataset_fixture.h"

namespace pp {
namespace {

using test::column;

// "kind:CDMSG" for each change of the delta, in order.
std::vector<std::string> summary(const DataPacket& delta) {
  std::vector<std::string> out;
  for (const Change& c : delta.changes) {
    // A deleted change is named by its original row; inserts and modifications are named by the
    // row as it now stands.
    const Row& r = c.kind == ChangeKind::Deleted ? c.original : c.current;
    out.push_back(std::string(changeKindName(c.kind)) + ":" + r[0].asText());
  }
  return out;
}

struct ChangeLogFixture : ::testing::Test {
  ClientDataSet ds{"cdsMensagem"};
  void SetUp() override { test::openMessages(ds); }
  void editDays(const char* code, double days) {
    // ASSERT_TRUE returns from editDays alone, so a missing code fails the test while the caller's
    // next steps still run.
    ASSERT_TRUE(ds.locate("CDMSG", Variant(code)));
    ds.edit();
    ds.fieldByName("QTDIAS").setAsFloat(days);
    ds.post();
  }
};

TEST_F(ChangeLogFixture, DeltaHoldsOriginalAndNewValues) {
  editDays("02", 31);
  editDays("02", 32);  // a second edit of the same row is still one change
  EXPECT_EQ(ds.changeCount(), 1);
  const DataPacket d = ds.delta();
  EXPECT_TRUE(d.isDelta);
  EXPECT_EQ(d.fields, test::messagesPacket().fields);
  ASSERT_EQ(d.changes.size(), 1u);
  EXPECT_EQ(d.changes[0].kind, ChangeKind::Modified);
  // The original stays the row as first read, with 30 days; the 31 of the first edit shows up
  // neither here nor in oldValue.
  EXPECT_EQ(d.changes[0].original, test::messagesPacket().rows[1]);
  EXPECT_EQ(d.changes[0].current[1], Variant(32.0));
  EXPECT_EQ(ds.fieldByName("QTDIAS").oldValue(), Variant(30.0));
  EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);
  ds.fieldByName("QTDIAS").setKey(true);  // declared on the screen, not by the packet
  EXPECT_TRUE(ds.delta().fields[1].key);
  EXPECT_TRUE(ds.delta().fields[0].key);
  EXPECT_FALSE(ds.delta().fields[2].key);
}

TEST_F(ChangeLogFixture, SequencesOfEditsInsertsDeletesAndCancels) {
  struct Case {
    const char* name;
    std::function<void()> steps;
    std::vector<std::string> delta;
    std::vector<std::string> codes;  // after the steps
  };
  // The log keeps the net effect on a row: an insert that is deleted vanishes, an edited row that
  // is deleted becomes one delete, and an edited insert stays an insert. It goes by row and not by
  // key value, so deleting 03 and inserting a new 03 remain two entries.
  const std::vector<Case> cases = {
      {"cancelled insert leaves no trace",
       [&] {
         ds.append();
         ds.fieldByName("CDMSG").setAsString("09");
         ds.cancel();
       },
       {},
       {"01", "02", "03"}},
      {"cancelled edit leaves no trace",
       [&] {
         ds.edit();
         ds.fieldByName("QTDIAS").setAsFloat(1);
         ds.cancel();
       },
       {},
       {"01", "02", "03"}},
      {"insert then delete leaves no trace",
       [&] {
         ds.appendRecord({Variant("09")});
         ds.deleteRecord();
       },
       {},
       {"01", "02", "03"}},
      {"edit then delete sends the row as read",
       [&] {
         editDays("01", 99);
         ds.deleteRecord();
       },
       {"deleted:01"},
       {"02", "03"}},
      {"delete and insert of the same key keep their order",
       [&] {
         ASSERT_TRUE(ds.locate("CDMSG", Variant("03")));
         ds.deleteRecord();
         ds.appendRecord({Variant("03"), Variant(1.0)});
         editDays("01", 2);
       },
       {"deleted:03", "inserted:03", "modified:01"},
       {"01", "02", "03"}},
      {"post without a value written is no change",
       [&] {
         ds.edit();
         ds.post();
       },
       {},
       {"01", "02", "03"}},
      {"post of the values already there is no change",
       [&] {
         editDays("02", 30);
         ds.edit();
         ds.fieldByName("DSMSG").setAsString("Trinta dias");
         ds.post();
       },
       {},
       {"01", "02", "03"}},
      {"row edited back to its original values leaves the log",
       [&] {
         editDays("02", 31);
         editDays("01", 9);
         editDays("02", 30);
       },
       {"modified:01"},
       {"01", "02", "03"}},
      {"row edited back then deleted sends the row as read",
       [&] {
         editDays("02", 31);
         editDays("02", 30);
         ds.deleteRecord();
       },
       {"deleted:02"},
       {"01", "03"}},
      {"inserted row edited again stays an insert",
       [&] {
         ds.appendRecord({Variant("09")});
         editDays("09", 4);
       },
       {"inserted:09"},
       {"01", "02", "03", "09"}},
  };
  for (const Case& c : cases) {
    // The reload drops the rows and the log of the case before; without it their changes would add
    // up.
    test::openMessages(ds);
    c.steps();
    EXPECT_EQ(summary(ds.delta()), c.delta) << c.name;
    EXPECT_EQ(ds.changeCount(), static_cast<int>(c.delta.size())) << c.name;
    EXPECT_EQ(column(ds, "CDMSG"), c.codes) << c.name;
  }
  // The data set still holds the last case, where the inserted 09 was edited to 4, so the insert
  // must carry the edited value.
  const DataPacket d = ds.delta();
  EXPECT_EQ(d.changes[0].current[1], Variant(4.0));
}

TEST_F(ChangeLogFixture, MergeKeepsTheValuesAndCancelUpdatesRestoresTheRead) {
  editDays("01", 11);
  ASSERT_TRUE(ds.locate("CDMSG", Variant("02")));
  ds.deleteRecord();
  ds.appendRecord({Variant("04"), Variant(4.0), Variant("quatro")});
  // One call undoes the edit, the delete and the insert together, and 02 returns between 01 and
  // 03.
  ds.cancelUpdates();
  EXPECT_EQ(ds.changeCount(), 0);
  EXPECT_EQ(column(ds, "CDMSG"), (std::vector<std::string>{"01", "02", "03"}));
  EXPECT_EQ(column(ds, "QTDIAS"), (std::vector<std::string>{"10", "30", "5"}));

  editDays("01", 11);
  ASSERT_TRUE(ds.locate("CDMSG", Variant("02")));
  ds.deleteRecord();
  ds.mergeChangeLog();
  EXPECT_EQ(ds.changeCount(), 0);
  EXPECT_TRUE(ds.delta().changes.empty());
  EXPECT_EQ(column(ds, "QTDIAS"), (std::vector<std::string>{"11", "5"}));
  ds.cancelUpdates();  // nothing left to undo
  EXPECT_EQ(column(ds, "QTDIAS"), (std::vector<std::string>{"11", "5"}));
  // Merging makes the present values the new baseline, so the old value is now 11 too and no
  // longer the 10 that was read.
  EXPECT_EQ(ds.fieldByName("QTDIAS").oldValue(), ds.fieldByName("QTDIAS").value());
}

// The save pattern of the screens: the after-post handler sends the delta,
// merges on success and, depending on the screen, cancels, merges anyway or
// keeps the pending change on failure.
TEST_F(ChangeLogFixture, SaveInAfterPost) {
  enum class OnFailure { CancelUpdates, MergeAnyway, KeepPending };
  struct Case {
    bool serverAccepts;
    OnFailure onFailure;
    const char* daysAfter;
    int pendingAfter;
  };
  // The edit turns 10 into 12. Just the refused save that cancels goes back to 10, and just the
  // one that keeps the change pending leaves a count of 1.
  for (const Case c : {Case{true, OnFailure::CancelUpdates, "12", 0}, Case{false, OnFailure::CancelUpdates, "10", 0},
                       Case{false, OnFailure::MergeAnyway, "12", 0}, Case{false, OnFailure::KeepPending, "12", 1}}) {
    test::openMessages(ds);
    std::vector<DataPacket> sent;
    ds.afterPost = [&](ClientDataSet& d) {
      // A post that changed nothing leaves the log empty, and there is nothing to send.
      if (d.changeCount() == 0) return;
      try {
        // Recorded before the refusal is thrown, so the check on what was sent holds for accepted
        // and refused saves alike.
        sent.push_back(d.delta());
        if (!c.serverAccepts) throw Error("Registro alterado por outro usuário.");
        d.mergeChangeLog();
      } catch (...) {
        if (c.onFailure == OnFailure::CancelUpdates) d.cancelUpdates();
        if (c.onFailure == OnFailure::MergeAnyway) d.mergeChangeLog();
        // Rethrowing lets the error reach the caller of post(). The record is already written by
        // then, which is why the state is Browse even when post() throws.
        throw;
      }
    };
    ds.edit();
    ds.fieldByName("QTDIAS").setAsString("12");
    if (c.serverAccepts)
      EXPECT_NO_THROW(ds.post());
    else
      EXPECT_THROW(ds.post(), Error);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(ds.fieldByName("QTDIAS").asString(), c.daysAfter);
    EXPECT_EQ(ds.changeCount(), c.pendingAfter);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(summary(sent[0]), (std::vector<std::string>{"modified:01"}));
    // The handler refers to c and sent, which end with this pass of the loop, so it must not stay
    // attached.
    ds.afterPost = nullptr;
  }
}

TEST_F(ChangeLogFixture, ChangesOutsideTheLogAreNotSent) {
  // Rows written while logging is off become part of the baseline: they give no delta, and
  // cancelUpdates leaves both the added 07 and the edited 01 in place.
  ds.setLogChanges(false);
  ds.appendRecord({Variant("07")});
  editDays("01", 1);
  ds.setLogChanges(true);
  EXPECT_EQ(ds.changeCount(), 0);
  ds.cancelUpdates();
  EXPECT_EQ(column(ds, "CDMSG"), (std::vector<std::string>{"01", "02", "03", "07"}));
}

}  // namespace
}  // namespace pp

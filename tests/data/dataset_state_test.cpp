/*
 * Exercises the life cycle of a ClientDataSet: which events fire and in what order, how failing
 * handlers stop an operation, how the cursor moves, and which packets are accepted. The fixture
 * records data-set events and the source's state changes in one log, so a single string shows how
 * they interleave. Later tests go without that log and check fields, indexes and content when
 * packets are loaded or refused. The shared rule is that a refused operation leaves state,
 * position and content as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "data/data_source.h"
#include "dataset_fixture.h"

namespace pp {
namespace {

using test::column;

struct StateFixture : ::testing::Test {
  ClientDataSet ds{"cdsMensagem"};
  DataSource source{&ds};
  test::EventLog log;

  void SetUp() override {
    log.attach(ds);
    // Written to the same log as the data-set events, which shows that the state changes between
    // the before and after handlers.
    source.onStateChange = [this](DataSource& s) {
      log.events.push_back(std::string("state:") + dataSetStateName(s.state()));
    };
  }
  std::string run(const std::function<void()>& f) {
    // Clears first, so the result holds just the events caused by f and not by the setup before
    // it.
    log.events.clear();
    f();
    return log.joined();
  }
};

TEST_F(StateFixture, EventsComeInOrder) {
  EXPECT_EQ(run([&] { test::openMessages(ds); }), "beforeOpen state:browse afterOpen afterScroll");
  // An append leaves the current row for a new one, hence the scroll pair around it; edit and post
  // stay on their row and have none.
  EXPECT_EQ(run([&] { ds.append(); }), "beforeInsert beforeScroll state:insert onNewRecord afterInsert afterScroll");
  ds.fieldByName("CDMSG").setAsString("04");
  EXPECT_EQ(run([&] { ds.post(); }), "beforePost state:browse afterPost");
  EXPECT_EQ(run([&] { ds.edit(); }), "beforeEdit state:edit afterEdit");
  EXPECT_EQ(run([&] { ds.cancel(); }), "beforeCancel state:browse afterCancel");
  EXPECT_EQ(run([&] { ds.first(); }), "beforeScroll afterScroll");
  // Deleting makes another row current, so it scrolls too, but the state never leaves Browse and
  // no state event appears.
  EXPECT_EQ(run([&] { ds.deleteRecord(); }), "beforeDelete beforeScroll afterDelete afterScroll");
  ds.edit();
  ds.fieldByName("DSMSG").setAsString("alterada");
  // moving away posts the pending edit first
  EXPECT_EQ(run([&] { ds.next(); }), "beforePost state:browse afterPost beforeScroll afterScroll");
  ds.insert();
  // an untouched insert is dropped, not posted; the row it leaves for is
  // scrolled to
  EXPECT_EQ(run([&] { ds.next(); }),
            "beforeCancel beforeScroll state:browse afterCancel afterScroll beforeScroll afterScroll");
  ds.insert();
  EXPECT_EQ(run([&] { ds.cancel(); }), "beforeCancel beforeScroll state:browse afterCancel afterScroll");
  EXPECT_EQ(run([&] { ds.close(); }), "beforeClose state:inactive afterClose");
}

TEST_F(StateFixture, ADroppedInsertScrollsToTheRowThatBecomesCurrent) {
  test::openMessages(ds);
  ds.setRecNo(2);
  std::vector<std::string> seen;
  // Replaces the fixture's recorder for this event and notes which row is current by the time it
  // fires.
  ds.afterScroll = [&](ClientDataSet& d) { seen.push_back(d.fieldByName("CDMSG").asString()); };
  ds.insert();
  ds.cancel();
  // The empty code is the new blank row, and "02" is the row the cancelled insert returns to.
  EXPECT_EQ(seen, (std::vector<std::string>{"", "02"}));
  ds.edit();
  ds.cancel();  // an edit stays on its row
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(StateFixture, AFailingBeforeEventLeavesEverythingAsItWas) {
  struct Case {
    const char* name;
    std::function<void()> arm;
    std::function<void()> act;
    DataSetState state;
  };
  // Arms an event with a handler that throws, either Abort, the silent kind, or an Error with a
  // message. Both must stop the operation in the same way.
  const auto fail = [](ClientDataSet::Event& e, bool silent) {
    e = [silent](ClientDataSet&) {
      if (silent) throw Abort();
      throw Error("recusado");
    };
  };
  // Each case names the state to be left in. For post and cancel that is Edit, because the record
  // was being edited when the handler refused.
  const std::vector<Case> cases = {
      {"beforeInsert", [&] { fail(ds.beforeInsert, true); }, [&] { ds.insert(); }, DataSetState::Browse},
      {"onNewRecord", [&] { fail(ds.onNewRecord, false); }, [&] { ds.append(); }, DataSetState::Browse},
      {"beforeEdit", [&] { fail(ds.beforeEdit, false); }, [&] { ds.edit(); }, DataSetState::Browse},
      {"beforeDelete", [&] { fail(ds.beforeDelete, true); }, [&] { ds.deleteRecord(); }, DataSetState::Browse},
      {"beforeScroll", [&] { fail(ds.beforeScroll, true); }, [&] { ds.next(); }, DataSetState::Browse},
      {"beforePost",
       [&] {
         ds.edit();
         ds.fieldByName("DSMSG").setAsString("nova");
         fail(ds.beforePost, false);
       },
       [&] { ds.post(); }, DataSetState::Edit},
      {"beforeCancel",
       [&] {
         ds.edit();
         fail(ds.beforeCancel, true);
       },
       [&] { ds.cancel(); }, DataSetState::Edit},
      {"beforeClose", [&] { fail(ds.beforeClose, true); }, [&] { ds.close(); }, DataSetState::Browse},
  };
  for (const Case& c : cases) {
    // A handler armed by the case before would still throw: a leftover beforeScroll, for one,
    // would stop the move to record 2 below.
    ds.beforeInsert = ds.onNewRecord = ds.beforeEdit = ds.beforeDelete = ds.beforeScroll = ds.beforePost =
        ds.beforeCancel = ds.beforeClose = nullptr;
    test::openMessages(ds);
    ds.setRecNo(2);
    c.arm();
    try {
      c.act();
      ADD_FAILURE() << c.name << " did not stop the operation";
    } catch (const Error&) {
    } catch (const Abort&) {
    }
    EXPECT_EQ(ds.state(), c.state) << c.name;
    // Row 2 has neighbours on both sides, so an unwanted move in either direction would show.
    EXPECT_EQ(ds.recNo(), 2) << c.name;
    EXPECT_EQ(ds.recordCount(), 3) << c.name;
    EXPECT_EQ(ds.changeCount(), 0) << c.name;
    if (c.state == DataSetState::Edit) {
      // In the beforePost case the typed "nova" must survive the refusal; beforeCancel typed
      // nothing and shows the value as read. A set beforePost handler tells the two apart.
      EXPECT_EQ(ds.fieldByName("DSMSG").asString(), ds.beforePost ? "nova" : "Trinta dias") << c.name;
      // Still armed, it would refuse this cleanup as well.
      ds.beforeCancel = nullptr;
      ds.cancel();
    }
  }
  ClientDataSet closed;
  closed.addField(std::make_unique<StringField>("A", 1));
  closed.beforeOpen = [](ClientDataSet&) { throw Abort(); };
  EXPECT_THROW(closed.open(), Abort);
  EXPECT_FALSE(closed.active());
}

TEST_F(StateFixture, NavigationAndPositions) {
  test::openMessages(ds);
  EXPECT_TRUE(ds.bof());
  EXPECT_FALSE(ds.eof());
  EXPECT_EQ(ds.recNo(), 1);
  ds.next();
  ds.next();
  EXPECT_EQ(ds.recNo(), 3);
  // Standing on the last row is not yet the end: eof turns true only when a further next() finds
  // no row to move to, and the cursor then stays on 3.
  EXPECT_FALSE(ds.eof());
  ds.next();
  EXPECT_TRUE(ds.eof());
  EXPECT_EQ(ds.recNo(), 3);
  ds.prior();
  EXPECT_EQ(ds.recNo(), 2);
  // The return value is the distance really moved. From record 2, five steps back are cut to one.
  EXPECT_EQ(ds.moveBy(-5), -1);
  EXPECT_TRUE(ds.bof());
  ds.last();
  EXPECT_TRUE(ds.eof());
  ds.setRecNo(2);
  EXPECT_EQ(ds.fieldByName("CDMSG").asString(), "02");
  // Reading the column returns to record 2 afterwards, and the insert below relies on that.
  EXPECT_EQ(column(ds, "CDMSG"), (std::vector<std::string>{"01", "02", "03"}));

  // insert goes before the current record, append at the end
  ds.insert();
  // Display rows count from 0 and include the row being typed, so the new one is at 1 and there
  // are 4 in all.
  EXPECT_EQ(ds.displayRow(), 1);
  EXPECT_EQ(ds.displayRowCount(), 4);
  ds.fieldByName("CDMSG").setAsString("1b");
  std::vector<std::string> shown;
  // Each display row is made current just for the callback. The record number is the display index
  // plus one, and the unposted row has a number too.
  for (int r = 0; r < ds.displayRowCount(); ++r)
    ds.withDisplayRow(r,
                      [&] { shown.push_back(ds.fieldByName("CDMSG").asString() + "#" + std::to_string(ds.recNo())); });
  EXPECT_EQ(shown, (std::vector<std::string>{"01#1", "1b#2", "02#2", "03#3"}));
  ds.post();
  EXPECT_EQ(ds.recNo(), 2);
  ds.appendRecord({Variant("zz")});
  EXPECT_EQ(column(ds, "CDMSG"), (std::vector<std::string>{"01", "1b", "02", "03", "zz"}));
  EXPECT_EQ(ds.recNo(), 5);

  // a cancelled insert returns to the record it was made at
  ds.setRecNo(3);
  ds.insert();
  ds.cancel();
  EXPECT_EQ(ds.fieldByName("CDMSG").asString(), "02");
  EXPECT_EQ(ds.recordCount(), 5);
}

TEST_F(StateFixture, RequiredFieldsAndEmptySets) {
  test::openMessages(ds);
  ds.append();
  Field* focused = nullptr;
  // Stands in for a control: it notes which field was asked to take the focus and answers that it
  // did.
  struct Focus : DataLink {
    Field** out;
    bool focusControl(Field& f) override {
      *out = &f;
      return true;
    }
  } link;
  link.out = &focused;
  link.setDataSource(&source);
  try {
    ds.post();
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Campo 'CDMSG' deve ter um valor.");
  }
  EXPECT_EQ(ds.state(), DataSetState::Insert);
  // The failed post points the user at the field to fill in, and the insert stays open for that.
  EXPECT_EQ(focused, &ds.fieldByName("CDMSG"));
  ds.cancel();

  ds.emptyDataSet();
  EXPECT_TRUE(ds.isEmpty());
  EXPECT_EQ(ds.recNo(), 0);
  EXPECT_EQ(ds.changeCount(), 0);
  EXPECT_THROW(ds.deleteRecord(), Error);
  ds.edit();  // on an empty data set: insert
  EXPECT_EQ(ds.state(), DataSetState::Insert);
  // A row being typed makes the set not empty, while recordCount counts posted rows only and stays
  // at 0 until the post.
  EXPECT_FALSE(ds.isEmpty());  // the first row is being typed
  EXPECT_EQ(ds.recordCount(), 0);
  ds.cancel();
  EXPECT_TRUE(ds.isEmpty());
  ds.close();
  EXPECT_THROW(ds.first(), Error);
  EXPECT_THROW(ds.append(), Error);
}

// A packet that does not fit is refused and leaves the content, its order
// and the change log as they were.
TEST(DataSetContent, APacketThatDoesNotFitLeavesTheContent) {
  struct Case {
    const char* name;
    std::function<void(ClientDataSet&)> arm;
    std::function<void(DataPacket&)> damage;
  };
  // Removes the column from the definitions and from the rows together, so the packet stays
  // consistent and is refused for the missing column alone.
  const auto withoutColumn = [](DataPacket& p, std::size_t c) {
    p.fields.erase(p.fields.begin() + static_cast<std::ptrdiff_t>(c));
    for (Row& r : p.rows) r.erase(r.begin() + static_cast<std::ptrdiff_t>(c));
  };
  const std::vector<Case> cases = {
      {"declared field of another type", [](ClientDataSet& ds) { ds.addField(std::make_unique<FloatField>("QTDIAS")); },
       [](DataPacket& p) {
         // The values are set to null so that the declared type is the only thing that conflicts.
         p.fields[1].type = FieldType::DateTime;
         for (auto& r : p.rows) r[1] = Variant();
       }},
      {"declared field missing", [](ClientDataSet& ds) { ds.addField(std::make_unique<FloatField>("QTDIAS")); },
       [&](DataPacket& p) { withoutColumn(p, 1); }},
      {"column of the index fields missing", [](ClientDataSet& ds) { ds.setIndexFieldNames("DSMSG"); },
       [&](DataPacket& p) { withoutColumn(p, 2); }},
      {"column of the named index missing",
       [](ClientDataSet& ds) {
         ds.addIndex(IndexDef{"idxQt", "QTDIAS", true, "", false});
         ds.setIndexName("idxQt");
       },
       [&](DataPacket& p) { withoutColumn(p, 1); }},
      {"row of the wrong length", [](ClientDataSet&) {}, [](DataPacket& p) { p.rows[0].pop_back(); }},
      {"a delta", [](ClientDataSet&) {}, [](DataPacket& p) { p.isDelta = true; }},
  };
  for (const Case& c : cases) {
    ClientDataSet ds;
    // Fields and indexes are declared before the first load, which fits them; the damaged packet
    // is the second one.
    c.arm(ds);
    test::openMessages(ds);
    ds.last();
    ds.edit();
    // No row holds 6, the values being 10, 30 and 5. Whichever row the index puts last, this post
    // makes exactly one change, and a refused load must keep it.
    ds.fieldByName("QTDIAS").setAsFloat(6);
    ds.post();
    const std::vector<std::string> days = column(ds, "QTDIAS");
    DataPacket other = test::messagesPacket();
    c.damage(other);
    EXPECT_THROW(ds.setData(other), Error) << c.name;
    EXPECT_EQ(ds.state(), DataSetState::Browse) << c.name;
    // Compares the order of the rows as well as their values, so a refusal that left them unsorted
    // would be caught.
    EXPECT_EQ(column(ds, "QTDIAS"), days) << c.name;
    EXPECT_EQ(ds.fieldByName("QTDIAS").asFloat(), 6) << c.name;
    EXPECT_EQ(ds.changeCount(), 1) << c.name;
  }
}

TEST(DataSetContent, PersistentFieldsMatchPacketColumnsByName) {
  ClientDataSet ds;
  // Declared in lower case on purpose: matching ignores case, and the packet's QTDIAS fills this
  // same object.
  Field& days = ds.addField(std::make_unique<FloatField>("qtdias"));
  days.setDisplayFormat("##0");
  ds.setData(test::messagesPacket());
  EXPECT_EQ(ds.fieldCount(), 1);
  EXPECT_EQ(&ds.fieldByName("QTDIAS"), &days);
  EXPECT_EQ(days.displayText(), "10");
  // Only the declared field can be reached by name, but data() still gives all three columns, so
  // saving or copying loses nothing.
  EXPECT_EQ(ds.data().fields.size(), 3u);  // the other columns travel on

  ClientDataSet missing;
  missing.addField(std::make_unique<StringField>("NMFALTA", 10));
  EXPECT_THROW(missing.setData(test::messagesPacket()), Error);
  EXPECT_FALSE(missing.active());

  ClientDataSet dynamic;
  test::openMessages(dynamic);
  Field* code = &dynamic.fieldByName("CDMSG");
  EXPECT_TRUE(code->required());
  EXPECT_EQ(code->origin(), "MENSAGEM.CDMSG");
  test::openMessages(dynamic);
  // Code that holds a pointer to the field can go on using it after a reload with the same
  // columns.
  EXPECT_EQ(&dynamic.fieldByName("CDMSG"), code);  // a reload keeps the field

  ClientDataSet copy;
  copy.copyFrom(dynamic);
  EXPECT_EQ(column(copy, "DSMSG"), column(dynamic, "DSMSG"));
  EXPECT_EQ(copy.changeCount(), 0);

  ClientDataSet made;
  made.fieldDefs().push_back(FieldDef{"CDPROGRAMA", FieldType::Text, 8, false, false, false, ""});
  // Creates an empty, open data set from the definitions alone, with no packet needed.
  made.createDataSet();
  EXPECT_TRUE(made.isEmpty());
  made.appendRecord({Variant("PLA05100")});
  EXPECT_EQ(made.fieldByName("CDPROGRAMA").asString(), "PLA05100");
}

}  // namespace
}  // namespace pp

/*
 * Follows data-set events through a DataSource to the links bound to it. A recording link writes
 * down each call as a word, so the tests can compare exact sequences while the data set moves,
 * edits, posts, closes or is swapped for another. Further tests cover disabled controls, objects
 * destroyed or rebound while still connected, and field links that write an edit's text back when
 * the record is posted. Since the order of events is part of what is checked, a change in
 * notification order shows up as a failure here.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "data/data_link.h"
#include "data/data_source.h"
#include "dataset_fixture.h"

namespace pp {
namespace {

// A link that writes down what it hears.
struct RecordingLink : DataLink {
  std::vector<std::string> heard;
  void activeChanged() override { heard.push_back(active() ? "active" : "inactive"); }
  void editingChanged() override { heard.push_back(editing() ? "editing" : "browsing"); }
  void dataSetChanged() override { heard.push_back("dataSet"); }
  void dataSetScrolled(int d) override { heard.push_back("scroll " + std::to_string(d)); }
  void recordChanged(Field* f) override { heard.push_back(f ? "field " + f->fieldName() : "record"); }
  void layoutChanged() override { heard.push_back("layout"); }
  // Hands over the words and leaves the list empty, so the next expectation covers just what came
  // after this call.
  std::vector<std::string> take() { return std::exchange(heard, {}); }
};
using Heard = std::vector<std::string>;

TEST(DataSource, FansEventsOutToItsLinks) {
  ClientDataSet ds;
  DataSource source;
  RecordingLink link;
  link.setDataSource(&source);
  // Binding to a source that has no data set already tells the link once that it is inactive.
  EXPECT_EQ(link.take(), (Heard{"inactive"}));
  EXPECT_EQ(source.state(), DataSetState::Inactive);

  int stateChanges = 0;
  source.onStateChange = [&](DataSource&) { ++stateChanges; };
  test::openMessages(ds);
  source.setDataSet(&ds);  // rebinding
  EXPECT_EQ(link.take(), (Heard{"active", "dataSet"}));
  EXPECT_EQ(source.state(), DataSetState::Browse);
  EXPECT_EQ(stateChanges, 1);

  ds.next();
  EXPECT_EQ(link.take(), (Heard{"scroll 1"}));
  ds.edit();
  EXPECT_EQ(link.take(), (Heard{"editing", "record"}));
  ds.fieldByName("DSMSG").setAsString("x");
  EXPECT_EQ(link.take(), (Heard{"field DSMSG"}));
  ds.post();
  EXPECT_EQ(link.take(), (Heard{"browsing", "dataSet"}));
  // Three changes so far: opened, put into edit, posted. The scroll and the typed value did not
  // count.
  EXPECT_EQ(stateChanges, 3);
  ds.fieldByName("QTDIAS").setVisible(false);
  EXPECT_EQ(link.take(), (Heard{"layout"}));

  source.setEnabled(false);
  EXPECT_EQ(source.state(), DataSetState::Inactive);
  EXPECT_EQ(link.take(), (Heard{"inactive"}));
  // The data set still moves while the source is disabled; the link catches up through the full
  // refresh on enabling.
  ds.next();
  EXPECT_TRUE(link.take().empty());
  source.setEnabled(true);
  EXPECT_EQ(link.take(), (Heard{"active", "dataSet"}));

  // The edit begins and ends while controls are disabled, so the state is Browse again at the end
  // and a refresh without any editing event is enough.
  ds.disableControls();
  ds.first();
  ds.edit();
  ds.cancel();
  EXPECT_TRUE(link.take().empty());
  ds.enableControls();
  EXPECT_EQ(link.take(), (Heard{"dataSet"}));

  ds.close();
  EXPECT_EQ(link.take(), (Heard{"inactive"}));
  source.setDataSet(nullptr);
  EXPECT_EQ(link.take(), (Heard{"inactive"}));
}

TEST(DataSource, DisabledControlsHearOnceWhenTheLastEnableComes) {
  ClientDataSet ds;
  test::openMessages(ds);
  DataSource source(&ds);
  RecordingLink link;
  link.setDataSource(&source);
  link.take();
  // Disabling nests: two calls need two enables before links hear anything.
  ds.disableControls();
  ds.disableControls();
  ds.last();
  ds.edit();
  ds.fieldByName("DSMSG").setAsString("y");
  ds.enableControls();
  EXPECT_TRUE(link.take().empty());  // still disabled once
  ds.enableControls();
  EXPECT_EQ(link.take(), (Heard{"editing", "dataSet"}));  // the state it is in now, then everything
  EXPECT_EQ(ds.recNo(), 3);
  ds.enableControls();  // one too many changes nothing
  // Already on the last of three records, so next() has nowhere to go, but it still posts the
  // pending edit. The links therefore hear the return to browsing and no scroll.
  ds.next();
  EXPECT_TRUE(ds.state() == DataSetState::Browse);
  EXPECT_EQ(link.take(), (Heard{"browsing", "dataSet"}));
}

TEST(DataSource, LinksAndSourcesOutliveEachOther) {
  auto ds = std::make_unique<ClientDataSet>();
  test::openMessages(*ds);
  auto source = std::make_unique<DataSource>(ds.get());
  RecordingLink link;
  link.setDataSource(source.get());
  // The data set goes first, then the source. Each must clear the pointer that the object
  // depending on it holds, or the later calls would use freed memory.
  ds.reset();  // a data set freed first leaves the source pointing at none
  EXPECT_EQ(source->dataSet(), nullptr);
  EXPECT_FALSE(link.active());
  source.reset();
  EXPECT_EQ(link.dataSource(), nullptr);

  // a handler may rebind links while the source tells them
  ClientDataSet a, b;
  test::openMessages(a);
  test::openMessages(b);
  DataSource sa(&a), sb(&b);
  RecordingLink first, second;
  // On a scroll it moves both another link and itself to a different source, which changes the
  // list of links while the source is still going through it.
  struct Rebinder : DataLink {
    DataSource* to = nullptr;
    RecordingLink* other = nullptr;
    void dataSetScrolled(int) override {
      other->setDataSource(to);
      setDataSource(to);
    }
  } rebinder;
  rebinder.to = &sb;
  rebinder.other = &second;
  // The rebinder has to hear the scroll before second does, otherwise second would record the
  // scroll as well. The link called first stays bound and must still be told.
  rebinder.setDataSource(&sa);
  second.setDataSource(&sa);
  first.setDataSource(&sa);
  first.take();
  second.take();
  a.next();
  EXPECT_EQ(first.take(), (Heard{"scroll 1"}));
  EXPECT_EQ(second.take(), (Heard{"active", "dataSet"}));  // rebound, not told of a's scroll
}

// Repointing leaves the old data set first: its links and the source's
// handlers see Inactive on the way, then the new data set's state, then the
// whole record; opening and enabling leave Inactive the same way.
TEST(DataSource, RepointingAndOpeningFireTheEventsInOrder) {
  ClientDataSet a, b, closed;
  // With field definitions in place, closed can be opened by the "opening" case without a packet.
  closed.fieldDefs() = test::messagesPacket().fields;
  enum Start { None, A, Closed };
  struct Case {
    const char* name;
    Start from;
    std::function<void(DataSource&)> act;
    const char* events;
  };
  // A state event fires only when the source's state differs from before: going from closed to
  // browsing the link hears inactive, yet no state:inactive follows because the source was
  // Inactive already. Moving from browsing to closed gives a second inactive, this time for the
  // new data set.
  const std::vector<Case> cases = {
      {"browsing to browsing", A, [&](DataSource& s) { s.setDataSet(&b); },
       "inactive state:inactive active dataSet state:browse data"},
      {"browsing to editing", A,
       [&](DataSource& s) {
         b.edit();
         s.setDataSet(&b);
       },
       "inactive state:inactive active dataSet editing state:edit data"},
      {"none to browsing", None, [&](DataSource& s) { s.setDataSet(&a); }, "active dataSet state:browse data"},
      {"browsing to none", A, [&](DataSource& s) { s.setDataSet(nullptr); }, "inactive state:inactive"},
      {"browsing to closed", A, [&](DataSource& s) { s.setDataSet(&closed); }, "inactive state:inactive inactive"},
      {"closed to browsing", Closed, [&](DataSource& s) { s.setDataSet(&a); },
       "inactive active dataSet state:browse data"},
      {"opening", Closed, [&](DataSource&) { closed.open(); }, "active dataSet state:browse data"},
      {"enabling", A,
       [&](DataSource& s) {
         s.setEnabled(false);
         s.setEnabled(true);
       },
       "inactive state:inactive active dataSet state:browse data"},
  };
  for (const Case& c : cases) {
    test::openMessages(a);
    test::openMessages(b);
    // The "opening" case leaves it open, and the cases need it closed at the start.
    closed.close();
    DataSource source(c.from == A ? &a : c.from == Closed ? &closed : nullptr);
    RecordingLink link;
    link.setDataSource(&source);
    // Handlers and link write to the same list, which is how their relative order can be compared.
    source.onStateChange = [&](DataSource& s) {
      link.heard.push_back(std::string("state:") + dataSetStateName(s.state()));
    };
    source.onDataChange = [&](DataSource&, Field* f) { link.heard.push_back(f ? "data " + f->fieldName() : "data"); };
    // Drops what the link heard while it was being bound.
    link.take();
    c.act(source);
    std::string events;
    for (const std::string& e : link.take()) events += (events.empty() ? "" : " ") + e;
    EXPECT_EQ(events, c.events) << c.name;
    // One case leaves b in edit; cancelling brings it back to Browse before the next load.
    b.cancel();
  }
}

// A data-aware edit as the forms build it: typing goes through the link.
struct FakeEdit {
  FieldDataLink link;
  std::string text;
  bool focused = false;
  // The callbacks are set before the link is bound, so the first data change, which comes from
  // binding, already fills the text.
  FakeEdit(DataSource& source, const char* field) {
    link.onDataChange = [this] { text = link.field() ? link.field()->text() : ""; };
    link.onUpdateData = [this] { link.field()->setText(text); };
    // The assignment both notes the focus and returns true, the answer that the request was taken.
    link.onFocusControl = [this] { return focused = true; };
    link.setFieldName(field);
    link.setDataSource(&source);
  }
  // A refused edit() leaves the text untouched. After an accepted one, modified() marks the text
  // as pending so that the post writes it back.
  bool type(const std::string& s) {
    if (!link.edit()) return false;
    text += s;
    link.modified();
    return true;
  }
};

TEST(FieldDataLink, AutoEditWritesBackOnPostAndFocusRequests) {
  ClientDataSet ds;
  test::openMessages(ds);
  DataSource source(&ds);
  FakeEdit days(source, "QTDIAS");
  days.link.field()->setDisplayFormat("##0");
  ds.first();
  EXPECT_EQ(days.text, "10");
  // Typing appends, so "10" becomes "105", and the number 105 reaches the field when the post
  // collects the text.
  EXPECT_TRUE(days.type("5"));
  EXPECT_EQ(ds.state(), DataSetState::Edit);  // typing put the data set into edit
  ds.post();                                  // the edit writes its text first
  EXPECT_EQ(ds.fieldByName("QTDIAS").asFloat(), 105);
  EXPECT_EQ(days.text, "105");

  ds.next();
  EXPECT_EQ(days.text, "30");
  source.setAutoEdit(false);
  EXPECT_FALSE(days.type("1"));
  EXPECT_EQ(ds.state(), DataSetState::Browse);
  source.setAutoEdit(true);
  days.link.setReadOnly(true);
  EXPECT_FALSE(days.type("1"));
  days.link.setReadOnly(false);

  ds.fieldByName("QTDIAS").focusControl();
  EXPECT_TRUE(days.focused);

  ds.edit();
  // Set directly and not through type(), then marked as modified, so that the post tries to
  // convert it.
  days.text = "abc";
  days.link.modified();
  EXPECT_THROW(ds.post(), Error);  // a bad text stops the post
  EXPECT_EQ(ds.state(), DataSetState::Edit);
  // Reloads the text from the field and drops the bad one, which would otherwise still be waiting
  // to be written.
  days.link.reset();
  EXPECT_EQ(days.text, "30");
  ds.cancel();

  days.link.setFieldName("NMFALTA");
  EXPECT_EQ(days.link.field(), nullptr);
  EXPECT_FALSE(days.link.canModify());
}

}  // namespace
}  // namespace pp

namespace pp {
namespace {

TEST(FieldDataLink, FindsTheNewFieldWhenAPacketReplacesTheFields) {
  ClientDataSet ds;
  test::openMessages(ds);
  DataSource source(&ds);
  FakeEdit text(source, "DSMSG");
  // Fields are replaced while controls are disabled, so the link has to look up DSMSG again on
  // enabling. A pointer kept from before would refer to the old text field.
  ds.disableControls();
  DataPacket other;
  other.fields = {FieldDef{"DSMSG", FieldType::Integer, 0, false, false, false, ""}};
  other.rows = {{Variant(7)}};
  ds.setData(other);  // DSMSG is now another field object
  ds.enableControls();
  ASSERT_EQ(text.link.field(), &ds.fieldByName("DSMSG"));
  EXPECT_EQ(text.text, "7");
}

}  // namespace
}  // namespace pp

/*
 * Supplies the message rows, a column reader and an event recorder that the data-set tests share.
 * The packet is built afresh on each call, so a test may alter its copy without affecting another.
 */
#include "dataset_fixture.h"

namespace pp::test {

DataPacket messagesPacket() {
  DataPacket p;
  p.fields = {FieldDef{"CDMSG", FieldType::FixedText, 2, true, false, true, "MENSAGEM.CDMSG"},
              FieldDef{"QTDIAS", FieldType::Float, 0, false, false, false, ""},
              FieldDef{"DSMSG", FieldType::Text, 30, false, false, false, ""}};
  p.rows = {{Variant("01"), Variant(10.0), Variant("Dez dias")},
            {Variant("02"), Variant(30.0), Variant("Trinta dias")},
            {Variant("03"), Variant(5.0), Variant("cinco dias")}};
  return p;
}

void openMessages(ClientDataSet& ds) { ds.setData(messagesPacket()); }

std::vector<std::string> column(ClientDataSet& ds, const std::string& field) {
  std::vector<std::string> out;
  // Walking the rows moves the cursor and fires scroll events, and a pending edit is posted by the
  // first move. The bookmark then puts the cursor back, unless it is negative or no longer valid.
  const Bookmark b = ds.bookmark();
  for (ds.first(); !ds.eof(); ds.next()) out.push_back(ds.fieldByName(field).asString());
  if (b >= 0 && ds.bookmarkValid(b)) ds.gotoBookmark(b);
  return out;
}

void EventLog::attach(ClientDataSet& ds) {
  // Builds a handler that holds the name and a pointer to this log. Attaching replaces whatever
  // handlers ds had, so a test that sets its own afterwards loses the recording of that event.
  const auto rec = [this](const char* name) { return [this, name](ClientDataSet&) { events.push_back(name); }; };
  ds.beforeOpen = rec("beforeOpen");
  ds.afterOpen = rec("afterOpen");
  ds.beforeClose = rec("beforeClose");
  ds.afterClose = rec("afterClose");
  ds.beforeInsert = rec("beforeInsert");
  ds.afterInsert = rec("afterInsert");
  ds.onNewRecord = rec("onNewRecord");
  ds.beforeEdit = rec("beforeEdit");
  ds.afterEdit = rec("afterEdit");
  ds.beforePost = rec("beforePost");
  ds.afterPost = rec("afterPost");
  ds.beforeCancel = rec("beforeCancel");
  ds.afterCancel = rec("afterCancel");
  ds.beforeDelete = rec("beforeDelete");
  ds.afterDelete = rec("afterDelete");
  ds.beforeScroll = rec("beforeScroll");
  ds.afterScroll = rec("afterScroll");
}

std::string EventLog::joined() const {
  std::string s;
  for (const auto& e : events) s += (s.empty() ? "" : " ") + e;
  return s;
}

}  // namespace pp::test

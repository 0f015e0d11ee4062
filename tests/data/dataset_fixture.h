#pragma once
// A small list of day messages, the shape several tabs use: a code, a
// number of days and a text.
#include <string>
#include <vector>

#include "data/client_dataset.h"

namespace pp::test {

// Fields CDMSG (fixed text 2, key), QTDIAS (float), DSMSG (text 30); rows
// ("01", 10, "Dez dias"), ("02", 30, "Trinta dias"), ("03", 5, "cinco dias").
DataPacket messagesPacket();
void openMessages(ClientDataSet& ds);

// The values of one column, in the data set's current order.
std::vector<std::string> column(ClientDataSet& ds, const std::string& field);

// Records every data-set event by name, in order.
struct EventLog {
  std::vector<std::string> events;
  void attach(ClientDataSet& ds);
  std::string joined() const;
};

}  // namespace pp::test

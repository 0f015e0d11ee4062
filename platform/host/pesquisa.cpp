/*
 * Shows a data set's rows in a search window and applies the answer. The set is opened if needed,
 * its fields and rows are copied as text into a request, and the search service returns the row
 * picked or a mark for each row. Pesquisar then moves the data set to that row; PesquisaLista
 * writes the marked keys to a comma list. Answers refer to rows by position, so the set's order
 * must not change while the window is open.
 */
#include "host/pesquisa.h"

#include <algorithm>
#include <stdexcept>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/component.h"
#include "forms/services.h"
#include "host/adoibquery.h"

namespace pp::host {
namespace {

// "title|empty text" -> both parts; no bar: all title.
std::pair<std::string, std::string> splitCaption(const std::string& caption) {
  // Only the first bar divides: "A|B|C" gives "A" and "B|C".
  const auto bar = caption.find('|');
  if (bar == std::string::npos) return {caption, {}};
  return {caption.substr(0, bar), caption.substr(bar + 1)};
}

std::vector<Field*> listedFields(const ClientDataSet& dataSet, bool showHidden, const std::string& skip = {}) {
  std::vector<Field*> listed;
  for (Field* f : dataSet.fields())
    if ((showHidden || f->visible()) && !(skip.size() && sameName(f->fieldName(), skip))) listed.push_back(f);
  return listed;
}

SearchRequest requestFor(ClientDataSet& dataSet, const std::string& title, const std::vector<Field*>& fields) {
  SearchRequest r;
  r.title = title;
  for (Field* f : fields) r.columns.push_back({f->fieldName(), f->displayLabel(), f->displayWidth()});
  const int rows = dataSet.recordCount();
  r.rows.reserve(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    std::vector<std::string> cells;
    cells.reserve(fields.size());
    dataSet.withDisplayRow(row, [&] {
      for (Field* f : fields) cells.push_back(f->displayText());
    });
    r.rows.push_back(std::move(cells));
  }
  // Record numbers start at 1 and window rows at 0, so record 3 becomes row 2.
  r.currentRow = dataSet.recNo() - 1;
  return r;
}

}  // namespace

SearchRequest searchRequest(ClientDataSet& dataSet, const std::string& title, bool showHidden) {
  return requestFor(dataSet, title, listedFields(dataSet, showHidden));
}

void showEmptyList(const std::string& text) {
  messageDlg(text.empty() ? Pesquisa::textoListaVazia : text, DialogType::Information, DialogButton::Ok);
}

ClientDataSet& openForSearch(DataSource* source, bool rerunQuery) {
  ClientDataSet* dataSet = source ? source->dataSet() : nullptr;
  if (!dataSet)
    throw std::logic_error("pesquisa sem conjunto de dados (fonte " + (source ? source->name() : "nula") + ")");
  // Closing first makes the open below run the query again; another kind of data set keeps the
  // rows it has.
  if (rerunQuery && dynamic_cast<TADOIBQuery*>(dataSet)) dataSet->close();
  if (!dataSet->active()) dataSet->open();
  return *dataSet;
}

bool pickRow(ClientDataSet& dataSet, SearchRequest request) {
  const SearchAnswer answer = searchService().show(request);
  // The answered row is checked even when confirmed; a false return leaves the data set where it
  // was. Row 0 becomes record 1.
  if (!answer.confirmed || answer.row < 0 || answer.row >= dataSet.recordCount()) return false;
  dataSet.setRecNo(answer.row + 1);
  return true;
}

}  // namespace pp::host

namespace pp::Pesquisa {

const char* const textoListaVazia = "Não há registros para pesquisar.";

namespace {

bool search(DataSource* source, const std::string& caption, bool showHidden, bool showEmpty, bool rerunQuery) {
  const auto [title, emptyText] = host::splitCaption(caption);
  ClientDataSet& dataSet = host::openForSearch(source, rerunQuery);
  if (dataSet.isEmpty()) {
    if (showEmpty) host::showEmptyList(emptyText);
    return false;
  }
  return host::pickRow(dataSet, host::searchRequest(dataSet, title, showHidden));
}

}  // namespace

bool Pesquisar(DataSource* source, const std::string& caption, bool showHidden, bool showEmpty) {
  return search(source, caption, showHidden, showEmpty, false);
}

bool Pesquisar_Plus(DataSource* source, const std::string& title, bool showHidden, bool showEmpty) {
  return search(source, title, showHidden, showEmpty, true);
}

}  // namespace pp::Pesquisa

namespace pp::Pesqlista {

// Empty parts are dropped and spaces are kept: "3,,7" gives "3" and "7", while "3, 7" gives "3"
// and " 7". A trailing comma adds nothing, and an empty text gives an empty list.
std::vector<std::string> SplitSelection(const std::string& selection) {
  std::vector<std::string> codes;
  std::size_t start = 0;
  while (start <= selection.size()) {
    const auto comma = selection.find(',', start);
    const std::string code = selection.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!code.empty()) codes.push_back(code);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return codes;
}

bool PesquisaLista(DataSource* source, const std::string& keyField, const std::string& caption, bool markAll,
                   std::string& selection) {
  const auto [title, emptyText] = host::splitCaption(caption);
  ClientDataSet& dataSet = host::openForSearch(source, false);
  if (dataSet.isEmpty()) {
    host::showEmptyList(emptyText);
    return false;
  }
  Field& key = dataSet.fieldByName(keyField);
  const std::vector<Field*> fields = host::listedFields(dataSet, false, "IDMARCADO");
  host::SearchRequest request = host::requestFor(dataSet, title, fields);
  request.multiSelect = true;
  // A hidden key field matches no listed column, so keyColumn keeps its default; the keys are
  // collected separately below.
  for (std::size_t c = 0; c < fields.size(); ++c)
    if (fields[c] == &key) request.keyColumn = static_cast<int>(c);

  const std::vector<std::string> chosen = SplitSelection(selection);
  std::vector<std::string> keys;
  for (int row = 0; row < dataSet.recordCount(); ++row)
    dataSet.withDisplayRow(row, [&] { keys.push_back(key.asString()); });
  // An earlier selection outweighs markAll: with "3,7" only rows whose key is exactly 3 or 7 start
  // marked. With none, markAll decides for every row.
  for (const std::string& k : keys)
    request.marked.push_back(chosen.empty() ? markAll : std::find(chosen.begin(), chosen.end(), k) != chosen.end());

  const host::SearchAnswer answer = host::searchService().show(request);
  // Cancelling leaves both the selection and the IDMARCADO values as they were.
  if (!answer.confirmed) return false;
  std::string result;
  // Codes come out in row order, and earlier codes no longer in the data set drop out.
  for (std::size_t i = 0; i < keys.size() && i < answer.marked.size(); ++i)
    if (answer.marked[i]) result += (result.empty() ? "" : ",") + keys[i];
  selection = result;

  // A data set that has this field also stores the marks. Controls are switched off so that they
  // do not follow every move, and the catch switches them on again when a write fails.
  if (Field* mark = dataSet.findField("IDMARCADO")) {
    dataSet.disableControls();
    try {
      for (int row = 0; row < dataSet.recordCount(); ++row) {
        dataSet.setRecNo(row + 1);
        const bool on =
            static_cast<std::size_t>(row) < answer.marked.size() && answer.marked[static_cast<std::size_t>(row)];
        dataSet.edit();
        mark->setAsString(on ? "S" : "N");
        dataSet.post();
      }
      dataSet.first();
    } catch (...) {
      dataSet.enableControls();
      throw;
    }
    dataSet.enableControls();
  }
  return true;
}

}  // namespace pp::Pesqlista

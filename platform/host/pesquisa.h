#pragma once
// The host's search windows over a data source (units Pesquisa and
// Pesqlista). They list the visible fields of the data set with their
// display labels and widths, let the user filter by typing, and leave the
// data set on the row picked. The window itself is the search service
// (search_service.h).
#include <string>

#include "host/search_service.h"

namespace pp {
class ClientDataSet;
class DataSource;
}  // namespace pp

namespace pp::Pesquisa {

// `caption` is "title|empty-list text". The data set is opened when closed
// and searched as it stands. An empty list shows the empty-list text (or a
// standard one when the caption has none) instead of the window, when
// `showEmpty` holds. `showHidden` lists the hidden fields too. True when a
// row was picked; the data set is then on it.
bool Pesquisar(DataSource* source, const std::string& caption, bool showHidden, bool showEmpty);

// As Pesquisar, with the title alone, and a query behind the source is run
// again first (closed and opened with its current parameters), so the list
// is fresh.
bool Pesquisar_Plus(DataSource* source, const std::string& title, bool showHidden, bool showEmpty);

// Text shown for an empty list when the caller gives none.
extern const char* const textoListaVazia;

}  // namespace pp::Pesquisa

namespace pp::Pesqlista {

// Multi-selection over `source`: the user marks rows and confirms. The
// result is the key codes (`keyField`) of the marked rows in list order,
// joined by commas without blanks ("0001,0002,0015"); codes already in
// `selection` start marked, or every row does when `markAll` holds and
// `selection` is empty. On confirmation `selection` takes the result and a
// field IDMARCADO, when the data set has one, is set to "S" on marked rows
// and "N" on the others; a cancelled window changes nothing. `caption` is
// "title|empty-list text"; an empty list shows that text and returns false.
bool PesquisaLista(DataSource* source, const std::string& keyField, const std::string& caption, bool markAll,
                   std::string& selection);

// Splits a selection text back into its codes.
std::vector<std::string> SplitSelection(const std::string& selection);

}  // namespace pp::Pesqlista

namespace pp::host {

// What the search windows share: the request for a data set's rows (visible
// fields unless `showHidden`), the empty-list message, and moving the data
// set to the picked row.
SearchRequest searchRequest(ClientDataSet& dataSet, const std::string& title, bool showHidden);
void showEmptyList(const std::string& text);
// Opens the data set behind `source` for a search: a query runs again, a
// closed data set opens, an open one stays as it is. Throws
// std::logic_error when the source has no data set.
ClientDataSet& openForSearch(DataSource* source, bool rerunQuery);
// Shows the single-selection window; on a pick moves the data set there.
bool pickRow(ClientDataSet& dataSet, SearchRequest request);

}  // namespace pp::host

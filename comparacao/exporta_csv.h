#pragma once
// A grid written as it is shown, for spreadsheets in Portuguese: UTF-8
// with a byte-order mark, ";" between cells, the cells' display texts
// (numbers with the decimal comma), the visible columns under their titles
// and the rows in the grid's order.
#include <string>

namespace pp {

class DBGrid;

void gravaCsv(DBGrid& grade, const std::string& arquivo);

}  // namespace pp

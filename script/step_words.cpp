/*
 * Small helpers that read a step's words and map a record to its grid row; a malformed number ends
 * the step with StepFailed.
 */
#include "step_words.h"

#include <algorithm>
#include <cctype>

#include "data/client_dataset.h"
#include "forms/grid/dbgrid.h"

namespace pp::script {

void stepFailed(const std::string& text) { throw StepFailed(text); }

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

int toInt(const std::string& v) {
  try {
    std::size_t used = 0;
    int n = std::stoi(v, &used, 0);
    // stoi stops at the first character it cannot use, so "12x" gives used = 2 of 3 and is
    // refused.
    if (used == v.size()) return n;
  } catch (const std::exception&) {
  }
  stepFailed("número inválido '" + v + "'");
}

int rowOfRecord(const DBGrid& grid, int record) {
  const ClientDataSet* ds = grid.dataSet();
  const bool inserting = ds && ds->state() == DataSetState::Insert;
  // Three records with a row being inserted at row 1 make rowCount 4: record 0 is at row 0, record
  // 1 at row 2, and record 3 gives -1.
  if (record < 0 || record >= grid.rowCount() - (inserting ? 1 : 0)) return -1;
  return inserting && record >= grid.row() ? record + 1 : record;
}

}  // namespace pp::script

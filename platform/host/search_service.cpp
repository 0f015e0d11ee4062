/*
 * Holds the search service in use and implements the scripted one. Callers reach the service
 * through one shared pointer, which starts as a scripted search and goes back to a fresh one when
 * null is installed. The scripted search queues answers in the order given; show() records the
 * request, takes the oldest answer and turns it into a row, a set of marks or a cancellation.
 */
#include "host/search_service.h"

#include <algorithm>

#include "core/errors.h"

namespace pp::host {
namespace {

std::shared_ptr<SearchService>& installed() {
  static std::shared_ptr<SearchService> service = std::make_shared<ScriptedSearch>();
  return service;
}

// A row with too few cells gives an empty key. The result refers into the request, so it must not
// outlive it.
const std::string& keyOf(const SearchRequest& r, std::size_t row) {
  static const std::string none;
  const auto& cells = r.rows[row];
  const auto col = static_cast<std::size_t>(r.keyColumn);
  return col < cells.size() ? cells[col] : none;
}

}  // namespace

// The reference does not keep the service alive, so do not hold it across setSearchService.
SearchService& searchService() { return *installed(); }

void setSearchService(std::shared_ptr<SearchService> service) {
  installed() = service ? std::move(service) : std::make_shared<ScriptedSearch>();
}

void ScriptedSearch::pickKey(const std::string& key) { script_.push_back({Step::Kind::Key, key, -1, {}}); }
void ScriptedSearch::pickRow(int index) { script_.push_back({Step::Kind::Row, {}, index, {}}); }
void ScriptedSearch::cancel() { script_.push_back({Step::Kind::Cancel, {}, -1, {}}); }
void ScriptedSearch::markKeys(const std::vector<std::string>& keys) {
  script_.push_back({Step::Kind::Marks, {}, -1, keys});
}

const SearchRequest& ScriptedSearch::last() const {
  if (shown_.empty()) throw Error("nenhuma janela de pesquisa foi mostrada");
  return shown_.back();
}

SearchAnswer ScriptedSearch::show(const SearchRequest& request) {
  // Recorded before the script is read, so cancelled and failing windows are listed too.
  shown_.push_back(request);
  SearchAnswer answer;
  if (script_.empty()) return answer;  // nothing scripted: the user closes the window
  // Copied because the next line erases the original; the step is used up even if it then throws.
  const Step step = script_.front();
  script_.erase(script_.begin());
  switch (step.kind) {
    case Step::Kind::Cancel:
      return answer;
    case Step::Kind::Row:
      if (step.row < 0 || step.row >= static_cast<int>(request.rows.size()))
        throw Error("a janela de pesquisa \"" + request.title + "\" não tem a linha " + std::to_string(step.row));
      answer.row = step.row;
      break;
    case Step::Kind::Key: {
      for (std::size_t i = 0; i < request.rows.size(); ++i)
        if (keyOf(request, i) == step.key) {
          answer.row = static_cast<int>(i);
          break;
        }
      if (answer.row < 0)
        throw Error("a janela de pesquisa \"" + request.title + "\" não mostra o código \"" + step.key + "\"");
      break;
    }
    case Step::Kind::Marks:
      answer.marked.assign(request.rows.size(), false);
      for (const auto& key : step.keys) {
        bool found = false;
        // There is no break here: rows sharing a key are all marked, whereas a Key step takes the
        // first match.
        for (std::size_t i = 0; i < request.rows.size(); ++i)
          if (keyOf(request, i) == key) answer.marked[i] = found = true;
        if (!found) throw Error("a lista \"" + request.title + "\" não mostra o código \"" + key + "\"");
      }
      break;
  }
  answer.confirmed = true;
  return answer;
}

}  // namespace pp::host

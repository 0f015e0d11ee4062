#pragma once
// The host's search windows as a replaceable service. The host components
// (Pesquisa, Pesqlista, TBtnPesquisa) turn a data set into a request of
// display texts; the service shows it and answers which row(s) the user took.
// The desktop front end installs a real window; tests and the scenario runner
// install ScriptedSearch.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pp::host {

struct SearchColumn {
  std::string fieldName;
  std::string label;  // the field's display label
  int width = 10;     // display width in characters
};

struct SearchRequest {
  std::string title;
  std::vector<SearchColumn> columns;
  std::vector<std::vector<std::string>> rows;  // display texts, one per column
  int keyColumn = 0;                           // the column a row is picked by
  int currentRow = -1;                         // the data set's row when the window opens
  bool multiSelect = false;                    // a list the user marks rows in
  std::vector<bool> marked;                    // multi-selection: the rows marked at the start
  // Hints from a lookup button: the code picture of the key column
  // ("99.99.999.999"; empty when none), which the window may use to show
  // and filter codes with their separators, and whether the button searches
  // codes of the last level.
  std::string keyPicture;
  bool completeLevels = false;
};

struct SearchAnswer {
  bool confirmed = false;
  int row = -1;              // single selection: the row picked
  std::vector<bool> marked;  // multi-selection: the rows marked
};

class SearchService {
 public:
  virtual ~SearchService() = default;
  // Shows the window modally. The window filters as the user types and
  // answers confirmed = false when the user closes it without choosing.
  virtual SearchAnswer show(const SearchRequest& request) = 0;
};

// The service in use. Until a front end installs one, searches are answered
// by a ScriptedSearch that cancels every window.
SearchService& searchService();
void setSearchService(std::shared_ptr<SearchService> service);

// A search window driven by a script of answers, recording every window shown.
class ScriptedSearch : public SearchService {
 public:
  // Next window: pick the row whose key column shows `key` (as displayed);
  // no such row fails the test run with an error naming the key.
  void pickKey(const std::string& key);
  // Next window: pick the row at `index`.
  void pickRow(int index);
  // Next window: close it without choosing.
  void cancel();
  // Next (multi-selection) window: mark exactly the rows with these keys.
  void markKeys(const std::vector<std::string>& keys);

  SearchAnswer show(const SearchRequest& request) override;

  const std::vector<SearchRequest>& shown() const { return shown_; }
  const SearchRequest& last() const;
  std::size_t pending() const { return script_.size(); }

 private:
  struct Step {
    enum class Kind { Key, Row, Cancel, Marks } kind;
    std::string key;
    int row = -1;
    std::vector<std::string> keys;
  };
  std::vector<Step> script_;
  std::vector<SearchRequest> shown_;
};

}  // namespace pp::host

#pragma once
// A change run for show. Inside the caller's transaction, the tables the
// change writes are hidden, for this connection only, behind temporary
// copies of the same name; the change then runs its own statements against
// the copies, the difference to the stored tables is read, and everything
// is rolled back to where it began. Nothing stored is written, so a write
// trigger on a stored table never fires.
#include <cstdint>
#include <string>
#include <vector>

#include "rule_support.h"

namespace pp::server::rules {

// One difference a change would make to a branch's row: a value altered
// ('A', with the field), a row added ('I') or removed ('E', both with the
// row's values in `before`/`after`).
struct RowChange {
  std::string branch;
  std::string table;
  std::string key;  // the row's key besides the branch ("00009"), empty for the branch record
  std::string field;
  char kind = 'A';
  std::string before;
  std::string after;
};

// What a dry run found. The changes are kept as the rows read and made
// into texts one at a time, for the page asked for.
class DryRunResult {
 public:
  // By branch, then table (in the order the run was given), key and column.
  std::size_t size() const { return refs_.size(); }
  RowChange change(std::size_t i) const;
  // The changes of one branch: from `first`, `count` of them.
  struct Range {
    std::size_t first = 0, count = 0;
  };
  Range ofBranch(const std::string& branch) const;

  std::size_t branches = 0;  // branches with a change
  std::size_t fields = 0;    // distinct table.column altered
  std::size_t rows = 0;      // rows added or removed

 private:
  friend class DryRun;
  struct Versions {
    std::string branch, key;
    Row was, now;  // empty: the row is added (was) or removed (now)
  };
  struct TableDiff {
    std::string name;
    std::vector<std::string> columns;
    std::vector<Versions> rows;  // by branch and key
  };
  struct Ref {
    std::uint32_t table, row;
    std::int32_t column;  // -1: the row is added or removed
  };
  std::vector<TableDiff> tables_;
  std::vector<Ref> refs_;
};

class DryRun {
 public:
  // `tables`: every table the change may write (per-branch tables of the schema).
  DryRun(db::Connection& c, std::vector<std::string> tables);
  ~DryRun();
  DryRun(const DryRun&) = delete;
  DryRun& operator=(const DryRun&) = delete;

  // What the change made of the copies, compared with the stored tables.
  DryRunResult differences();

 private:
  void undo() noexcept;
  db::Connection& c_;
  std::vector<std::string> tables_;
  std::string stored_;  // the schema of the stored tables, as SQL
};

// A 64-bit FNV-1a hash, fed piece by piece.
void feedHash(std::uint64_t& h, const std::string& piece);
std::string hexHash(std::uint64_t h);
// A value as it is held, a null unlike any text.
void feedValue(std::uint64_t& h, const Variant& v);
inline constexpr std::uint64_t kHashStart = 14695981039346656037ULL;

}  // namespace pp::server::rules

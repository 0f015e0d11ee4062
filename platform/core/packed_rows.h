#pragma once
// Rows of cells held compactly: eight bytes a cell (a number or a date in
// place, a text as its place in one buffer of texts) and a bit for null,
// every cell of a column of the column's kind, so that a packet of a million
// cells is a few blocks of memory instead of a million. A row becomes
// Variants when it is first read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/variant.h"

namespace pp {

using Row = std::vector<Variant>;

class PackedRows {
 public:
  static constexpr std::size_t kMaxText = 0xFFFFFFFFu;  // bytes of all the texts

  // One kind per column: Bool, Int, Float, Text or DateTime.
  explicit PackedRows(std::vector<Variant::Kind> columns) : columns_(std::move(columns)) {}

  void reserve(std::size_t cells, std::size_t textBytes);
  // The cells of a row, in column order, each of its column's kind or null;
  // then endRow, false when the row has not one cell per column. A text
  // beyond the buffer's 4 GiB is refused.
  void addNull() {
    const std::size_t cell = cells_.size();
    if (cell / 64 >= nulls_.size()) nulls_.resize(cell / 64 + 1);
    nulls_[cell / 64] |= std::uint64_t{1} << (cell % 64);
    cells_.push_back(0);
  }
  void addBool(bool b) { cells_.push_back(b ? 1 : 0); }
  void addInt(std::int64_t i) { cells_.push_back(static_cast<std::uint64_t>(i)); }
  void addFloat(double f) {
    std::uint64_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    cells_.push_back(bits);
  }
  void addDateTime(DateTime d) { addInt(d.ms); }
  bool addText(std::string_view s) {
    if (text_.size() + s.size() > kMaxText) return false;
    cells_.push_back(static_cast<std::uint64_t>(text_.size()) << 32 | s.size());
    text_.append(s);
    return true;
  }
  bool endRow();

  std::size_t columnCount() const { return columns_.size(); }
  std::size_t rowCount() const { return rows_; }
  Row row(std::size_t index) const;
  std::vector<Row> rows() const;

 private:
  std::vector<Variant::Kind> columns_;
  std::size_t rows_ = 0;
  std::vector<std::uint64_t> cells_;  // a text: its place in text_ (high half) and size
  std::vector<std::uint64_t> nulls_;  // a bit per cell
  std::string text_;
};

}  // namespace pp

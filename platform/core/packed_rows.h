#pragma once
// Rows of cells held compactly: sixteen bytes a cell, numbers and dates in
// place and texts as a place in one buffer, so that a packet of a million
// cells is three blocks of memory instead of a million. A row becomes
// Variants when it is first read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/variant.h"

namespace pp {

using Row = std::vector<Variant>;

class PackedRows {
 public:
  explicit PackedRows(std::size_t columns) : columns_(columns) {}

  void reserve(std::size_t rows, std::size_t textBytes);
  // The cells of a row, in column order, then endRow.
  void addNull() { cells_.push_back({{0}, 0, Variant::Kind::Null}); }
  void addBool(bool b) { cells_.push_back({{b ? 1 : 0}, 0, Variant::Kind::Bool}); }
  void addInt(std::int64_t i) { cells_.push_back({{i}, 0, Variant::Kind::Int}); }
  void addFloat(double f);
  void addDateTime(DateTime d) { cells_.push_back({{d.ms}, 0, Variant::Kind::DateTime}); }
  void addText(std::string_view s);
  // False when the row has not one cell per column.
  bool endRow();

  std::size_t columnCount() const { return columns_; }
  std::size_t rowCount() const { return rows_; }
  Row row(std::size_t index) const;
  std::vector<Row> rows() const;

 private:
  struct Cell {
    union {
      std::int64_t i;
      double f;
    } value;
    std::uint32_t size;  // of a text, whose place in text_ is value.i
    Variant::Kind kind;
  };
  static_assert(sizeof(Cell) == 16);

  std::size_t columns_;
  std::size_t rows_ = 0;
  std::vector<Cell> cells_;
  std::string text_;
};

}  // namespace pp

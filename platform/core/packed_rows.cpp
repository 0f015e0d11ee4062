/*
 * Turns packed cells back into rows of Variants and checks, as each row is closed, that its cells
 * fill the columns. The cells lie in one list, row after row, so a cell's place follows from its
 * row and column alone; endRow guards the count that this relies on.
 */
#include "core/packed_rows.h"

#include <cstring>

namespace pp {

void PackedRows::reserve(std::size_t cells, std::size_t textBytes) {
  cells_.reserve(cells);
  nulls_.reserve(cells_.capacity() / 64 + 1);
  text_.reserve(textBytes);
}

bool PackedRows::endRow() {
  if (cells_.size() != (rows_ + 1) * columns_.size()) return false;
  ++rows_;
  return true;
}

Row PackedRows::row(std::size_t index) const {
  Row r;
  r.reserve(columns_.size());
  std::size_t cell = index * columns_.size();
  for (const Variant::Kind kind : columns_) {
    const std::uint64_t v = cells_[cell];
    // Only addNull grows the bitmap, so a cell past its end is not null.
    if (cell / 64 < nulls_.size() && (nulls_[cell / 64] >> (cell % 64) & 1)) {
      r.emplace_back();
    } else {
      switch (kind) {
        case Variant::Kind::Bool:
          r.emplace_back(v != 0);
          break;
        case Variant::Kind::Int:
          r.emplace_back(static_cast<std::int64_t>(v));
          break;
        case Variant::Kind::Float: {
          double f;
          std::memcpy(&f, &v, sizeof f);
          r.emplace_back(f);
          break;
        }
        case Variant::Kind::DateTime:
          r.emplace_back(DateTime{static_cast<std::int64_t>(v)});
          break;
        case Variant::Kind::Text:
          // A text of 3 bytes at place 5 is held as 5 << 32 | 3.
          r.emplace_back(std::string_view(text_).substr(v >> 32, v & 0xFFFFFFFFu));
          break;
        default:
          r.emplace_back();
          break;
      }
    }
    ++cell;
  }
  return r;
}

std::vector<Row> PackedRows::rows() const {
  std::vector<Row> out;
  out.reserve(rows_);
  for (std::size_t i = 0; i < rows_; ++i) out.push_back(row(i));
  return out;
}

}  // namespace pp

#include "core/packed_rows.h"

namespace pp {

void PackedRows::reserve(std::size_t rows, std::size_t textBytes) {
  cells_.reserve(rows * columns_);
  text_.reserve(textBytes);
}

void PackedRows::addFloat(double f) {
  Cell c{{0}, 0, Variant::Kind::Float};
  c.value.f = f;
  cells_.push_back(c);
}

void PackedRows::addText(std::string_view s) {
  cells_.push_back(
      {{static_cast<std::int64_t>(text_.size())}, static_cast<std::uint32_t>(s.size()), Variant::Kind::Text});
  text_.append(s);
}

bool PackedRows::endRow() {
  if (cells_.size() != (rows_ + 1) * columns_) return false;
  ++rows_;
  return true;
}

Row PackedRows::row(std::size_t index) const {
  Row r;
  r.reserve(columns_);
  const Cell* c = cells_.data() + index * columns_;
  for (std::size_t k = 0; k < columns_; ++k, ++c) {
    switch (c->kind) {
      case Variant::Kind::Bool:
        r.emplace_back(c->value.i != 0);
        break;
      case Variant::Kind::Int:
        r.emplace_back(c->value.i);
        break;
      case Variant::Kind::Float:
        r.emplace_back(c->value.f);
        break;
      case Variant::Kind::DateTime:
        r.emplace_back(DateTime{c->value.i});
        break;
      case Variant::Kind::Text:
        r.emplace_back(std::string_view(text_).substr(static_cast<std::size_t>(c->value.i), c->size));
        break;
      default:
        r.emplace_back();
        break;
    }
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

/*
 * Turns the result of a query into the packet a client receives: columns are matched to declared
 * fields by name, and cells are brought to the type of their field. readPacket does the matching;
 * ofType tells it which cells can stay as they came, and convert rebuilds the others. Rows are
 * moved out of the result set, which is used up by the time the packet is returned.
 * readPacketOrderedBy builds on readPacket and, on SQLite, sorts the finished rows by a text
 * field.
 */
#include "packet_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace pp::server {
namespace {

// The whole text has to be a number: "12.5" gives 12.5, while "12x", a lone blank and the empty
// text give 0 instead of an error.
double parseNumber(const std::string& s) {
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && !s.empty() ? d : 0.0;
}

// SQLite answers expressions without a declared type as text or integers;
// the field's type decides what the client receives.
Variant convert(const FieldDef& f, Variant&& v) {
  // Null passes through before the type is looked at, so a missing number stays null and does not
  // become 0.
  if (v.isNull()) return std::move(v);
  switch (f.type) {
    case FieldType::Text:
    case FieldType::FixedText:
      return v.isText() ? std::move(v) : Variant(v.toString());
    case FieldType::Float:
      return v.isText() ? Variant(parseNumber(v.asText())) : Variant(v.asFloat());
    case FieldType::Integer:
      // Text goes through a double and loses its fraction: "7.9" gives 7.
      return v.isText() ? Variant(static_cast<std::int64_t>(parseNumber(v.asText()))) : Variant(v.asInt());
    case FieldType::DateTime: {
      if (!v.isText()) return std::move(v);
      DateTime d;
      std::string text = v.asText();
      // "2024-01-31 08:00:00" gets a T at position 10 before it is parsed; a bare date of ten
      // characters is left alone. Text that still does not parse becomes null, not an error.
      if (text.size() > 10 && text[10] == ' ') text[10] = 'T';
      return DateTime::parseIso(text, d) ? Variant(d) : Variant();
    }
    case FieldType::Boolean:
      if (v.kind() == Variant::Kind::Bool) return std::move(v);
      // Only the exact texts "S" and "1" are true; "s" or "N" gives false. A number is true when
      // it is not zero.
      return v.isText() ? Variant(v.asText() == "S" || v.asText() == "1") : Variant(v.asFloat() != 0);
  }
  return std::move(v);
}

// Most cells come as their field's type and need no conversion.
bool ofType(const FieldDef& f, const Variant& v) {
  // An integer in a Float field counts as a mismatch and is converted, so the client sees one kind
  // per field. Kinds not listed also go through convert.
  switch (v.kind()) {
    case Variant::Kind::Null:
      return true;
    case Variant::Kind::Text:
      return f.type == FieldType::Text || f.type == FieldType::FixedText;
    case Variant::Kind::Float:
      return f.type == FieldType::Float;
    case Variant::Kind::Int:
      return f.type == FieldType::Integer;
    case Variant::Kind::DateTime:
      return f.type == FieldType::DateTime;
    case Variant::Kind::Bool:
      return f.type == FieldType::Boolean;
    default:
      return false;
  }
}

}  // namespace

PacketPtr readPacket(db::Connection& c, const std::string& sql, const db::Params& params,
                     std::vector<FieldDef> fields) {
  db::ResultSet rs = c.query(sql, params);
  auto p = std::make_shared<DataPacket>();
  std::vector<int> col;
  for (const FieldDef& f : fields) col.push_back(rs.columnIndex(f.name));
  // A cell read by one field only is moved into the packet, not copied.
  std::vector<bool> shared(fields.size());
  // Two fields of one name point at the same column; moving the cell for the first would leave
  // nothing dependable for the second.
  for (std::size_t i = 0; i < fields.size(); ++i)
    shared[i] = col[i] >= 0 && std::count(col.begin(), col.end(), col[i]) > 1;
  // Columns already in the fields' order (the usual read): each row is
  // converted where it stands and taken over whole.
  bool sameOrder = rs.columns.size() == fields.size();
  // The size test matters as much as the order: with an extra column, rows taken over whole would
  // carry a cell that has no field. A missing column (-1) also fails here.
  for (std::size_t i = 0; i < fields.size() && sameOrder; ++i) sameOrder = col[i] == static_cast<int>(i);
  if (sameOrder) {
    for (Row& r : rs.rows)
      for (std::size_t i = 0; i < fields.size(); ++i)
        if (!ofType(fields[i], r[i])) r[i] = convert(fields[i], std::move(r[i]));
    p->rows = std::move(rs.rows);
    // Moved last, since the loops above still read the field types.
    p->fields = std::move(fields);
    return p;
  }
  p->rows.reserve(rs.rows.size());
  for (Row& r : rs.rows) {
    Row out;
    out.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (col[i] < 0) {
        // The null keeps later cells aligned with their fields.
        out.emplace_back();
        continue;
      }
      Variant& cell = r[static_cast<std::size_t>(col[i])];
      out.push_back(convert(fields[i], shared[i] ? Variant(cell) : std::move(cell)));
    }
    p->rows.push_back(std::move(out));
  }
  p->fields = std::move(fields);
  return p;
}

// The query takes no parameters and must end where an ORDER BY can be appended.
PacketPtr readPacketOrderedBy(db::Connection& c, const std::string& sql, const std::string& orderBy,
                              const std::string& field, std::vector<FieldDef> fields) {
  if (c.dialect() != db::Dialect::SQLite) return readPacket(c, sql + " ORDER BY " + orderBy, {}, std::move(fields));
  const auto f = std::find_if(fields.begin(), fields.end(), [&](const FieldDef& d) { return d.name == field; });
  if (f == fields.end() || (f->type != FieldType::Text && f->type != FieldType::FixedText))
    throw std::logic_error("rows are ordered in memory by a text field of the read: " + field);
  // The position is taken before `fields` is moved away, which would leave the iterator `f`
  // unusable; it also fits the packet, whose cells follow field order.
  const auto k = static_cast<std::size_t>(f - fields.begin());
  PacketPtr p = readPacket(c, sql, {}, std::move(fields));
  // Sorting the keys and their places moves no row until the order is known;
  // most keys differ within their first eight bytes, compared as one number.
  struct Key {
    std::uint64_t head;
    // Views the text inside the packet's rows, so no row may be changed or moved until the sort is
    // over.
    std::string_view text;
    std::size_t place;
    bool operator<(const Key& o) const {
      if (head != o.head) return head < o.head;
      const int c = text.compare(o.text);
      return c != 0 ? c < 0 : place < o.place;  // equal keys keep their order
    }
  };
  std::vector<Key> keys;
  std::vector<std::size_t> nulls;
  keys.reserve(p->rows.size());
  for (std::size_t i = 0; i < p->rows.size(); ++i) {
    const Variant& v = p->rows[i][k];
    if (v.isNull()) {
      nulls.push_back(i);
      continue;
    }
    const std::string& text = v.asText();
    std::uint64_t head = 0;
    // "AB" becomes 0x4142000000000000: the first byte weighs most and short texts are filled with
    // zeros, so comparing numbers compares bytes. The unsigned cast keeps bytes above 127 after
    // ASCII. Equal heads are settled by the full text.
    for (std::size_t b = 0; b < 8; ++b) head = head << 8 | (b < text.size() ? static_cast<unsigned char>(text[b]) : 0u);
    keys.push_back({head, text, i});
  }
  std::sort(keys.begin(), keys.end());
  std::vector<Row> rows;
  rows.reserve(p->rows.size());
  for (const std::size_t i : nulls) rows.push_back(std::move(p->rows[i]));
  for (const Key& key : keys) rows.push_back(std::move(p->rows[key.place]));
  p->rows = std::move(rows);
  return p;
}

// The row must hold one cell for each field, in the same order.
PacketPtr constantPacket(std::vector<FieldDef> fields, Row row) {
  auto p = std::make_shared<DataPacket>();
  p->fields = std::move(fields);
  p->rows.push_back(std::move(row));
  return p;
}

}  // namespace pp::server

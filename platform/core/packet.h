#pragma once
// A data packet: a field list and rows, as the application server sends a
// data set. A delta is a packet of pending changes only.
#include <cstddef>
#include <string>
#include <vector>

#include "core/row_list.h"
#include "variant.h"

namespace pp {

// The decoders refuse packets with more fields than this.
constexpr std::size_t kMaxPacketFields = 4096;

enum class FieldType {
  Text,       // variable-width text of at most `size` characters
  FixedText,  // fixed-width text of `size` characters
  Integer,
  Float,
  DateTime,
  Boolean,
};

const char* fieldTypeName(FieldType t);
bool parseFieldType(const std::string& name, FieldType& out);

struct FieldDef {
  FieldDef() = default;
  // {"CDFILIAL", FieldType::FixedText, 4} names only what differs from the defaults.
  FieldDef(std::string name_, FieldType type_, int size_ = 0, bool required_ = false, bool hidden_ = false,
           bool key_ = false, std::string origin_ = {})
      : name(std::move(name_)),
        type(type_),
        size(size_),
        required(required_),
        hidden(hidden_),
        key(key_),
        origin(std::move(origin_)) {}

  std::string name;
  FieldType type = FieldType::Text;
  int size = 0;  // characters (UTF-8 code points) for text types
  bool required = false;
  bool hidden = false;
  bool key = false;    // part of the row's key when a delta is applied
  std::string origin;  // declared origin: "TABLE.COLUMN" or "SCHEMA.TABLE.COLUMN"

  friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

enum class ChangeKind { Inserted, Modified, Deleted };
const char* changeKindName(ChangeKind k);

// One pending change: `original` holds the values as read (empty for an
// insert), `current` the values to store (empty for a delete). Both have one
// value per field when present.
struct Change {
  ChangeKind kind = ChangeKind::Modified;
  Row original;
  Row current;
};

class DataPacket {
 public:
  std::vector<FieldDef> fields;
  RowList rows;  // a plain packet
  bool isDelta = false;
  std::vector<Change> changes;  // a delta

  int fieldIndex(const std::string& name) const;  // -1 when absent; case-insensitive
  const FieldDef* field(const std::string& name) const;
  std::size_t rowCount() const { return isDelta ? changes.size() : rows.size(); }
};

// The packet a value holds, moved out when nothing else shares it (an answer
// just decoded) and copied otherwise; loading a data set from a large answer
// then costs no copy. Throws when the value holds no packet.
DataPacket takePacket(Variant&& v);

// UTF-8 helpers: widths count characters, not bytes.
std::size_t utf8Length(const std::string& s);
std::string utf8Truncate(const std::string& s, std::size_t chars);
bool utf8Valid(const std::string& s);
// Case mapping of ASCII and the Latin-1 letters ("ção" <-> "ÇÃO"); other
// characters are kept.
std::string utf8Upper(const std::string& s);
std::string utf8Lower(const std::string& s);

}  // namespace pp

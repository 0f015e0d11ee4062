/*
 * Takes packets out of Variants, names field types and change kinds for the JSON writer, finds
 * fields by name, and measures, cuts, checks and changes the case of UTF-8 text. The text
 * functions share no state and go byte by byte; utf8Valid alone tests the encoding, and the others
 * take it as given.
 */
#include "packet.h"

#include <strings.h>

#include <stdexcept>

namespace pp {

// Moves the packet out when this Variant is its only holder, and copies it when others share it,
// so that they don't find it emptied. A null packet throws.
DataPacket takePacket(Variant&& v) {
  const PacketPtr& p = v.asPacket();
  if (!p) throw std::runtime_error("valor sem pacote de dados");
  return p.use_count() == 1 ? std::move(*p) : DataPacket(*p);
}

const char* fieldTypeName(FieldType t) {
  switch (t) {
    case FieldType::Text:
      return "text";
    case FieldType::FixedText:
      return "fixedtext";
    case FieldType::Integer:
      return "integer";
    case FieldType::Float:
      return "float";
    case FieldType::DateTime:
      return "datetime";
    case FieldType::Boolean:
      return "boolean";
  }
  return "?";
}

// Compares against fieldTypeName, so both directions share one spelling. The match is exact, case
// included, and `out` keeps its value when nothing matches. A new type has to join this list too.
bool parseFieldType(const std::string& name, FieldType& out) {
  for (FieldType t : {FieldType::Text, FieldType::FixedText, FieldType::Integer, FieldType::Float, FieldType::DateTime,
                      FieldType::Boolean}) {
    if (name == fieldTypeName(t)) {
      out = t;
      return true;
    }
  }
  return false;
}

const char* changeKindName(ChangeKind k) {
  switch (k) {
    case ChangeKind::Inserted:
      return "inserted";
    case ChangeKind::Modified:
      return "modified";
    case ChangeKind::Deleted:
      return "deleted";
  }
  return "?";
}

// The first match wins when names differ only in case.
int DataPacket::fieldIndex(const std::string& name) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (strcasecmp(fields[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
  return -1;
}

// The pointer leads into `fields` and holds only until that vector changes.
const FieldDef* DataPacket::field(const std::string& name) const {
  const int i = fieldIndex(name);
  return i < 0 ? nullptr : &fields[static_cast<std::size_t>(i)];
}

std::size_t utf8Length(const std::string& s) {
  std::size_t n = 0;
  // Continuation bytes (10xxxxxx) are not counted: "é" is C3 A9 and counts as one.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string utf8Truncate(const std::string& s, std::size_t chars) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // The cut falls before the lead byte of the first character too many, so none is split:
      // "aéb" cut to 2 stops at byte 3 and gives "aé".
      if (n == chars) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}

bool utf8Valid(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len;
    unsigned cp;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else
      return false;
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Refuses overlong forms, values above U+10FFFF and surrogates: C0 80 decodes to 0, which
    // needs only one byte.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

namespace {

// Latin-1 letters are U+00C0..U+00FE, encoded C3 80..C3 BE; upper and lower
// case differ by 0x20 except for U+00D7 and U+00F7 (multiplication and
// division signs) and U+00DF (sharp s, no upper case here).
std::string mapCase(const std::string& s, bool upper) {
  std::string out = s;
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c < 0x80) {
      if (upper && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 0x20);
      if (!upper && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 0x20);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const unsigned char n = static_cast<unsigned char>(out[i + 1]);
      // Only the second byte changes, so the length stays: é (C3 A9) becomes É (C3 89). Letters
      // outside this range pass unchanged.
      if (upper && n >= 0xA0 && n <= 0xBE && n != 0xB7) out[i + 1] = static_cast<char>(n - 0x20);
      if (!upper && n >= 0x80 && n <= 0x9E && n != 0x97) out[i + 1] = static_cast<char>(n + 0x20);
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string utf8Upper(const std::string& s) { return mapCase(s, true); }
std::string utf8Lower(const std::string& s) { return mapCase(s, false); }

}  // namespace pp

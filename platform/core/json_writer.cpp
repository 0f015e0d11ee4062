#include "core/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <simdjson.h>
#include <nlohmann/json.hpp>

namespace pp {
namespace {

// Writes into a text through a pointer, growing it by doubling: the text's
// own appends are calls kept out of line, which for rows of short cells
// cost more than the bytes. The text is cut to what was written at the end.
class Sink {
 public:
  explicit Sink(std::string& text) : text_(text), used_(text.size()) {}
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  ~Sink() { text_.resize(used_); }

  void operator+=(char c) {
    if (used_ == text_.size()) grow(1);
    text_[used_++] = c;
  }
  void operator+=(std::string_view s) { append(s.data(), s.size()); }
  void append(const char* s, std::size_t n) {
    if (!n) return;  // an empty view may have no data at all
    if (text_.size() - used_ < n) grow(n);
    std::memcpy(text_.data() + used_, s, n);
    used_ += n;
  }
  void append(std::size_t n, char c) {
    if (text_.size() - used_ < n) grow(n);
    std::memset(text_.data() + used_, c, n);
    used_ += n;
  }
  void reserve(std::size_t n) {  // room for n more bytes
    if (text_.size() - used_ < n) grow(n);
  }

 private:
  [[gnu::noinline]] void grow(std::size_t n) { text_.resize(std::max(text_.size() * 2, used_ + n + 256)); }

  std::string& text_;
  std::size_t used_;
};

void appendDigits(Sink& out, int value, int width) {
  char buf[8];
  for (int i = width - 1; i >= 0; --i) {
    buf[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(buf, static_cast<std::size_t>(width));
}

void appendIso(Sink& out, DateTime d) {
  int y, mo, da, h, mi, s, ms;
  d.toParts(y, mo, da, h, mi, s, ms);
  const struct {
    int value, width;
    char after;
  } parts[] = {{y, 4, '-'}, {mo, 2, '-'}, {da, 2, 'T'}, {h, 2, ':'}, {mi, 2, ':'}, {s, 2, '.'}, {ms, 3, '"'}};
  out += '"';
  for (const auto& p : parts) {
    appendDigits(out, p.value, p.width);
    out += p.after;
  }
}

void appendInt(Sink& out, std::int64_t n) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

// A value with at most 15 significant digits is m / 10^k for some k and an
// integer m below 10^15, and no other decimal of 15 digits or fewer reads
// back as the same double; so the first k whose rounded m reads back gives
// the shortest digits, as the general algorithm would, at a fraction of its
// cost. The rounding cannot miss such an m: a * 10^k is within 0.2 of it.
bool shortDecimal(double a, char* digits, int& count, int& exp10) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (!(a < 1e15)) return false;
  for (int k = 0; k < 16; ++k) {
    const double m = std::nearbyint(a * kPow10[k]);
    if (m >= 1e15) return false;
    if (m == 0 || m / kPow10[k] != a) continue;
    const auto r = std::to_chars(digits, digits + 16, static_cast<std::uint64_t>(m));
    count = static_cast<int>(r.ptr - digits);
    exp10 = count - 1 - k;
    return true;
  }
  return false;
}

// The shortest digits that read back as the same double, without their
// point, and the decimal exponent of the first.
void shortestDigits(double a, char* digits, int& count, int& exp10) {
  if (shortDecimal(a, digits, count, exp10)) return;
  char sci[40];
  const auto r = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific);
  const char* e = std::find(static_cast<const char*>(sci), static_cast<const char*>(r.ptr), 'e');
  count = 0;
  for (const char* q = sci; q < e; ++q)
    if (*q != '.') digits[count++] = *q;
  std::from_chars(e + 1 + (e[1] == '+'), r.ptr, exp10);
}

// Laid out as nlohmann lays doubles out: a fraction always shown ("3.0"),
// plain notation for decimal exponents from -4 to 15, else "1.5e+16".
void appendDouble(Sink& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";  // JSON has no NaN or infinity
    return;
  }
  if (d == 0) {
    out += std::signbit(d) ? "-0.0" : "0.0";
    return;
  }
  if (d < 0) out += '-';
  char digits[24];
  int k = 0, exp10 = 0;
  shortestDigits(std::fabs(d), digits, k, exp10);
  const int n = exp10 + 1;  // position of the decimal point within the digits
  if (k <= n && n <= 15) {
    out.append(digits, static_cast<std::size_t>(k));
    out.append(static_cast<std::size_t>(n - k), '0');
    out += ".0";
  } else if (0 < n && n <= 15) {
    out.append(digits, static_cast<std::size_t>(n));
    out += '.';
    out.append(digits + n, static_cast<std::size_t>(k - n));
  } else if (-4 < n && n <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-n), '0');
    out.append(digits, static_cast<std::size_t>(k));
  } else {
    out += digits[0];
    if (k > 1) {
      out += '.';
      out.append(digits + 1, static_cast<std::size_t>(k - 1));
    }
    const int x = n - 1;
    out += x < 0 ? "e-" : "e+";
    const int a = x < 0 ? -x : x;
    appendDigits(out, a, a < 100 ? 2 : 3);
  }
}

// What a text's bytes ask of the writer: an escape, or a check of UTF-8.
constexpr unsigned char kEscape = 1, kNotAscii = 2;
constexpr auto kAttention = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[c] = kEscape;
  t['"'] = t['\\'] = kEscape;
  for (int c = 0x80; c < 0x100; ++c) t[c] = kNotAscii;
  return t;
}();

// Whether a text has a byte to escape or one outside ASCII, eight bytes at
// a time: a byte below 0x20, a quote or a backslash, or a high bit.
bool needsAttention(std::string_view text) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  const auto hasZero = [&](std::uint64_t w) { return (w - ones) & ~w & highs; };
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    if ((w & highs) | ((w - 0x20 * ones) & ~w & highs) | hasZero(w ^ ('"' * ones)) | hasZero(w ^ ('\\' * ones)))
      return true;
  }
  unsigned char seen = 0;
  for (; i < text.size(); ++i) seen |= kAttention[static_cast<unsigned char>(text[i])];
  return seen != 0;
}

// Escapes what JSON requires, as nlohmann does without ensure_ascii.
void appendEscaped(Sink& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 15];
    }
  }
  out.append(text.data() + plain, text.size() - plain);
}

void writeString(Sink& out, std::string_view text);
void writeValue(Sink& out, const Variant& v);
void writePacket(Sink& out, const DataPacket& p);

// Members in key order (as a std::map orders them), each only when it
// differs from its default.
void appendFieldDef(Sink& out, const FieldDef& f) {
  out += '{';
  if (f.hidden) out += "\"hidden\":true,";
  if (f.key) out += "\"key\":true,";
  out += "\"name\":";
  writeString(out, f.name);
  if (!f.origin.empty()) {
    out += ",\"origin\":";
    writeString(out, f.origin);
  }
  if (f.required) out += ",\"required\":true";
  if (f.size) {
    out += ",\"size\":";
    appendInt(out, f.size);
  }
  out += ",\"type\":";
  writeString(out, fieldTypeName(f.type));
  out += '}';
}

// A row's dates are bare ISO texts: the field says what they are.
void appendRow(Sink& out, const Row& r) {
  out += '[';
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (i) out += ',';
    if (r[i].kind() == Variant::Kind::DateTime)
      appendIso(out, r[i].asDateTime());
    else
      writeValue(out, r[i]);
  }
  out += ']';
}

void writeString(Sink& out, std::string_view text) {
  // Most codes and names are plain ASCII with nothing to escape, and go out
  // as they stand.
  if (!needsAttention(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  unsigned char seen = 0;
  for (const char c : text) seen |= kAttention[static_cast<unsigned char>(c)];
  if ((seen & kNotAscii) && !simdjson::validate_utf8(text.data(), text.size())) {
    // Rare: the library's own replacement, byte for byte.
    out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out += '"';
  appendEscaped(out, text);
  out += '"';
}

void writeValue(Sink& out, const Variant& v) {
  switch (v.kind()) {
    case Variant::Kind::Null:
      out += "null";
      return;
    case Variant::Kind::Bool:
      out += v.asBool() ? "true" : "false";
      return;
    case Variant::Kind::Int:
      appendInt(out, v.asInt());
      return;
    case Variant::Kind::Float:
      appendDouble(out, v.asFloat());
      return;
    case Variant::Kind::Text:
      writeString(out, v.asText());
      return;
    case Variant::Kind::DateTime:
      out += "{\"$dt\":";
      appendIso(out, v.asDateTime());
      out += '}';
      return;
    case Variant::Kind::Array: {
      out += '[';
      bool first = true;
      for (const Variant& e : v.asArray()) {
        if (!first) out += ',';
        first = false;
        writeValue(out, e);
      }
      out += ']';
      return;
    }
    case Variant::Kind::Packet:
      if (v.asPacket())
        writePacket(out, *v.asPacket());
      else
        out += "null";
      return;
  }
}

void writePacket(Sink& out, const DataPacket& p) {
  // Room for short cells, so that a large packet grows the text a few
  // times rather than many.
  out.reserve(16 * (p.rowCount() + 1) * (p.fields.size() + 1));
  out += '{';
  if (p.isDelta) {
    out += "\"delta\":[";
    for (std::size_t i = 0; i < p.changes.size(); ++i) {
      const Change& c = p.changes[i];
      if (i) out += ',';
      out += '{';
      if (c.kind != ChangeKind::Deleted) {
        out += "\"current\":";
        appendRow(out, c.current);
        out += ',';
      }
      out += "\"kind\":";
      writeString(out, changeKindName(c.kind));
      if (c.kind != ChangeKind::Inserted) {
        out += ",\"original\":";
        appendRow(out, c.original);
      }
      out += '}';
    }
    out += "],";
  }
  out += "\"fields\":[";
  for (std::size_t i = 0; i < p.fields.size(); ++i) {
    if (i) out += ',';
    appendFieldDef(out, p.fields[i]);
  }
  out += ']';
  if (!p.isDelta) {
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < p.rows.size(); ++i) {
      if (i) out += ',';
      appendRow(out, p.rows[i]);
    }
    out += ']';
  }
  out += '}';
}

}  // namespace

void appendJson(std::string& out, const Variant& v) {
  Sink sink(out);
  writeValue(sink, v);
}

void appendJson(std::string& out, const DataPacket& p) {
  Sink sink(out);
  writePacket(sink, p);
}

void appendJsonString(std::string& out, std::string_view text) {
  Sink sink(out);
  writeString(sink, text);
}

}  // namespace pp

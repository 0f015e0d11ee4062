#include "core/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace pp {
namespace {

void appendDigits(std::string& out, int value, int width) {
  char buf[8];
  for (int i = width - 1; i >= 0; --i) {
    buf[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(buf, static_cast<std::size_t>(width));
}

void appendIso(std::string& out, DateTime d) {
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

void appendInt(std::string& out, std::int64_t n) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, r.ptr);
}

// The shortest digits that read back as the same double, laid out as
// nlohmann lays them out: a fraction always shown ("3.0"), plain notation
// for decimal exponents from -4 to 15, else "1.5e+16".
void appendDouble(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";  // JSON has no NaN or infinity
    return;
  }
  if (d == 0) {
    out += std::signbit(d) ? "-0.0" : "0.0";
    return;
  }
  char sci[40];
  const auto r = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific);
  const char* p = sci;
  if (*p == '-') {
    out += '-';
    ++p;
  }
  const char* e = std::find(p, static_cast<const char*>(r.ptr), 'e');
  char digits[24];
  int k = 0;
  for (const char* q = p; q < e; ++q)
    if (*q != '.') digits[k++] = *q;
  int exp10 = 0;
  std::from_chars(e + 1 + (e[1] == '+'), r.ptr, exp10);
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

// Escapes what JSON requires, as nlohmann does without ensure_ascii.
void appendEscaped(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 15];
    }
  }
  out.append(text.data() + plain, text.size() - plain);
}

// Members in key order (as a std::map orders them), each only when it
// differs from its default.
void appendFieldDef(std::string& out, const FieldDef& f) {
  out += '{';
  if (f.hidden) out += "\"hidden\":true,";
  if (f.key) out += "\"key\":true,";
  out += "\"name\":";
  appendJsonString(out, f.name);
  if (!f.origin.empty()) {
    out += ",\"origin\":";
    appendJsonString(out, f.origin);
  }
  if (f.required) out += ",\"required\":true";
  if (f.size) {
    out += ",\"size\":";
    appendInt(out, f.size);
  }
  out += ",\"type\":";
  appendJsonString(out, fieldTypeName(f.type));
  out += '}';
}

// A row's dates are bare ISO texts: the field says what they are.
void appendRow(std::string& out, const Row& r) {
  out += '[';
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (i) out += ',';
    if (r[i].kind() == Variant::Kind::DateTime) appendIso(out, r[i].asDateTime());
    else appendJson(out, r[i]);
  }
  out += ']';
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  // Plain ASCII (most codes and names) is valid as it stands; a short text
  // costs more to hand to the validator than to look at.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && !simdjson::validate_utf8(text.data(), text.size())) {
    // Rare: the library's own replacement, byte for byte.
    out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out += '"';
  appendEscaped(out, text);
  out += '"';
}

void appendJson(std::string& out, const Variant& v) {
  switch (v.kind()) {
    case Variant::Kind::Null: out += "null"; return;
    case Variant::Kind::Bool: out += v.asBool() ? "true" : "false"; return;
    case Variant::Kind::Int: appendInt(out, v.asInt()); return;
    case Variant::Kind::Float: appendDouble(out, v.asFloat()); return;
    case Variant::Kind::Text: appendJsonString(out, v.asText()); return;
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
        appendJson(out, e);
      }
      out += ']';
      return;
    }
    case Variant::Kind::Packet:
      if (v.asPacket()) appendJson(out, *v.asPacket());
      else out += "null";
      return;
  }
}

void appendJson(std::string& out, const DataPacket& p) {
  // Room for short cells, so that a large packet grows the text a few
  // times rather than many.
  out.reserve(out.size() + 16 * (p.rowCount() + 1) * (p.fields.size() + 1));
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
      appendJsonString(out, changeKindName(c.kind));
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

}  // namespace pp

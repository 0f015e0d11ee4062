/*
 * Converts values and data packets to JSON and back. The decoding rules are templates over a small
 * node type, so that an nlohmann document and a simdjson one go through the same checks, and
 * refused input ends in a DecodeError. JsonDocument keeps one parsed text and answers questions by
 * path. For large packets, readPacketRowsOnDemand takes the rows straight from the text and
 * answers nullopt for whatever it does not handle; withoutRows and putRowsBack then let the rest
 * be decoded as usual and joined with those rows. Parsers and buffers are reused through
 * thread-local spares.
 */
#include "core/json_codec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include <simdjson.h>

#include "core/json_writer.h"

namespace pp {
namespace {

using nlohmann::json;

// ---- reading: one decoder over two document models -------------------------
//
// The decoder below is written once against a small node interface; NlNode
// reads an nlohmann::json document, SjNode a simdjson one.

struct NlNode {
  // Borrowed: the document must outlive the node and the string views taken from it.
  const json* j;

  bool isNull() const { return j->is_null(); }
  bool isBool() const { return j->is_boolean(); }
  bool getBool() const { return j->get<bool>(); }
  // An unsigned value above the int64 maximum is not an integer here, so that readVariant takes it
  // as a double, just as it does with simdjson's UINT64.
  bool isInt() const {
    return j->is_number_integer() &&
           (!j->is_number_unsigned() ||
            j->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  }
  std::int64_t getInt() const { return j->get<std::int64_t>(); }
  bool isNumber() const { return j->is_number(); }
  double getDouble() const { return j->get<double>(); }
  bool isString() const { return j->is_string(); }
  std::string_view getString() const { return j->get_ref<const std::string&>(); }
  bool isArray() const { return j->is_array(); }
  std::size_t size() const { return j->size(); }
  template <class F>
  void forEach(F&& f) const {
    for (const json& e : *j) f(NlNode{&e});
  }
  bool isObject() const { return j->is_object(); }
  std::optional<NlNode> find(const char* key) const {
    const auto it = j->find(key);
    if (it == j->end()) return std::nullopt;
    return NlNode{&*it};
  }
};

// A light handle into the parser's buffers, cheap to copy; it is valid until that parser is
// destroyed or parses again.
struct SjNode {
  simdjson::dom::element e;

  simdjson::dom::element_type type() const { return e.type(); }
  bool isNull() const { return type() == simdjson::dom::element_type::NULL_VALUE; }
  bool isBool() const { return type() == simdjson::dom::element_type::BOOL; }
  // value_unsafe skips the error check, so the type must be tested before this getter and the
  // others like it.
  bool getBool() const { return e.get_bool().value_unsafe(); }
  bool isInt() const { return type() == simdjson::dom::element_type::INT64; }
  std::int64_t getInt() const { return e.get_int64().value_unsafe(); }
  bool isNumber() const {
    const auto t = type();
    return t == simdjson::dom::element_type::INT64 || t == simdjson::dom::element_type::UINT64 ||
           t == simdjson::dom::element_type::DOUBLE;
  }
  // Integers are widened, so a Float field written 3 reads as 3.0; beyond 2^53 the nearest double
  // is taken.
  double getDouble() const {
    switch (type()) {
      case simdjson::dom::element_type::INT64:
        return static_cast<double>(e.get_int64().value_unsafe());
      case simdjson::dom::element_type::UINT64:
        return static_cast<double>(e.get_uint64().value_unsafe());
      default:
        return e.get_double().value_unsafe();
    }
  }
  bool isString() const { return type() == simdjson::dom::element_type::STRING; }
  std::string_view getString() const { return e.get_string().value_unsafe(); }
  bool isArray() const { return type() == simdjson::dom::element_type::ARRAY; }
  simdjson::dom::array array() const {
    simdjson::dom::array a;
    if (e.get(a) != simdjson::SUCCESS) return {};  // callers test isArray() first
    return a;
  }
  // simdjson's count stops at 16777215, so for a longer list it is a lower bound, enough for
  // reserving room.
  std::size_t size() const { return array().size(); }
  template <class F>
  void forEach(F&& f) const {
    for (simdjson::dom::element x : array()) f(SjNode{x});
  }
  bool isObject() const { return type() == simdjson::dom::element_type::OBJECT; }
  std::optional<SjNode> find(const char* key) const {
    simdjson::dom::object o;
    simdjson::dom::element x;
    // Something other than an object answers nullopt, like a missing key. When a name is repeated,
    // the first member counts.
    if (e.get(o) != simdjson::SUCCESS || o.at_key(key).get(x) != simdjson::SUCCESS) return std::nullopt;
    return SjNode{x};
  }
};

// Being noreturn, it lets functions with a result end in a call to it without a return.
[[noreturn]] void fail(const std::string& what) { throw DecodeError("JSON inválido: " + what); }

// The limit itself is allowed: with maxDepth 10, depth 10 passes and 11 fails.
void checkDepth(int depth, const JsonLimits& limits) {
  if (depth > limits.maxDepth) fail("aninhamento acima de " + std::to_string(limits.maxDepth) + " níveis");
}

std::string rowPlace(std::size_t row, const FieldDef& f) {
  return "linha " + std::to_string(row + 1) + ", campo " + f.name;
}

// Null is taken for a field of any type, a required one included. A value that does not fit leaves
// the switch and ends in the one message that names the row and the field.
template <class N>
Variant readCell(const N& n, const FieldDef& f, std::size_t row) {
  if (n.isNull()) return Variant();
  switch (f.type) {
    case FieldType::Text:
    case FieldType::FixedText:
      if (n.isString()) return Variant(n.getString());
      break;
    case FieldType::Integer:
      if (n.isInt()) return Variant(n.getInt());
      if (n.isNumber()) {
        const double d = n.getDouble();
        // Takes 2.0 or 1e3 as integers and refuses 2.5. The bound lies below 2^63 (about
        // 9.223e18), so the cast cannot overflow.
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return Variant(static_cast<std::int64_t>(d));
      }
      break;
    case FieldType::Float:
      if (n.isNumber()) return Variant(n.getDouble());
      break;
    case FieldType::DateTime:
      if (n.isString()) {
        DateTime dt;
        if (DateTime::parseIso(n.getString(), dt)) return Variant(dt);
      }
      break;
    case FieldType::Boolean:
      if (n.isBool()) return Variant(n.getBool());
      break;
  }
  fail(rowPlace(row, f) + ": valor não é do tipo " + fieldTypeName(f.type));
}

// `row` counts from zero and the messages add one. `what` names the list in them, because the rows
// of a delta are read here too.
template <class N>
Row readRow(const N& n, const std::vector<FieldDef>& fields, std::size_t row, const char* what) {
  if (!n.isArray()) fail("linha " + std::to_string(row + 1) + ": " + what + " não é uma lista");
  // The lengths must agree before the cells are read: fields[col] below is not checked again.
  if (n.size() != fields.size())
    fail("linha " + std::to_string(row + 1) + ": " + what + " tem " + std::to_string(n.size()) +
         " valores, esperados " + std::to_string(fields.size()));
  Row r;
  r.reserve(fields.size());
  std::size_t col = 0;
  n.forEach([&](const N& cell) {
    r.push_back(readCell(cell, fields[col], row));
    ++col;
  });
  return r;
}

// A missing key and a null both give an empty text; a value of another type is a mistake. Callers
// that need the text test for emptiness themselves, as readFieldDef does with the name.
template <class N>
std::string readText(const N& obj, const char* key, const std::string& where) {
  const auto v = obj.find(key);
  if (!v || v->isNull()) return {};
  if (!v->isString()) fail(where + ": \"" + key + "\" não é texto");
  return std::string(v->getString());
}

// Missing and null both mean false, which is why fieldDefToJson can leave out the flags that are
// not set.
template <class N>
bool readFlag(const N& obj, const char* key, const std::string& where) {
  const auto v = obj.find(key);
  if (!v || v->isNull()) return false;
  if (!v->isBool()) fail(where + ": \"" + key + "\" não é booleano");
  return v->getBool();
}

template <class N>
FieldDef readFieldDef(const N& n, std::size_t index) {
  const std::string where = "campo " + std::to_string(index + 1);
  if (!n.isObject()) fail(where + " não é um objeto");
  FieldDef f;
  f.name = readText(n, "name", where);
  if (f.name.empty()) fail(where + " sem nome");
  const std::string type = readText(n, "type", where);
  if (!parseFieldType(type, f.type)) fail("campo " + f.name + ": tipo desconhecido \"" + type + "\"");
  if (const auto size = n.find("size"); size && !size->isNull()) {
    // isInt comes first because getInt does not check the type on a simdjson node. The upper bound
    // also keeps the cast to int exact.
    if (!size->isInt() || size->getInt() < 0 || size->getInt() > 1'000'000)
      fail("campo " + f.name + ": tamanho inválido");
    f.size = static_cast<int>(size->getInt());
  }
  f.required = readFlag(n, "required", where);
  f.hidden = readFlag(n, "hidden", where);
  f.key = readFlag(n, "key", where);
  f.origin = readText(n, "origin", where);
  return f;
}

// Reads one entry of a delta. Its value lists are full rows, read with the packet's fields, so
// they must be as long as the field list.
template <class N>
Change readChange(const N& n, const std::vector<FieldDef>& fields, std::size_t index) {
  const std::string where = "alteração " + std::to_string(index + 1);
  if (!n.isObject()) fail(where + " não é um objeto");
  Change c;
  const std::string kind = readText(n, "kind", where);
  if (kind == changeKindName(ChangeKind::Inserted))
    c.kind = ChangeKind::Inserted;
  else if (kind == changeKindName(ChangeKind::Modified))
    c.kind = ChangeKind::Modified;
  else if (kind == changeKindName(ChangeKind::Deleted))
    c.kind = ChangeKind::Deleted;
  else
    fail(where + ": tipo de alteração desconhecido \"" + kind + "\"");
  const auto original = n.find("original");
  const auto current = n.find("current");
  // An insertion has no original, a deletion no current, and a modification needs both. A null
  // counts as present here, so "original": null in an insertion is refused too.
  if ((c.kind != ChangeKind::Inserted) != bool(original)) fail(where + ": valores originais ausentes ou indevidos");
  if ((c.kind != ChangeKind::Deleted) != bool(current)) fail(where + ": valores novos ausentes ou indevidos");
  if (original) c.original = readRow(*original, fields, index, "original");
  if (current) c.current = readRow(*current, fields, index, "current");
  return c;
}

template <class N>
std::vector<FieldDef> readFields(const N& fields) {
  if (fields.size() > kMaxPacketFields)
    fail("pacote de dados com mais de " + std::to_string(kMaxPacketFields) + " campos");
  // A packet made just for its fieldIndex, which finds repeated names while the list grows.
  DataPacket p;
  p.fields.reserve(fields.size());
  fields.forEach([&](const N& f) {
    p.fields.push_back(readFieldDef(f, p.fields.size()));
    // The field just added must be found at the last position; an earlier one means that its name
    // was already taken.
    if (p.fieldIndex(p.fields.back().name) != static_cast<int>(p.fields.size() - 1))
      fail("campo " + p.fields.back().name + " repetido");
  });
  // A member is not moved out by a plain return, so without std::move the list would be copied.
  return std::move(p.fields);
}

template <class N>
DataPacket readPacket(const N& n, int depth, const JsonLimits& limits) {
  // The two levels are counted even when the packet is empty: one at depth 3 needs a limit of at
  // least 5.
  checkDepth(depth + 2, limits);  // the packet's own lists of lists
  if (!n.isObject()) fail("pacote de dados não é um objeto");
  const auto fields = n.find("fields");
  if (!fields || !fields->isArray()) fail("pacote de dados sem lista \"fields\"");
  DataPacket p;
  // The fields are decoded before the rows, wherever they stand in the object, because cells carry
  // no type of their own and are read by position.
  p.fields = readFields(*fields);
  const auto rows = n.find("rows");
  const auto delta = n.find("delta");
  if (rows && delta) fail("pacote de dados com \"rows\" e \"delta\" ao mesmo tempo");
  // With neither "rows" nor "delta" the packet is valid: it has fields, no rows, and is not a
  // delta.
  if (delta) {
    if (!delta->isArray()) fail("\"delta\" não é uma lista");
    p.isDelta = true;
    p.changes.reserve(delta->size());
    delta->forEach([&](const N& c) { p.changes.push_back(readChange(c, p.fields, p.changes.size())); });
  } else if (rows) {
    if (!rows->isArray()) fail("\"rows\" não é uma lista");
    p.rows.reserve(rows->size());
    rows->forEach([&](const N& r) { p.rows.push_back(readRow(r, p.fields, p.rows.size(), "a linha")); });
  }
  return p;
}

// The order of the tests decides the kind: integers within int64 stay integers, other numbers
// become doubles. A plain string stays text even when it looks like a date, since only an object
// with "$dt" makes a date here.
template <class N>
Variant readVariant(const N& n, int depth, const JsonLimits& limits) {
  if (n.isNull()) return Variant();
  if (n.isBool()) return Variant(n.getBool());
  if (n.isInt()) return Variant(n.getInt());
  if (n.isNumber()) return Variant(n.getDouble());
  if (n.isString()) return Variant(n.getString());
  // Scalars have returned by now, so a scalar inside the deepest allowed list costs no level of
  // its own.
  checkDepth(depth + 1, limits);
  if (n.isArray()) {
    VariantArray a;
    a.reserve(n.size());
    n.forEach([&](const N& e) { a.push_back(readVariant(e, depth + 1, limits)); });
    return Variant(std::move(a));
  }
  if (const auto dt = n.find("$dt")) {
    DateTime d;
    if (!dt->isString() || !DateTime::parseIso(dt->getString(), d)) fail("data e hora inválida");
    return Variant(d);
  }
  // The depth is passed on unchanged because readPacket adds the packet's levels itself.
  if (n.find("fields")) return Variant(std::make_shared<DataPacket>(readPacket(n, depth, limits)));
  fail("objeto que não é data nem pacote de dados");
}

void checkSize(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    fail("entrada de " + std::to_string(text.size()) + " bytes, acima do limite de " + std::to_string(limits.maxBytes));
}

// Nesting of untrusted text, checked before a recursive-descent parser sees it.
void checkTextLimits(std::string_view text, const JsonLimits& limits) {
  checkSize(text, limits);
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Brackets inside a string do not nest. The character after a backslash is skipped, so that an
    // escaped quote does not end the string.
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      checkDepth(++depth, limits);
    } else if (c == ']' || c == '}') {
      // Whether brackets pair up is left to the parser; the count may even go below zero here.
      --depth;
    }
  }
}

// simdjson parse of untrusted text; the parser lives as long as the element.
simdjson::dom::element parseFast(simdjson::dom::parser& parser, const simdjson::padded_string& text,
                                 const JsonLimits& limits) {
  // A parser used before keeps its buffers when the text fits them.
  const std::size_t capacity = std::max(text.size(), parser.capacity());
  // The extra level agrees with checkDepth, where a depth equal to maxDepth still passes. This
  // bound takes the place of the scan in checkTextLimits for texts that simdjson reads.
  if (parser.allocate(capacity, static_cast<std::size_t>(limits.maxDepth) + 1) != simdjson::SUCCESS)
    fail("memória insuficiente para a entrada");
  simdjson::dom::element root;
  // The element returned points into the parser, so a second parse with the same parser
  // invalidates it.
  const auto err = parser.parse(text).get(root);
  if (err == simdjson::DEPTH_ERROR) fail("aninhamento acima de " + std::to_string(limits.maxDepth) + " níveis");
  if (err != simdjson::SUCCESS) fail(simdjson::error_message(err));
  return root;
}

// ---- writing ----------------------------------------------------------------

json cellToJson(const Variant& v) {
  // A packet's field list already says that the cell is a date, so the bare ISO text is enough;
  // elsewhere variantToJson wraps it in "$dt" to tell it from text.
  if (v.kind() == Variant::Kind::DateTime) return v.asDateTime().toIso();
  return variantToJson(v);
}

json rowToJson(const Row& r) {
  json a = json::array();
  for (const Variant& v : r) a.push_back(cellToJson(v));
  return a;
}

// Writes just what differs from the plain case: size zero, unset flags and an empty origin are
// left out, and readFieldDef accepts their absence.
json fieldDefToJson(const FieldDef& f) {
  json o = {{"name", f.name}, {"type", fieldTypeName(f.type)}};
  if (f.size) o["size"] = f.size;
  if (f.required) o["required"] = true;
  if (f.hidden) o["hidden"] = true;
  if (f.key) o["key"] = true;
  if (!f.origin.empty()) o["origin"] = f.origin;
  return o;
}

}  // namespace

json variantToJson(const Variant& v) {
  switch (v.kind()) {
    case Variant::Kind::Null:
      return nullptr;
    case Variant::Kind::Bool:
      return v.asBool();
    case Variant::Kind::Int:
      return v.asInt();
    case Variant::Kind::Float: {
      const double d = v.asFloat();
      return std::isfinite(d) ? json(d) : json(nullptr);  // JSON has no NaN or infinity
    }
    case Variant::Kind::Text:
      return v.asText();
    case Variant::Kind::DateTime:
      return json{{"$dt", v.asDateTime().toIso()}};
    case Variant::Kind::Array: {
      json a = json::array();
      for (const Variant& e : v.asArray()) a.push_back(variantToJson(e));
      return a;
    }
    case Variant::Kind::Packet:
      // A packet value that holds no packet is written as null, and so reads back as a null.
      return v.asPacket() ? packetToJson(*v.asPacket()) : json(nullptr);
  }
  return nullptr;
}

// The counterpart of readPacket: it writes either "delta" or "rows", never both, and writes the
// list even when it is empty.
json packetToJson(const DataPacket& p) {
  json fields = json::array();
  for (const FieldDef& f : p.fields) fields.push_back(fieldDefToJson(f));
  json o = {{"fields", std::move(fields)}};
  if (p.isDelta) {
    json delta = json::array();
    for (const Change& c : p.changes) {
      json e = {{"kind", changeKindName(c.kind)}};
      // The same rule that readChange enforces: original for all but insertions, current for all
      // but deletions.
      if (c.kind != ChangeKind::Inserted) e["original"] = rowToJson(c.original);
      if (c.kind != ChangeKind::Deleted) e["current"] = rowToJson(c.current);
      delta.push_back(std::move(e));
    }
    o["delta"] = std::move(delta);
  } else {
    json rows = json::array();
    for (const Row& r : p.rows) rows.push_back(rowToJson(r));
    o["rows"] = std::move(rows);
  }
  return o;
}

Variant variantFromJson(const json& j, const JsonLimits& limits) { return readVariant(NlNode{&j}, 0, limits); }

DataPacket packetFromJson(const json& j, const JsonLimits& limits) { return readPacket(NlNode{&j}, 0, limits); }

// Checks size and nesting only; text that passes may still have syntax errors.
void checkJsonLimits(std::string_view text, const JsonLimits& limits) { checkTextLimits(text, limits); }

// The text is parsed already, so maxBytes is not tested here; the nesting is, counted from this
// element as depth 0.
Variant variantFromFastJson(const simdjson::dom::element& e, const JsonLimits& limits) {
  return readVariant(SjNode{e}, 0, limits);
}

json parseJson(std::string_view text, const JsonLimits& limits) {
  // Must come before the parse, which takes no depth limit from us.
  checkTextLimits(text, limits);
  try {
    // parse_error is caught before its base class, since handlers are tried in order. The second
    // handler gets what the library throws for a number no double can hold, such as 1e999.
    return json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // Our own wording: the library's quotes the offending bytes, which need
    // not be text at all.
    fail("erro de sintaxe no byte " + std::to_string(e.byte));
  } catch (const json::exception&) {
    fail("número fora dos limites");
  }
}

// Goes through appendJson straight into the string, without building an nlohmann document first.
std::string encodeVariant(const Variant& v) {
  std::string out;
  appendJson(out, v);
  return out;
}

std::string encodePacket(const DataPacket& p) {
  std::string out;
  appendJson(out, p);
  return out;
}

Variant decodeVariant(std::string_view text, const JsonLimits& limits) {
  // Tested before the padded copy is made, so that an oversized text is not copied.
  checkSize(text, limits);
  const simdjson::padded_string padded(text.data(), text.size());
  simdjson::dom::parser parser;
  return readVariant(SjNode{parseFast(parser, padded, limits)}, 0, limits);
}

DataPacket decodePacket(std::string_view text, const JsonLimits& limits) {
  checkSize(text, limits);
  const simdjson::padded_string padded(text.data(), text.size());
  simdjson::dom::parser parser;
  return readPacket(SjNode{parseFast(parser, padded, limits)}, 0, limits);
}

// A parser keeps its buffers between documents; each thread keeps one, so
// that a client reading many small answers does not allocate them anew.
thread_local std::unique_ptr<simdjson::dom::parser> spareParser;

// Holds together what the root element depends on: its strings and structure live in the parser,
// which must therefore stay with it until the document goes.
struct JsonDocument::Impl {
  simdjson::padded_string text;
  std::unique_ptr<simdjson::dom::parser> parser;
  simdjson::dom::element root;
  JsonLimits limits;

  // Taking the spare leaves the thread without one, so a second document open at the same time
  // makes its own parser.
  Impl() : parser(spareParser ? std::move(spareParser) : std::make_unique<simdjson::dom::parser>()) {}
  // Buffers grown for a large answer are not kept.
  ~Impl() {
    // The limit is a capacity of 1 MiB. The parser goes to the thread that destroys the document
    // and replaces any spare already there.
    if (parser && parser->capacity() <= (std::size_t{1} << 20)) spareParser = std::move(parser);
  }

  // Walks the keys from the root, then `last` when it is not empty. An empty path answers the root
  // itself; a missing key or a step into something that is not an object answers nullopt.
  std::optional<simdjson::dom::element> at(Path path, const std::string& last = {}) const {
    simdjson::dom::element e = root;
    const auto step = [&e](std::string_view key) {
      simdjson::dom::object o;
      return e.get(o) == simdjson::SUCCESS && o.at_key(key).get(e) == simdjson::SUCCESS;
    };
    for (const char* key : path)
      if (!step(key)) return std::nullopt;
    if (!last.empty() && !step(last)) return std::nullopt;
    return e;
  }
};

JsonDocument::JsonDocument(std::string_view text, const JsonLimits& limits) : impl_(std::make_unique<Impl>()) {
  checkSize(text, limits);
  impl_->text = simdjson::padded_string(text.data(), text.size());
  impl_->limits = limits;
  // The text and the limits are stored first because root must refer to a parse that this object
  // owns. When a step here throws, impl_ is destroyed and its parser can still become the spare.
  impl_->root = parseFast(*impl_->parser, impl_->text, limits);
}

// Defined here because unique_ptr needs the complete Impl to destroy it.
JsonDocument::~JsonDocument() = default;

// Tells a missing value from one that is present and null, which integer() and text() do not: both
// answer nullopt for the two cases.
JsonDocument::Kind JsonDocument::kind(Path path) const {
  const auto e = impl_->at(path);
  if (!e) return Kind::Missing;
  switch (e->type()) {
    case simdjson::dom::element_type::NULL_VALUE:
      return Kind::Null;
    case simdjson::dom::element_type::BOOL:
      return Kind::Bool;
    case simdjson::dom::element_type::STRING:
      return Kind::String;
    case simdjson::dom::element_type::ARRAY:
      return Kind::Array;
    case simdjson::dom::element_type::OBJECT:
      return Kind::Object;
    default:
      return Kind::Number;
  }
}

// Stricter than an Integer cell: 3.0 is a double in the document and answers nullopt, as does an
// integer beyond int64.
std::optional<std::int64_t> JsonDocument::integer(Path path) const {
  const auto e = impl_->at(path);
  std::int64_t n = 0;
  if (!e || e->type() != simdjson::dom::element_type::INT64 || e->get_int64().get(n) != simdjson::SUCCESS)
    return std::nullopt;
  return n;
}

// Nothing is converted: a number answers nullopt, while an empty string is returned as an empty
// text.
std::optional<std::string> JsonDocument::text(Path path) const {
  const auto e = impl_->at(path);
  std::string_view v;
  if (!e || e->get_string().get(v) != simdjson::SUCCESS) return std::nullopt;
  return std::string(v);
}

// The names come in the order of the text, repeated ones included. An empty result may mean an
// empty object, a missing one, or a value of another type.
std::vector<std::string> JsonDocument::keys(Path path) const {
  std::vector<std::string> out;
  const auto e = impl_->at(path);
  simdjson::dom::object o;
  if (!e || e->get(o) != simdjson::SUCCESS) return out;
  for (const auto member : o) out.emplace_back(member.key);
  return out;
}

Variant JsonDocument::value(Path path, const std::string& last) const {
  const auto e = impl_->at(path, last);
  if (!e) fail("falta o valor");
  // Depth starts at the number of keys walked, so the limit counts from the root of the document:
  // two keys in `path` and a `last` start at 3.
  return readVariant(SjNode{*e}, static_cast<int>(path.size() + (last.empty() ? 0 : 1)), impl_->limits);
}

// ---- the rows of a large packet, in one pass -----------------------------------

namespace {

namespace od = simdjson::ondemand;

Variant::Kind cellKind(FieldType t) {
  switch (t) {
    case FieldType::Integer:
      return Variant::Kind::Int;
    case FieldType::Float:
      return Variant::Kind::Float;
    case FieldType::DateTime:
      return Variant::Kind::DateTime;
    case FieldType::Boolean:
      return Variant::Kind::Bool;
    default:
      return Variant::Kind::Text;
  }
}

// A cell's value of its field's type; a getter that fails has read nothing,
// so that the cell may still be a null.
enum class CellRead { Added, NotOfTheType, Refused };

// NotOfTheType lets the caller still try the cell as a null; Refused means that a value was read
// but cannot be taken, so there is nothing left to try.
CellRead readValueOnDemand(od::value cell, FieldType type, PackedRows& rows) {
  std::string_view text;
  od::number number;
  switch (type) {
    case FieldType::Text:
    case FieldType::FixedText:
      if (cell.get_string().get(text) != simdjson::SUCCESS) return CellRead::NotOfTheType;
      return rows.addText(text) ? CellRead::Added : CellRead::Refused;
    case FieldType::Integer: {
      std::int64_t i = 0;
      if (cell.get_int64().get(i) == simdjson::SUCCESS) {
        rows.addInt(i);
        return CellRead::Added;
      }
      if (cell.get_number().get(number) != simdjson::SUCCESS) return CellRead::NotOfTheType;
      // A float with no fraction, or an integer beyond int64, as readCell takes them.
      const double d = number.as_double();
      // The same bound as in readCell: 2.0 is added as 2, while 2.5 and 9.3e18 are refused.
      if (std::trunc(d) != d || std::fabs(d) >= 9.2e18) return CellRead::Refused;
      rows.addInt(static_cast<std::int64_t>(d));
      return CellRead::Added;
    }
    case FieldType::Float: {
      // Read as a double straight away; where the document would have read
      // it otherwise (an integer zero written "-0", an integer too large
      // for it) the whole answer goes to the document.
      double d = 0;
      if (cell.get_double().get(d) != simdjson::SUCCESS) return CellRead::NotOfTheType;
      if ((d == 0 && std::signbit(d)) || std::fabs(d) >= 9.2e18) return CellRead::Refused;
      rows.addFloat(d);
      return CellRead::Added;
    }
    case FieldType::DateTime: {
      DateTime dt;
      if (cell.get_string().get(text) != simdjson::SUCCESS) return CellRead::NotOfTheType;
      if (!DateTime::parseIso(text, dt)) return CellRead::Refused;
      rows.addDateTime(dt);
      return CellRead::Added;
    }
    case FieldType::Boolean: {
      bool b = false;
      if (cell.get_bool().get(b) != simdjson::SUCCESS) return CellRead::NotOfTheType;
      rows.addBool(b);
      return CellRead::Added;
    }
  }
  return CellRead::Refused;
}

// A cell read as readCell reads it, or false for anything readCell refuses.
bool readCellOnDemand(od::value cell, const FieldDef& f, PackedRows& rows) {
  const CellRead read = readValueOnDemand(cell, f.type, rows);
  if (read != CellRead::NotOfTheType) return read == CellRead::Added;
  bool null = false;
  // Reached only when the typed getter failed, so ordinary cells do not pay for a test for null.
  if (cell.is_null().get(null) != simdjson::SUCCESS || !null) return false;
  rows.addNull();
  return true;
}

// Room is made for a cell every eight bytes of the text, about what rows
// of short values take, and for all of the text's bytes as texts (cells
// are never longer than their JSON): the cells are then written once,
// without counting them first.
std::shared_ptr<const PackedRows> readRowsOnDemand(od::value list, const std::vector<FieldDef>& fields,
                                                   std::size_t textBytes) {
  // The on-demand parser moves forward through the text, so rows and cells are each read once, in
  // order. Any trouble answers nullptr and drops the rows gathered so far.
  od::array items;
  if (list.get_array().get(items) != simdjson::SUCCESS) return nullptr;
  std::vector<Variant::Kind> kinds;
  for (const FieldDef& f : fields) kinds.push_back(cellKind(f.type));
  auto rows = std::make_shared<PackedRows>(std::move(kinds));
  rows->reserve(textBytes / 8, textBytes);
  for (auto item : items) {
    od::array cells;
    if (item.get_array().get(cells) != simdjson::SUCCESS) return nullptr;
    std::size_t column = 0;
    for (auto element : cells) {
      od::value cell;
      // The column is compared with the field count before fields[column] is used; a cell too many
      // gives up the whole read.
      if (element.get(cell) != simdjson::SUCCESS || column == fields.size() ||
          !readCellOnDemand(cell, fields[column], *rows))
        return nullptr;
      ++column;
    }
    if (!rows->endRow()) return nullptr;
  }
  return rows;
}

// The field list, from its own text, by the decoder of every packet.
std::optional<std::vector<FieldDef>> readFieldsText(std::string_view text, const JsonLimits& limits) {
  // A bad field list becomes nullopt instead of an exception, so that this route reports no
  // mistakes itself.
  try {
    const simdjson::padded_string padded(text.data(), text.size());
    simdjson::dom::parser parser;
    const SjNode fields{parseFast(parser, padded, limits)};
    if (!fields.isArray()) return std::nullopt;
    return readFields(fields);
  } catch (const DecodeError&) {
    return std::nullopt;
  }
}

// The object at `path`, each key the first member of its name.
bool findObject(od::object& at, JsonDocument::Path path) {
  // `at` is replaced by the object found at each key, and the loop over the old one ends at once.
  // After a failure the iteration has moved on and `at` is no longer of use.
  for (const char* key : path) {
    bool found = false;
    for (auto member : at) {
      std::string_view name;
      if (member.unescaped_key().get(name) != simdjson::SUCCESS) return false;
      if (name != key) continue;
      if (member.value().get_object().get(at) != simdjson::SUCCESS) return false;
      found = true;
      break;
    }
    if (!found) return false;
  }
  return true;
}

// The on-demand parser and the padded copy of the text it reads, kept
// between answers on each thread up to this size of text: a client reading
// one large answer after another then touches no fresh memory for them.
constexpr std::size_t kKeptOnDemandBytes = std::size_t{64} << 20;

struct OnDemandReader {
  od::parser parser;
  std::unique_ptr<char[]> text;
  std::size_t capacity = 0;

  // The text copied with the padding the parser reads past its end.
  simdjson::padded_string_view copy(std::string_view from) {
    const std::size_t need = from.size() + simdjson::SIMDJSON_PADDING;
    // The buffer grows but never shrinks. Its old contents are dropped, so views into the previous
    // text end with the next copy.
    if (need > capacity) {
      text = std::make_unique_for_overwrite<char[]>(need);
      capacity = need;
    }
    std::memcpy(text.get(), from.data(), from.size());
    // The new buffer is not initialized and an old one holds earlier text, so the padding is
    // cleared for each copy.
    std::memset(text.get() + from.size(), 0, simdjson::SIMDJSON_PADDING);
    return simdjson::padded_string_view(text.get(), from.size(), capacity);
  }
};
thread_local std::unique_ptr<OnDemandReader> spareReader;

}  // namespace

// Finds the packet at `path` and reads its fields and rows in one pass. An answer of nullopt is
// not a verdict on the text: it means that the ordinary decoder must read it and name the mistake,
// if there is one.
std::optional<PacketRowsInText> readPacketRowsOnDemand(std::string_view text, JsonDocument::Path path,
                                                       const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) return std::nullopt;
  std::unique_ptr<OnDemandReader> reader = spareReader ? std::move(spareReader) : std::make_unique<OnDemandReader>();
  // Hands the reader back on every way out, early returns included. It is declared after `reader`,
  // so it runs while that pointer still exists; a reader with a larger buffer is freed instead.
  struct Keep {
    std::unique_ptr<OnDemandReader>& reader;
    ~Keep() {
      if (reader->capacity <= kKeptOnDemandBytes + simdjson::SIMDJSON_PADDING) spareReader = std::move(reader);
    }
  } keep{reader};
  const simdjson::padded_string_view padded = reader->copy(text);
  od::document doc;
  od::object at;
  if (reader->parser.iterate(padded).get(doc) != simdjson::SUCCESS || doc.get_object().get(at) != simdjson::SUCCESS ||
      !findObject(at, path))
    return std::nullopt;
  PacketRowsInText out;
  bool haveFields = false;
  for (auto member : at) {
    std::string_view name;
    od::value value;
    if (member.unescaped_key().get(name) != simdjson::SUCCESS || member.value().get(value) != simdjson::SUCCESS)
      return std::nullopt;
    // The first "fields" counts; a later one before the rows is passed over, like any unknown
    // member.
    if (name == "fields" && !haveFields) {
      std::string_view fieldsText;
      od::array list;
      if (value.get_array().get(list) != simdjson::SUCCESS || list.raw_json().get(fieldsText) != simdjson::SUCCESS)
        return std::nullopt;
      // The list is parsed apart from its raw text, so its nesting is counted from the list
      // itself, not from the root.
      auto fields = readFieldsText(fieldsText, limits);
      if (!fields) return std::nullopt;
      out.fields = std::move(*fields);
      haveFields = true;
    } else if (name == "rows" || name == "delta") {
      // The first "rows", after the fields; anything else is the document
      // reader's to judge.
      if (name == "delta" || !haveFields) return std::nullopt;
      // Taken before the rows are read, because reading moves the parser past them.
      const char* start = value.raw_json_token().data();
      out.rows = readRowsOnDemand(value, out.fields, text.size());
      if (!out.rows) return std::nullopt;
      const char* next = nullptr;
      // The parser now stands at the token after the rows. Stepping back over blanks puts `next`
      // just past the closing bracket: in "[[1]] ,", it goes from the comma back to the blank.
      if (doc.current_location().get(next) != simdjson::SUCCESS) return std::nullopt;
      while (next > start && (next[-1] == ' ' || next[-1] == '\t' || next[-1] == '\n' || next[-1] == '\r')) --next;
      if (next <= start || next[-1] != ']') return std::nullopt;
      // Offsets into the padded copy are also offsets into `text`, as the copy starts with the
      // same bytes. They form a half-open range that includes both brackets.
      out.begin = static_cast<std::size_t>(start - padded.data());
      out.end = static_cast<std::size_t>(next - padded.data());
      // What follows the rows has not been examined: a later "delta" or a syntax error stays in
      // the text that withoutRows gives.
      return out;
    }
  }
  return std::nullopt;
}

// `rows` must come from this same text. In {"rows":[[1]]} the range is 8 to 13, and the result is
// {"rows":[]}, 11 bytes, as reserved.
std::string withoutRows(std::string_view text, const PacketRowsInText& rows) {
  std::string out;
  out.reserve(text.size() - (rows.end - rows.begin) + 2);
  out.append(text.substr(0, rows.begin)).append("[]").append(text.substr(rows.end));
  return out;
}

bool putRowsBack(Variant& value, PacketRowsInText&& rows) {
  if (!value.isPacket()) return false;
  // The packet is changed in place, so it must have no other owner. It must also be an empty,
  // non-delta packet with equal fields, because the packed cells were typed by rows.fields. When a
  // test fails, neither argument has been changed.
  const PacketPtr& packet = value.asPacket();
  if (!packet || packet.use_count() != 1 || packet->isDelta || !packet->rows.empty() || packet->fields != rows.fields)
    return false;
  packet->rows = RowList(std::move(rows.rows));
  return true;
}

}  // namespace pp

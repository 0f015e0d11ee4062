/*
 * Builds typed values and reads them back with a check. The factories set the kind together with
 * the one member that belongs to it, and the readers test that kind before they touch the member.
 * A mismatch throws std::invalid_argument without file or line, so whoever calls a reader has to
 * add the position.
 */
#include "forms/resource/resource_value.h"

#include <limits>
#include <stdexcept>

namespace pp::resource {

// The base gets the joined text; the parts are kept too, so a caller can use the line or the bare
// message without splitting it.
ResourceError::ResourceError(const std::string& file, int line, const std::string& message)
    : Error(file + ":" + std::to_string(line) + ": " + message), file_(file), line_(line), message_(message) {}

Value Value::makeInteger(std::int64_t v, int line) {
  Value r;
  r.kind = Kind::Integer;
  r.integer = v;
  r.line = line;
  return r;
}

Value Value::makeFloat(double v, int line) {
  Value r;
  r.kind = Kind::Float;
  r.number = v;
  r.line = line;
  return r;
}

Value Value::makeString(std::string v, int line) {
  Value r;
  r.kind = Kind::String;
  r.text = std::move(v);
  r.line = line;
  return r;
}

Value Value::makeIdentifier(std::string v, int line) {
  Value r;
  r.kind = Kind::Identifier;
  r.text = std::move(v);
  r.line = line;
  return r;
}

const char* Value::kindName(Kind k) {
  switch (k) {
    case Kind::Integer:
      return "inteiro";
    case Kind::Float:
      return "número";
    case Kind::String:
      return "texto";
    case Kind::Identifier:
      return "identificador";
    case Kind::Set:
      return "conjunto";
    case Kind::List:
      return "lista";
    case Kind::Collection:
      return "coleção";
    case Kind::Binary:
      return "dados binários";
  }
  return "?";
}

namespace {
[[noreturn]] void wrongKind(Value::Kind want, Value::Kind got) {
  throw std::invalid_argument(std::string("esperado ") + Value::kindName(want) + ", encontrado " +
                              Value::kindName(got));
}
}  // namespace

std::int64_t Value::asInt() const {
  if (kind != Kind::Integer) wrongKind(Kind::Integer, kind);
  return integer;
}

int Value::asInt32() const {
  const std::int64_t v = asInt();
  // Checked before narrowing: 3000000000 throws instead of wrapping to a negative number where int
  // has 32 bits.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    throw std::invalid_argument("inteiro fora do intervalo: " + std::to_string(v));
  return static_cast<int>(v);
}

double Value::asFloat() const {
  // A whole number is written without a dot, so MaxValue = 10 arrives as Integer. Beyond 2^53 the
  // conversion can round.
  if (kind == Kind::Integer) return static_cast<double>(integer);
  if (kind != Kind::Float) wrongKind(Kind::Float, kind);
  return number;
}

// Refers into this Value, so the result must not outlive it; the other readers that return
// references work the same way.
const std::string& Value::asString() const {
  if (kind != Kind::String) wrongKind(Kind::String, kind);
  return text;
}

const std::string& Value::asIdentifier() const {
  if (kind != Kind::Identifier) wrongKind(Kind::Identifier, kind);
  return text;
}

bool Value::asBool() const {
  // True and False are plain identifiers: the quoted 'True' fails on its kind, and "true" fails on
  // its spelling.
  const std::string& id = asIdentifier();
  if (id == "True") return true;
  if (id == "False") return false;
  throw std::invalid_argument("esperado True ou False, encontrado " + id);
}

const std::vector<std::string>& Value::asSet() const {
  if (kind != Kind::Set) wrongKind(Kind::Set, kind);
  return names;
}

std::vector<std::string> Value::asStrings() const {
  if (kind != Kind::List) wrongKind(Kind::List, kind);
  std::vector<std::string> out;
  out.reserve(list.size());
  // One element that is not a string makes the whole call throw, and the message does not tell
  // which one.
  for (const Value& v : list) out.push_back(v.asString());
  return out;
}

const std::vector<CollectionItem>& Value::asCollection() const {
  if (kind != Kind::Collection) wrongKind(Kind::Collection, kind);
  return items;
}

}  // namespace pp::resource

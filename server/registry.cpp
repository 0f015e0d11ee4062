/*
 * Keeps the callable methods under their lower-case full names, fits a call's arguments to the
 * method's declaration, and holds the process-wide lists of extensions, repair tasks and gauges.
 * addAllMethods fills a registry from the built-in groups and then from the extensions, so
 * extensions must be registered before it runs. Arguments are converted in place, and the handler
 * receives the converted values. The lists have no lock, so registration has to end before other
 * threads read them.
 */
#include "registry.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

#include "param_pla.h"

namespace pp::server {
namespace {

std::string lower(std::string s) {
  // tolower is undefined for negative values, which a plain char holding an accented byte can be;
  // hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Built on first use, so a registration made while other static objects are still being
// initialised finds a list ready. The lists of tasks and gauges below work the same way.
std::vector<Extension>& extensions() {
  static std::vector<Extension> list;
  return list;
}

const char* typeName(ArgType t) {
  switch (t) {
    case ArgType::Text:
      return "texto";
    case ArgType::Integer:
      return "número inteiro";
    case ArgType::Number:
      return "número";
    case ArgType::Date:
      return "data";
    case ArgType::Packet:
      return "pacote de dados";
    case ArgType::Array:
      return "lista";
    case ArgType::Any:
      return "valor";
  }
  return "valor";
}

// Answers whether the value fits the declaration, and may replace it with its converted form on
// the way.
bool normalise(const ArgDecl& decl, Variant& v) {
  using K = Variant::Kind;
  switch (decl.type) {
    case ArgType::Any:
      return true;
    case ArgType::Text:
      if (v.isNull()) v = Variant(std::string());
      return v.isText();
    case ArgType::Integer:
      // asInt throws for a float it cannot turn into an integer, and that becomes a plain refusal
      // here.
      if (v.kind() == K::Float) {
        try {
          v = Variant(v.asInt());
        } catch (const std::exception&) {
          return false;
        }
      }
      return v.kind() == K::Int;
    case ArgType::Number:
      return v.kind() == K::Int || v.kind() == K::Float;
    case ArgType::Date: {
      DateTime d;
      // A text that does not parse stays text and fails the kind test below, as null does.
      if (v.isText() && DateTime::parseIso(v.asText(), d)) v = Variant(d);
      return v.kind() == K::DateTime;
    }
    case ArgType::Packet:
      return v.isPacket() ? v.asPacket() != nullptr : (decl.nullable && v.isNull());
    case ArgType::Array:
      return v.isArray() || (decl.nullable && v.isNull());
  }
  return false;
}

// A NUL would cut a text short on PostgreSQL and be kept on SQLite, so the
// same call would find or store different things on each.
bool holdsNul(const Variant& v) {
  if (v.isText()) return v.asText().find('\0') != std::string::npos;
  if (v.isArray())
    for (const Variant& item : v.asArray())
      if (holdsNul(item)) return true;
  return false;
}

}  // namespace

ArgDecl arg(ArgType t) { return {t, false, false, false}; }
ArgDecl refArg(ArgType t) { return {t, true, false, false}; }
ArgDecl nullableArg(ArgType t, bool byRef) { return {t, byRef, true, false}; }
// Also nullable, because an argument left out arrives as null. Packets, lists, texts and Any
// accept that; normalise refuses null for integers, numbers and dates.
ArgDecl optionalArg(ArgType t) { return {t, false, true, true}; }

void Registry::addObject(const std::string& object) { objects_.insert(lower(object)); }

void Registry::add(const std::string& object, const std::string& name, std::vector<ArgDecl> args, Handler run) {
  addObject(object);
  // Adding a name again replaces the earlier method. The Method keeps the names as written, for
  // messages and logs.
  methods_[lower(object + "." + name)] = Method{object, name, std::move(args), std::move(run)};
}

// The pointer stays valid while further methods are added, since a map does not move its elements.
const Method* Registry::find(const std::string& fullName) const {
  const auto it = methods_.find(lower(fullName));
  return it == methods_.end() ? nullptr : &it->second;
}

bool Registry::hasObject(const std::string& object) const { return objects_.count(lower(object)) > 0; }

void checkArguments(const Method& m, VariantArray& args) {
  // Only optional arguments at the very end may be left out. With three declared and the last
  // optional, two are padded to three, while one or four are refused.
  std::size_t required = m.args.size();
  while (required > 0 && m.args[required - 1].optional) --required;
  if (args.size() >= required && args.size() < m.args.size()) args.resize(m.args.size());
  if (args.size() != m.args.size())
    throw InvalidArguments(m.name + " espera " + std::to_string(m.args.size()) + " argumento(s) e recebeu " +
                           std::to_string(args.size()) + ".");
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!normalise(m.args[i], args[i]))
      throw InvalidArguments("O argumento " + std::to_string(i + 1) + " de " + m.name + " deve ser " +
                             typeName(m.args[i].type) + ".");
    if (holdsNul(args[i]))
      throw InvalidArguments("O argumento " + std::to_string(i + 1) + " de " + m.name +
                             " contém o caractere nulo (NUL), que não é aceito.");
  }
}

namespace {
std::vector<RepairTask>& repairTasks() {
  static std::vector<RepairTask> tasks;
  return tasks;
}

std::vector<DatabaseGauge>& gauges() {
  static std::vector<DatabaseGauge> all;
  return all;
}

// Each program and test main installs what it needs: installing again adds
// nothing.
template <class T, class Same>
void addOnce(std::vector<T>& list, const T& item, Same same) {
  // The first registration wins; a later equal one is dropped.
  if (std::none_of(list.begin(), list.end(), [&](const T& o) { return same(o, item); })) list.push_back(item);
}
}  // namespace

void registerRepairTask(RepairTask t) { addOnce(repairTasks(), t, std::equal_to<>()); }

bool runRepairTasks(db::Connection& c) {
  bool done = true;
  // The task is called before `done` is looked at, so one with work left does not keep the
  // following ones from running.
  for (RepairTask t : repairTasks()) done = t(c) && done;
  return done;
}

void registerGauge(DatabaseGauge g) {
  addOnce(gauges(), g,
          [](const DatabaseGauge& a, const DatabaseGauge& b) { return std::string_view(a.name) == b.name; });
}

const std::vector<DatabaseGauge>& databaseGauges() { return gauges(); }

void registerExtension(Extension e) { addOnce(extensions(), e, std::equal_to<>()); }

void addAllMethods(Registry& r) {
  addParamPlaMethods(r);
  addCustProdMethods(r);
  addEstoqueMethods(r);
  for (Extension e : extensions()) e(r);
}

}  // namespace pp::server

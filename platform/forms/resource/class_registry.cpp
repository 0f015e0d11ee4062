/*
 * Keeps one entry per class name and answers property, getter and attach lookups from a folded
 * copy of the class and its bases. resolve() builds that copy on first use and caches it;
 * changed() drops the cache and raises the generation, by which a holder of resolved pointers can
 * tell they are stale. The mutex covers only the cache and the generation, so classes must be
 * registered before other threads look them up.
 */
#include "forms/resource/class_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace pp::resource {

namespace {
// ASCII folding inline (std::tolower in the C locale, without a call per
// character).
unsigned char lower(char c) {
  // Unsigned, so bytes above 127 sort after ASCII; only 'A' to 'Z' fold, 'A' (65) becoming 'a'
  // (97).
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + 32) : u;
}
}  // namespace

bool NoCaseLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

// Destroys the cached ResolvedClass objects, so a reference obtained from resolve() must not be
// used after this.
void ClassRegistry::changed() {
  std::lock_guard<std::mutex> lock(resolvedMutex_);
  resolved_.clear();
  ++generation_;
}

std::uint64_t ClassRegistry::generation() const {
  std::lock_guard<std::mutex> lock(resolvedMutex_);
  return generation_;
}

// Each ClassInfo sits behind a unique_ptr, so the pointers in order_ and the builders' references
// survive a rehash of classes_.
ClassInfo& ClassRegistry::entry(const std::string& name) {
  auto& slot = classes_[name];
  if (!slot) {
    changed();
    slot = std::make_unique<ClassInfo>();
    slot->name = name;
    order_.push_back(slot.get());
  }
  return *slot;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  const auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

namespace {
int depth(const ClassRegistry& r, const ClassInfo* c) {
  int d = 0;
  // The cap of 64 ends the walk even if base names form a cycle.
  for (; c && !c->base.empty() && d < 64; ++d) c = r.find(c->base);
  return d;
}
}  // namespace

const ClassInfo* ClassRegistry::classOf(const Component& c) const {
  // A matching name is not enough: the object must also pass the entry's instance test, since
  // setters and getters cast to that type unchecked.
  if (const ClassInfo* exact = find(c.className()); exact && exact->isInstance && exact->isInstance(c)) return exact;
  const ClassInfo* best = nullptr;
  int bestDepth = -1;
  for (const ClassInfo* info : order_) {
    if (!info->isInstance || !info->isInstance(c)) continue;
    const int d = depth(*this, info);
    // The deepest match wins, depth 2 over depth 1; on a tie the class registered first stays.
    if (d > bestDepth) {
      best = info;
      bestDepth = d;
    }
  }
  return best;
}

// Runs with resolvedMutex_ held, which is not recursive: find() takes no lock and may be called
// here, changed() may not.
const ResolvedClass& ClassRegistry::resolve(const ClassInfo& cls) const {
  std::lock_guard<std::mutex> lock(resolvedMutex_);
  auto& slot = resolved_[&cls];
  if (slot) return *slot;
  auto r = std::make_unique<ResolvedClass>();
  // The class first, then its bases: the nearest definition of a property
  // or an attach rule wins.
  std::vector<const ClassInfo*> bases;
  for (const ClassInfo* c = &cls; c && bases.size() < 64; c = c->base.empty() ? nullptr : find(c->base)) {
    bases.push_back(c);
    // try_emplace keeps the entry already there, so a derived setter hides its base's; names and
    // setters are referenced inside the ClassInfo, not copied.
    for (const auto& [name, setter] : c->properties) r->properties.try_emplace(name, &setter);
    if (!r->attach && c->attach) r->attach = &c->attach;
  }
  r->chain.assign(bases.rbegin(), bases.rend());
  slot = std::move(r);
  return *slot;
}

const Setter* ClassRegistry::findProperty(const ClassInfo& cls, std::string_view property) const {
  const auto& properties = resolve(cls).properties;
  const auto it = properties.find(property);
  return it == properties.end() ? nullptr : it->second;
}

std::optional<std::string> ClassRegistry::read(const Component& c, std::string_view property) const {
  const ClassInfo* cls = classOf(c);
  if (!cls) return std::nullopt;
  const auto& chain = resolve(*cls).chain;  // base first: the most derived getter wins
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (auto g = (*it)->getters.find(property); g != (*it)->getters.end()) return g->second(c);
  return std::nullopt;
}

const Attach* ClassRegistry::findAttach(const ClassInfo& cls) const { return resolve(cls).attach; }

std::vector<const ClassInfo*> ClassRegistry::chain(const ClassInfo& cls) const { return resolve(cls).chain; }

bool ClassRegistry::derivesFrom(const ClassInfo& cls, std::string_view base) const {
  const ClassInfo* c = &cls;
  for (int guard = 0; c && guard < 64; ++guard) {
    if (sameName(c->name, base)) return true;
    c = c->base.empty() ? nullptr : find(c->base);
  }
  return false;
}

void ClassRegistry::ignore(std::string property) { ignored_.insert(std::move(property)); }

bool ClassRegistry::ignored(std::string_view property) const { return ignored_.find(property) != ignored_.end(); }

// __cxa_demangle allocates its result with malloc, hence the free; when it fails, the raw name is
// returned.
std::string typeName(const std::type_info& type) {
  int status = 0;
  char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && text ? text : type.name();
  std::free(text);
  return out;
}

}  // namespace pp::resource

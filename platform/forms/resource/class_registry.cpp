#include "forms/resource/class_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace pp::resource {

bool NoCaseLess::operator()(std::string_view a, std::string_view b) const {
  // ASCII folding inline (std::tolower in the C locale, without a call per
  // character): every property of every component of a form is looked up
  // here while the form is made.
  auto lower = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + 32) : u;
  };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

ClassInfo& ClassRegistry::entry(const std::string& name) {
  auto& slot = classes_[name];
  if (!slot) {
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
  for (; c && !c->base.empty() && d < 64; ++d) c = r.find(c->base);
  return d;
}
}  // namespace

const ClassInfo* ClassRegistry::classOf(const Component& c) const {
  if (const ClassInfo* exact = find(c.className()); exact && exact->isInstance && exact->isInstance(c)) return exact;
  const ClassInfo* best = nullptr;
  int bestDepth = -1;
  for (const ClassInfo* info : order_) {
    if (!info->isInstance || !info->isInstance(c)) continue;
    const int d = depth(*this, info);
    if (d > bestDepth) {
      best = info;
      bestDepth = d;
    }
  }
  return best;
}

const Setter* ClassRegistry::findProperty(const ClassInfo& cls, std::string_view property) const {
  const ClassInfo* c = &cls;
  for (int guard = 0; c && guard < 64; ++guard) {
    const auto it = c->properties.find(property);
    if (it != c->properties.end()) return &it->second;
    c = c->base.empty() ? nullptr : find(c->base);
  }
  return nullptr;
}

const Attach* ClassRegistry::findAttach(const ClassInfo& cls) const {
  const ClassInfo* c = &cls;
  for (int guard = 0; c && guard < 64; ++guard) {
    if (c->attach) return &c->attach;
    c = c->base.empty() ? nullptr : find(c->base);
  }
  return nullptr;
}

std::vector<const ClassInfo*> ClassRegistry::chain(const ClassInfo& cls) const {
  std::vector<const ClassInfo*> out;
  for (const ClassInfo* c = &cls; c && out.size() < 64; c = c->base.empty() ? nullptr : find(c->base))
    out.insert(out.begin(), c);
  return out;
}

bool ClassRegistry::derivesFrom(const ClassInfo& cls, std::string_view base) const {
  const ClassInfo* c = &cls;
  for (int guard = 0; c && guard < 64; ++guard) {
    if (!NoCaseLess{}(c->name, base) && !NoCaseLess{}(base, c->name)) return true;
    c = c->base.empty() ? nullptr : find(c->base);
  }
  return false;
}

void ClassRegistry::ignore(std::string property) { ignored_[std::move(property)] = true; }

bool ClassRegistry::ignored(std::string_view property) const { return ignored_.find(property) != ignored_.end(); }

std::string typeName(const std::type_info& type) {
  int status = 0;
  char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && text ? text : type.name();
  std::free(text);
  return out;
}

}  // namespace pp::resource

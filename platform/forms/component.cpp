#include "forms/component.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace pp {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // names are mostly written alike
  // ASCII case folding, as std::tolower does in the C locale, without a
  // call per character: a form of several hundred components looks names
  // up many thousand times while it is made.
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

Component::Component(Component* owner) {
  if (owner) owner->insertComponent(this);
}

Component::~Component() {
  notifyDestroying();
  destroyComponents();
  if (owner_) owner_->removeComponent(this);
}

void Component::notifyDestroying() {
  if (observers_.empty()) return;
  changed(prop::destroying);
  observers_.clear();
}

void Component::destroyComponents() {
  // The last created goes first.
  while (!components_.empty()) delete components_.back();
}

// Eight bytes at a time, with bit 5 of every byte set: the two cases of a
// letter hash alike, and the few other bytes this merges only share a
// bucket (equality still compares the names).
std::size_t NameHash::operator()(std::string_view name) const {
  constexpr std::uint64_t fold = 0x2020202020202020ull;
  auto mix = [](std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    return h ^ (h >> 32);
  };
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ name.size();
  std::size_t i = 0;
  for (; i + 8 <= name.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, name.data() + i, 8);
    h = mix(h, w | fold);
  }
  if (const std::size_t rest = name.size() - i) {
    std::uint64_t w = 0;
    std::memcpy(&w, name.data() + i, rest);
    h = mix(h, w | (fold >> (64 - 8 * rest)));
  }
  return static_cast<std::size_t>(h);
}

void Component::setName(const std::string& name) {
  if (name_ == name) return;
  if (owner_) owner_->forgetIndexedName(this);
  name_ = name;
  changed(prop::name);
  if (owner_ && owner_->indexValid_ && !name_.empty()) owner_->index_.try_emplace(name_, this);
}

void Component::forgetIndexedName(const Component* c) const {
  if (!indexValid_ || c->name_.empty()) return;
  const auto it = index_.find(c->name_);
  if (it == index_.end() || it->second != c) return;
  index_.erase(it);
  indexValid_ = false;
}

void Component::setTag(long tag) { update(tag_, tag, prop::tag); }

const Component::NameIndex& Component::nameIndex() const {
  if (!indexValid_) {
    index_.clear();
    for (Component* c : components_)
      if (!c->name_.empty()) index_.try_emplace(c->name_, c);
    indexValid_ = true;
  }
  return index_;
}

Component* Component::findComponent(std::string_view name) const {
  if (name.empty() || components_.empty()) return nullptr;
  const auto& index = nameIndex();
  const auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

void Component::setOwner(Component* owner) {
  if (owner == owner_) return;
  if (owner_) owner_->removeComponent(this);
  if (owner) owner->insertComponent(this);
}

void Component::insertComponent(Component* c) {
  components_.push_back(c);
  c->owner_ = this;
  if (!c->components_.empty()) ++owners_;
  if (components_.size() == 1 && owner_) ++owner_->owners_;
  if (indexValid_ && !c->name_.empty()) index_.try_emplace(c->name_, c);
}

void Component::removeComponent(Component* c) {
  if (!components_.empty() && components_.back() == c)
    components_.pop_back();  // the usual case: freed last created first
  else
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
  c->owner_ = nullptr;
  if (!c->components_.empty()) --owners_;
  if (components_.empty() && owner_) --owner_->owners_;
  forgetIndexedName(c);
}

int Component::addObserver(ChangeObserver observer) {
  int id = nextObserverId_++;
  observers_.push_back({id, std::move(observer)});
  return id;
}

void Component::removeObserver(int id) {
  observers_.erase(
      std::remove_if(observers_.begin(), observers_.end(), [id](const ObserverEntry& e) { return e.id == id; }),
      observers_.end());
}

void Component::changed(std::string_view property) {
  if (observers_.empty()) return;
  // An observer may remove itself (or others) while being told.
  auto copy = observers_;
  for (auto& e : copy) e.fn(*this, property);
}

}  // namespace pp

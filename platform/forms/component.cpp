#include "forms/component.h"

#include <algorithm>
#include <cctype>

namespace pp {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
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

std::size_t NameHash::operator()(std::string_view name) const {
  std::size_t h = 14695981039346656037ull;  // FNV-1a over the lower-case bytes
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    h = (h ^ (u >= 'A' && u <= 'Z' ? u + 32u : u)) * 1099511628211ull;
  }
  return h;
}

void Component::setName(const std::string& name) {
  if (name_ == name) return;
  // Whether the owner's index finds this component by its old name, asked
  // before the name goes (no copy of it is kept).
  bool indexedByOld = false;
  if (owner_ && owner_->indexValid_ && !name_.empty()) {
    const auto it = owner_->index_.find(name_);
    indexedByOld = it != owner_->index_.end() && it->second == this;
  }
  name_ = name;
  changed(prop::name);
  if (!owner_ || !owner_->indexValid_) return;
  if (indexedByOld)
    owner_->forgetNameIndex();  // another of the old name may come forward
  else if (!name_.empty())
    owner_->index_.try_emplace(name_, this);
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
  if (indexValid_ && !c->name_.empty()) {
    const auto it = index_.find(c->name_);
    if (it != index_.end() && it->second == c) forgetNameIndex();
  }
}

int Component::addObserver(ChangeObserver observer) {
  int id = nextObserverId_++;
  observers_.push_back({id, std::move(observer)});
  return id;
}

void Component::removeObserver(int id) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [id](const ObserverEntry& e) { return e.id == id; }),
                   observers_.end());
}

void Component::changed(std::string_view property) {
  if (observers_.empty()) return;
  // An observer may remove itself (or others) while being told.
  auto copy = observers_;
  for (auto& e : copy) e.fn(*this, property);
}

}  // namespace pp

#include "forms/component.h"

#include <algorithm>
#include <cctype>

namespace pp {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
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

void Component::setName(const std::string& name) { update(name_, name, prop::name); }

void Component::setTag(long tag) { update(tag_, tag, prop::tag); }

Component* Component::findComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (Component* c : components_)
    if (sameName(c->name_, name)) return c;
  return nullptr;
}

void Component::setOwner(Component* owner) {
  if (owner == owner_) return;
  if (owner_) owner_->removeComponent(this);
  if (owner) owner->insertComponent(this);
}

void Component::insertComponent(Component* c) {
  components_.push_back(c);
  c->owner_ = this;
}

void Component::removeComponent(Component* c) {
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
  c->owner_ = nullptr;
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

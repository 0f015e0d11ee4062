/*
 * Finds components by name through nested ownership and words the error that bind and Binder raise
 * when a name is missing or has another class.
 */
#include "forms/resource/typed_access.h"

#include "forms/resource/class_registry.h"

namespace pp::resource {

namespace {
// Checks the owner's direct components before descending, so a nearer match wins; ownsOwners()
// false ends the search without walking the children.
Component* findBelow(const Component& owner, std::string_view name) {
  if (Component* c = owner.findComponent(name)) return c;
  if (!owner.ownsOwners()) return nullptr;
  for (const Component* child : owner.components())
    if (!child->components().empty())  // most own nothing
      if (Component* c = findBelow(*child, name)) return c;
  return nullptr;
}
}  // namespace

Component* findNamed(Component& root, std::string_view name) {
  if (sameName(root.name(), name)) return &root;
  return findBelow(root, name);
}

// Callers come here once their typed lookup gave null, so a non-null c means the wrong class. A
// nameless root is reported by class name.
std::string bindProblem(const Component& root, const Component* c, std::string_view name, const std::type_info& want) {
  const std::string form = root.name().empty() ? std::string(root.className()) : root.name();
  if (!c) return form + ": componente '" + std::string(name) + "' não encontrado";
  return form + ": componente '" + std::string(name) + "' é da classe " + std::string(c->className()) + ", esperado " +
         typeName(want);
}

}  // namespace pp::resource

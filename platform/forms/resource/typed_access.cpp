#include "forms/resource/typed_access.h"

#include "forms/resource/class_registry.h"

namespace pp::resource {

std::string bindProblem(const Component& root, const Component* c, std::string_view name,
                        const std::type_info& want) {
  const std::string form = root.name().empty() ? std::string(root.className()) : root.name();
  if (!c) return form + ": componente '" + std::string(name) + "' não encontrado";
  return form + ": componente '" + std::string(name) + "' é da classe " + std::string(c->className()) +
         ", esperado " + typeName(want);
}

}  // namespace pp::resource

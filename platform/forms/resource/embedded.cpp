#include "forms/resource/embedded.h"

#include <map>

#include "core/errors.h"

namespace pp::resource {

namespace {
struct Registry {
  std::map<std::string, std::string_view, std::less<>> files;
  std::string clashes;
};

Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

bool registerEmbedded(const EmbeddedFile* files, std::size_t count) {
  Registry& r = registry();
  for (std::size_t i = 0; i < count; ++i) {
    if (!r.files.emplace(files[i].name, std::string_view(files[i].data, files[i].size)).second)
      r.clashes += (r.clashes.empty() ? "" : ", ") + std::string(files[i].name);
  }
  return true;
}

const std::string_view* findEmbedded(std::string_view name) {
  const Registry& r = registry();
  const auto it = r.files.find(name);
  return it == r.files.end() ? nullptr : &it->second;
}

std::string embeddedText(std::string_view name) {
  const std::string_view* text = findEmbedded(name);
  if (!text) throw Error("Recurso não encontrado: " + std::string(name));
  return std::string(*text);
}

std::string embeddedClashes() { return registry().clashes; }

}  // namespace pp::resource

#include "forms/resource/embedded.h"

#include <map>
#include <set>

#include "core/errors.h"

namespace pp::resource {

namespace {
struct Registry {
  std::map<std::string, std::string_view, std::less<>> files;
  std::set<std::string, std::less<>> clashes;
};

Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

bool registerEmbedded(const EmbeddedFile* files, std::size_t count) {
  Registry& r = registry();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view text(files[i].data, files[i].size);
    const auto [it, added] = r.files.emplace(files[i].name, text);
    // The same table may register twice (a library linked into the program
    // and into a module it loads); only different texts under one name clash.
    if (!added && it->second != text) r.clashes.insert(files[i].name);
  }
  return true;
}

const std::string_view* findEmbedded(std::string_view name) {
  const Registry& r = registry();
  const auto it = r.files.find(name);
  return it == r.files.end() || r.clashes.count(name) ? nullptr : &it->second;
}

std::string embeddedText(std::string_view name) {
  const std::string_view* text = findEmbedded(name);
  if (!text) {
    if (registry().clashes.count(name)) throw Error("Recurso embutido por duas bibliotecas: " + std::string(name));
    throw Error("Recurso não encontrado: " + std::string(name));
  }
  return std::string(*text);
}

}  // namespace pp::resource

#pragma once
// Files embedded into a library at build time (see EmbedResources.cmake):
// each listed file is found by its file name, e.g. "frmExpParam.dfm".
#include <cstddef>
#include <string>
#include <string_view>

namespace pp::resource {

struct EmbeddedFile {
  const char* name;
  const char* data;
  std::size_t size;
};

// Called by the generated tables before main.
bool registerEmbedded(const EmbeddedFile* files, std::size_t count);

// nullptr when no table holds the name, or when two tables hold different
// texts under it (which was meant cannot be told).
const std::string_view* findEmbedded(std::string_view name);
// The text of an embedded file; throws pp::Error naming a missing file or
// one that two libraries embed.
std::string embeddedText(std::string_view name);

}  // namespace pp::resource

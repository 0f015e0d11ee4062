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

// Called by the generated tables before main; a later table may not reuse a
// name another table already holds (the first one stays, the clash is kept
// for embeddedClashes()).
bool registerEmbedded(const EmbeddedFile* files, std::size_t count);

// nullptr when no table holds the name.
const std::string_view* findEmbedded(std::string_view name);
// The text of an embedded file; throws pp::Error naming a missing file.
std::string embeddedText(std::string_view name);
// Names claimed by more than one table, for a start-up check.
std::string embeddedClashes();

}  // namespace pp::resource

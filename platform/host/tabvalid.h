#pragma once
// Checks a coded value against the host's code picture (unit Tabvalid).
#include <string>

namespace pp {
class DataSource;
}

namespace pp::Tabvalid {

// Validation options.
enum ValidOption : unsigned {
  voNivel = 1u << 0,        // the code must be a code of some level of the picture
  voUltimoNivel = 1u << 1,  // the code must be a code of the last level
};
using ValidOptions = unsigned;

// Checks `code` against the picture of `pictKind` (Vindmar::pkProduto,
// Vindmar::pkPrato). The picture's separators and blanks typed with the code
// are ignored; with `writeBack` the code is stored back without them. Fails
// with pp::Error: `message` when given, otherwise a text naming the picture.
// `source` is the lookup the code belongs to; the picture alone decides here,
// whether the code exists is the caller's lookup.
void ValidEx(const DataSource* source, int pictKind, std::string& code, ValidOptions options,
             const std::string& message, bool writeBack);

}  // namespace pp::Tabvalid

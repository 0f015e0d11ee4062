/*
 * Strips the separators from a typed code, finds its level in the code picture and throws when
 * that level does not meet the options.
 */
#include "host/tabvalid.h"

#include "core/errors.h"
#include "host/context.h"

namespace pp::Tabvalid {
namespace {

std::string kindName(int pictKind) { return pictKind == Vindmar::pkPrato ? "prato" : "produto"; }

}  // namespace

void ValidEx(const DataSource* /*source*/, int pictKind, std::string& code, ValidOptions options,
             const std::string& message, bool writeBack) {
  const host::CodePicture& picture = Vindmar::DBPictObj(pictKind);
  std::string digits;
  // With widths 2, 2, 3 a half-typed "01.02.___" becomes "0102", level 2. Other characters stay
  // and make levelOf return 0.
  for (char c : code)
    if (c != '.' && c != ' ' && c != '_') digits += c;
  const int level = picture.levelOf(digits);
  bool fits = level > 0;
  if ((options & voUltimoNivel) && level != picture.levels()) fits = false;
  if (!fits) {
    if (!message.empty()) throw Error(message);
    if (options & voUltimoNivel)
      throw Error("Código de " + kindName(pictKind) + " inválido: informe o código completo, no formato " +
                  picture.picture() + ".");
    throw Error("Código de " + kindName(pictKind) + " inválido: o formato é " + picture.picture() + ".");
  }
  // Reached after the checks pass, so a refused code stays as typed.
  if (writeBack) code = digits;
}

}  // namespace pp::Tabvalid

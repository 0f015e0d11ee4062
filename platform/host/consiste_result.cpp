/*
 * Sorts a server answer into pass or failure: a null or a non-empty text fails, anything else
 * passes.
 */
#include "core/errors.h"
#include "host/consiste.h"

namespace pp::Consiste {

bool CheckResultServ(const Variant& result, bool raise, int /*helpContext*/) {
  std::string error;
  if (result.isNull())
    error = "O servidor de aplicação não retornou resposta.";
  else if (result.isText())
    error = result.asText();
  if (error.empty()) return true;
  if (raise) throw Error(error);
  return false;
}

}  // namespace pp::Consiste

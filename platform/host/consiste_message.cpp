/*
 * Raises Abort for a blank text, Error for any other.
 */
#include "core/errors.h"
#include "host/consiste.h"

namespace pp::Consiste {

void MensErro(const std::string& text, bool /*flag*/) {
  if (EmptyString(text)) throw Abort();
  throw Error(text);
}

}  // namespace pp::Consiste

#include "core/errors.h"
#include "forms/services.h"
#include "host/consiste.h"

namespace pp::Consiste {

void MensErro(const std::string& text, bool raise) {
  if (raise) throw Error(text);
  messageDlg(text, DialogType::Warning, DialogButton::Ok);
}

}  // namespace pp::Consiste

/*
 * Passes both dialogs to the installed services; an accepted colour is stored before onClose runs,
 * so its handler already sees the new one.
 */
#include "forms/colordialog.h"

#include "forms/services.h"

namespace pp {

bool ColorDialog::execute() {
  if (onShow) onShow(*this);
  Color chosen = color_;
  const bool accepted = services().colorPicker().pick(color_, chosen);
  if (accepted) color_ = chosen;
  if (onClose) onClose(*this);
  return accepted;
}

bool selectDirectory(const std::string& caption, std::string& directory, bool allowNew) {
  return services().directoryPicker().select(caption, directory, allowNew);
}

}  // namespace pp

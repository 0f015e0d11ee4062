#pragma once
// Qt's own texts in Portuguese: the standard dialogs (colour, file system),
// the standard buttons of message boxes and line-edit commands, from the
// translations Debian ships (qt6-translations-l10n).
class QCoreApplication;

namespace pp::gui {

// Loads Qt's Brazilian Portuguese translations into `app` and makes
// Portuguese the default locale; false when the translations are missing
// (the texts then stay in English).
bool installPortuguese(QCoreApplication& app);

}  // namespace pp::gui

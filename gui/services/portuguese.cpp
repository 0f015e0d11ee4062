/*
 * Makes Brazilian Portuguese the default locale and installs Qt's matching texts; the locale stays
 * set even if the texts fail to load.
 */
#include "portuguese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pp::gui {

bool installPortuguese(QCoreApplication& app) {
  const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
  QLocale::setDefault(portuguese);
  auto* translator = new QTranslator(&app);
  if (!translator->load(portuguese, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Not installed, so nothing needs it until the application ends.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace pp::gui

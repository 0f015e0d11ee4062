/*
 * Tries candidate paths until one library loads, then looks up the screens' entry points in it by
 * name. load() has to succeed before the entry point methods return anything but null. Failures
 * are reported through the return value, with a text for the user in error_, and the reason of a
 * failed load is kept for later lookups.
 */
#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Where an installed host keeps its module: relative to the program's
// folder, so that a tree unpacked anywhere finds its own, and under the
// install prefix.
#ifndef PLAPARAM_MODULE_RELATIVE_DIR
#define PLAPARAM_MODULE_RELATIVE_DIR "../lib/plaparam"
#endif
#ifndef PLAPARAM_MODULE_INSTALL_DIR
// Left empty, it adds no install prefix to the candidates.
#define PLAPARAM_MODULE_INSTALL_DIR ""
#endif

namespace pp::gui {

QStringList ModuleLoader::defaultCandidates() {
  QStringList list;
  // The environment variable comes first, so it overrides the usual places.
  if (qEnvironmentVariableIsSet("PLAPARAM_MODULE")) list << qEnvironmentVariable("PLAPARAM_MODULE");
  const QDir exeDir(QCoreApplication::applicationDirPath());
  const QString name = QStringLiteral("libpla01900.so");
  list << exeDir.filePath(name) << exeDir.filePath(QStringLiteral(PLAPARAM_MODULE_RELATIVE_DIR "/") + name)
       << exeDir.filePath(QStringLiteral("../module/") + name);  // a build tree
  const QString installed = QStringLiteral(PLAPARAM_MODULE_INSTALL_DIR);
  if (!installed.isEmpty()) list << QDir(installed).filePath(name);
  list << QStringLiteral("pla01900");  // the system library path
  // Compares text only: "/opt/bin/../lib/plaparam" and "/opt/lib/plaparam" name one folder but
  // both stay in the list.
  list.removeDuplicates();
  return list;
}

bool ModuleLoader::load(const QString& path) {
  const QStringList candidates = path.isEmpty() ? defaultCandidates() : QStringList{path};
  QStringList reasons;
  for (const QString& candidate : candidates) {
    // A name without a slash is left to the system's library search, so checking for a file would
    // only look in the current folder.
    const bool plainName = !candidate.contains('/');
    if (!plainName && !QFileInfo::exists(candidate)) {
      // A missing default place is normal and passed over; a path the caller gave is reported.
      if (!path.isEmpty()) reasons << QStringLiteral("%1: arquivo não encontrado").arg(candidate);
      continue;
    }
    auto lib = std::make_unique<QLibrary>(candidate);
    if (lib->load()) {
      // Replaced only on success, so a failed load() leaves a library loaded earlier in place.
      library_ = std::move(lib);
      error_.clear();
      return true;
    }
    reasons << lib->errorString();
  }
  error_ = QStringLiteral("Não foi possível carregar o módulo de Parâmetros de Planejamento.");
  if (!reasons.isEmpty()) error_ += QStringLiteral("\n") + reasons.join(QStringLiteral("\n"));
  return false;
}

QFunctionPointer ModuleLoader::resolve(const char* symbol) {
  if (!loaded()) {
    if (error_.isEmpty()) error_ = QStringLiteral("O módulo de Parâmetros de Planejamento não está carregado.");
    return nullptr;
  }
  // Success does not clear error_, so callers must go by the null pointer and not by the text.
  QFunctionPointer fn = library_->resolve(symbol);
  if (!fn)
    error_ =
        QStringLiteral("O módulo %1 não exporta a função %2.").arg(library_->fileName(), QString::fromLatin1(symbol));
  return fn;
}

// The casts here are unchecked: the pointer types in the header must match what the module
// exports.
CriaParamPlaFn ModuleLoader::criaParamPla() { return reinterpret_cast<CriaParamPlaFn>(resolve("CriaParamPla")); }

CriaExpParamFn ModuleLoader::criaExpParam() { return reinterpret_cast<CriaExpParamFn>(resolve("CriaExpParam")); }

CriaHistoricoFn ModuleLoader::criaHistorico() { return reinterpret_cast<CriaHistoricoFn>(resolve("CriaHistorico")); }

}  // namespace pp::gui

#pragma once
// Loads the screen module at run time and finds its exported entry points.
// The module is a shared library built against the same platform code; the
// host exports its platform symbols, so the module shares the host's
// application object, context and services instead of keeping copies.
#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

namespace pp::gui {

// The exported entry points (C linkage, no name mangling).
using CriaParamPlaFn = void (*)();
using CriaExpParamFn = void (*)(const char* cdFilial, const char* nmFilial);
using CriaHistoricoFn = void (*)(const char* cdFilial);

class ModuleLoader {
 public:
  // Where to look for the library when no path is given: next to the
  // executable, the installed module folder relative to it, the module
  // folder of a build tree, the install prefix, then the library path.
  static QStringList defaultCandidates();

  // Tries `path` (or the default candidates when empty). Returns false and
  // keeps the reason in error() when no library could be loaded.
  bool load(const QString& path);
  bool loaded() const { return library_ && library_->isLoaded(); }
  QString fileName() const { return loaded() ? library_->fileName() : QString(); }
  const QString& error() const { return error_; }

  // The entry point, or null with the reason in error().
  CriaParamPlaFn criaParamPla();
  CriaExpParamFn criaExpParam();
  CriaHistoricoFn criaHistorico();

 private:
  QFunctionPointer resolve(const char* symbol);
  std::unique_ptr<QLibrary> library_;
  QString error_;
};

}  // namespace pp::gui

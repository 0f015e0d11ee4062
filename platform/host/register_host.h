#pragma once
// Registers the host's resource classes (TfrmPadraoGrid, TfrmRotiGeral,
// TMessages, TBtnPesquisa, TButtonFlat, TADOIBQuery, TNetConnection) in the
// registry every form resource loads with. The base forms do it before
// they load; a program that loads other resources first calls it itself.
// Safe to call more than once.
namespace pp::resource {
class ClassRegistry;
}

namespace pp::host {

void registerHostClasses();
void registerHostClasses(resource::ClassRegistry& registry);

}  // namespace pp::host

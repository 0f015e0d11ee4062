#pragma once
// Entry points of the planning-parameters module, exported with C linkage
// so that the host finds them by name after loading the library.

extern "C" {

// Creates the planning-parameters screen once and shows it.
void CriaParamPla();
// Opens the export dialog for a branch (code and name, UTF-8).
void CriaExpParam(const char* cdFilial, const char* nmFilial);
// Opens the change-history window, filtered by a branch when one is given.
void CriaHistorico(const char* cdFilial);
}

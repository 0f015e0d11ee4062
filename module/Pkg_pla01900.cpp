/*
 * Exports the module's entry points with C linkage, passing null texts on as empty.
 */
#include "module/Pkg_pla01900.h"

#include "export/Cli_pla01901.h"
#include "historico/Cli_pla01902.h"
#include "module/tela_param_pla.h"

#define PP_EXPORT __attribute__((visibility("default")))

// The pp:: is needed: without it the function would call itself.
extern "C" PP_EXPORT void CriaParamPla() { pp::CriaParamPla(); }

extern "C" PP_EXPORT void CriaExpParam(const char* cdFilial, const char* nmFilial) {
  pp::CriaExpParam(cdFilial ? cdFilial : "", nmFilial ? nmFilial : "");
}

extern "C" PP_EXPORT void CriaHistorico(const char* cdFilial) { pp::CriaHistorico(cdFilial ? cdFilial : ""); }

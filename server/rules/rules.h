#pragma once
// The server's rules: default branches, the copy of a default branch's
// parameters, the export of parameter groups, the checks and the saves of
// several data sets. Linked whole into a server, the library registers
// them with registerExtension; addRuleMethods adds them to a registry
// directly. A method the registry already serves is left as it is.
#include "server/registry.h"

namespace pp::server::rules {

void addRuleMethods(Registry& r);

}  // namespace pp::server::rules

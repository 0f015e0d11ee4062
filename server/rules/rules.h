#pragma once
// The server's rules: default branches, the copy of a default branch's
// parameters, the export of parameter groups, the checks and the saves of
// several data sets. A program that serves them calls install() once,
// before it opens its first server; addRuleMethods adds them to a registry
// directly. A method the registry already serves is left as it is.
#include "server/registry.h"

namespace pp::server::rules {

// Joins the rules to every server this process opens from now on: their
// methods to its registry, the copies a crash left owed to the opening of
// its database. Calling it again changes nothing.
void install();

void addRuleMethods(Registry& r);

}  // namespace pp::server::rules

#pragma once
// The change history's methods, installed with the server's rules.
#include "server/registry.h"

namespace pp::server::history {

void addHistoryMethods(Registry& r);

}  // namespace pp::server::history

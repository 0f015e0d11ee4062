#pragma once
// What the server rules' benchmarks share: the two companies they run on
// (built once and reused), a call through the JSON-RPC dispatcher, a timer,
// and the change of the source branch that makes an export write again.
#include <functional>
#include <memory>
#include <string>

#include "server/embedded.h"

namespace pp::bench {

std::string setting(const char* name, const char* fallback);

// 5,002 branches, 0001 the default branch of every other one for
// PARAMPLANEJA (one contract is rescinded: 5,000 dependents).
std::unique_ptr<server::EmbeddedServer> dependentsCompany(const std::string& target, const std::string& name);
// The large demo company as it is.
std::unique_ptr<server::EmbeddedServer> demoCompany(const std::string& target, const std::string& name);

Variant call(server::EmbeddedServer& server, const std::string& method, const VariantArray& args);
double seconds(const std::function<void()>& f);
std::string count(db::Connection& c, const std::string& sql, const db::Params& params = {});

// Gives branch 0001 other values in every table the export writes, so that
// every exported row of every destination differs again.
void changeSource(db::Connection& c, int round);

}  // namespace pp::bench

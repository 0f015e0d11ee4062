#pragma once
// What the server keeps of each call it answered, for its log and metrics:
// never its arguments (they hold the suite's data) nor the token.
#include <string>

namespace pp::server {

struct CallRecord {
  std::string requestId;  // of the HTTP request that carried it
  std::string method;     // a method of the registry, "rpc.ping", or "invalid" for a request not understood
  std::string branch;     // the branch code among its arguments, if any
  std::string outcome;    // "ok", "error" (the method's own refusal), "invalid" or "internal"
  double seconds = 0;
};

}  // namespace pp::server

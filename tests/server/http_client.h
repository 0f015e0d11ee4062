#pragma once
// Raw HTTP requests to a local server, to send what a well-behaved client
// never would.
#include <string>
#include <vector>

namespace pp::server::test {

struct Reply {
  long status = 0;  // 0: no answer
  std::string body;
};

Reply send(int port, const std::string& method, const std::string& path, const std::string& body,
           const std::vector<std::string>& headers = {});

inline const std::string kPing = R"({"jsonrpc":"2.0","id":1,"method":"rpc.ping","params":["PLA01900.rdmParamPla"]})";

}  // namespace pp::server::test

#pragma once
// Raw HTTP requests to a local server, to send what a well-behaved client
// never would.
#include <string>
#include <vector>

namespace pp::server::test {

struct Reply {
  long status = 0;  // 0: no answer
  std::string body;
  std::string head;  // the status line and headers, as they came
};

Reply send(int port, const std::string& method, const std::string& path, const std::string& body,
           const std::vector<std::string>& headers = {}, long timeoutMs = 5000);

// A plain socket to the server from a loopback address of its own
// (127.0.0.2, 127.0.0.3...), for clients that misbehave; -1 when refused.
int connectFrom(const std::string& source, int port);
// One answer read from that socket: its head and as much body as it says
// it has, or what came before the server closed the socket (`closed`) or
// `seconds` passed.
std::string readReply(int fd, int seconds, bool* closed = nullptr);
std::string postHead(std::size_t bodyBytes, const std::vector<std::string>& headers = {});

inline const std::string kPing = R"({"jsonrpc":"2.0","id":1,"method":"rpc.ping","params":["PLA01900.rdmParamPla"]})";

}  // namespace pp::server::test

#pragma once
// How a request body reaches the application server and its answer comes
// back: HTTP/1.1 over libcurl, or a function of this process (the embedded
// single-user server and the tests) that behaves the same.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace pp::net {

// what(): the reason in the user's words; technical(): what the library
// underneath said, for the log ("" when nothing more).
class TransportError : public std::runtime_error {
 public:
  enum class Kind { Unreachable, Timeout, Refused, BadAnswer };
  TransportError(Kind kind, const std::string& reason, std::string technical = {})
      : std::runtime_error(reason), kind_(kind), technical_(std::move(technical)) {}
  Kind kind() const { return kind_; }
  const std::string& technical() const { return technical_; }

 private:
  Kind kind_;
  std::string technical_;
};

class Transport {
 public:
  virtual ~Transport() = default;
  // Sends a JSON-RPC body and answers the server's body; throws TransportError.
  virtual std::string post(const std::string& body) = 0;
  // The id the server gave the last answer (its log line names it); empty
  // when it gave none.
  virtual std::string requestId() const { return {}; }
};

struct HttpOptions {
  std::string host = "127.0.0.1";
  int port = 8211;
  std::string token;  // sent as "Authorization: Bearer ..." when not empty
  long connectTimeoutMs = 5000;
  long timeoutMs = 60000;
  std::size_t maxResponseBytes = std::size_t{512} << 20;
};

std::unique_ptr<Transport> makeHttpTransport(const HttpOptions& options);

// In-process endpoints, by name: a connection whose host is "inproc:NAME"
// posts to the function bound to NAME.
using Endpoint = std::function<std::string(std::string_view body)>;
inline constexpr std::string_view kInProcessPrefix = "inproc:";
void bindInProcess(const std::string& name, Endpoint endpoint);
void unbindInProcess(const std::string& name);
std::unique_ptr<Transport> makeInProcessTransport(const std::string& name);

}  // namespace pp::net

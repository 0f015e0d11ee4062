#pragma once
// Answers JSON-RPC bodies: finds the method, checks its arguments, runs it on
// a pooled database connection and answers its value and by-reference
// arguments. Failures answer the standard error codes; a method's own
// failure carries its text for the user, never internal detail (that goes to
// the log).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "connection_pool.h"
#include "core/json_codec.h"
#include "net/rpc_message.h"
#include "registry.h"

namespace pp::server {

using Log = std::function<void(const std::string& line)>;

inline constexpr const char* kInternalText = "Erro interno do servidor de aplicação.";

// The text of an answer. Never throws on text: a byte that is not UTF-8 (a
// stored text another program wrote) goes out as U+FFFD.
std::string serialise(const nlohmann::json& answer);
Log stderrLog();

class RpcService {
 public:
  RpcService(std::shared_ptr<ConnectionPool> pool, JsonLimits limits = {std::size_t{16} << 20, 64},
             Log log = stderrLog());

  // The response body; empty when the body held only notifications. Never
  // throws: any failure answers a JSON-RPC error.
  std::string handle(std::string_view body);

  Registry& registry() { return registry_; }
  const JsonLimits& limits() const { return limits_; }

 private:
  std::string answerBody(std::string_view body);
  std::string guardedAnswer(const net::RpcRequest& r);
  std::string answer(const net::RpcRequest& r);

  std::shared_ptr<ConnectionPool> pool_;
  JsonLimits limits_;
  Log log_;
  Registry registry_;
};

}  // namespace pp::server

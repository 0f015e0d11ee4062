#pragma once
// The JSON-RPC 2.0 messages between the screen and the application server
// (docs/protocol-transport.md). A method is "Object.Method"; `params` is the
// argument array; a result carries the returned value and the by-reference
// arguments the server changed.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json_codec.h"
#include "core/variant.h"

namespace pp::net {

// Standard JSON-RPC error codes, and the ones of this server.
enum RpcErrorCode : int {
  kParseError = -32700,
  kInvalidRequest = -32600,
  kMethodNotFound = -32601,
  kInvalidParams = -32602,
  kInternalError = -32603,
  kServerError = -32000,   // a method failed; the message is the server's text
  kUnauthorized = -32001,  // missing or wrong token
  kTooLarge = -32002,      // request over the size limit
  kServerBusy = -32003,    // HTTP 503: no connection free, or the server is stopping
};

// The method that checks a server object exists ("rpc." names are the
// protocol's own).
inline constexpr const char* kPingMethod = "rpc.ping";

// What the calling session declares of itself (envelope member "session"):
// the operator, the host module and the screen's tab, each optional.
struct RpcSession {
  std::string operatorCode;
  std::string module;
  std::string tab;
};

struct RpcRequest {
  nlohmann::json id;  // null for a notification
  bool notification = false;
  std::string method;
  VariantArray params;
  RpcSession session;
  int faultCode = 0;  // non-zero: this request was refused (member of a batch)
  std::string faultMessage;
};

struct RpcResponse {
  bool ok = false;
  Variant value;
  std::map<std::size_t, Variant> byRef;  // argument index -> new value
  int code = 0;
  std::string message;
};

// The session goes as the envelope's "session" member when it names anything.
std::string encodeRequest(std::int64_t id, const std::string& method, const VariantArray& params,
                          const RpcSession& session = {});
RpcResponse decodeResponse(std::string_view body, const JsonLimits& limits = {});

// Server side. `parseRequests` answers the requests of a body (one, or a
// batch whose faulty members carry their fault) or throws RpcFault when the
// body as a whole is refused.
struct RpcFault {
  int code;
  std::string message;
  nlohmann::json id = nullptr;  // the refused request's id, when it could be read
};
std::vector<RpcRequest> parseRequests(std::string_view body, bool& isBatch, const JsonLimits& limits);
nlohmann::json resultMessage(const nlohmann::json& id, const Variant& value,
                             const std::map<std::size_t, Variant>& byRef);
nlohmann::json errorMessage(const nlohmann::json& id, int code, const std::string& message);
// The text of resultMessage, written straight from the value: an answer of
// thousands of rows is never built as a document first. Invalid UTF-8 in a
// text goes out as U+FFFD.
std::string resultText(const nlohmann::json& id, const Variant& value, const std::map<std::size_t, Variant>& byRef);

}  // namespace pp::net

#pragma once
// Answers JSON-RPC bodies: finds the method, checks its arguments, runs it on
// a pooled database connection and answers its value and by-reference
// arguments. Failures answer the standard error codes; a method's own
// failure carries its text for the user, never internal detail (that goes to
// the log).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "call_record.h"
#include "connection_pool.h"
#include "core/json_codec.h"
#include "net/rpc_message.h"
#include "registry.h"
#include "rpc_service_limits.h"

namespace pp::server {

using Log = std::function<void(const std::string& line)>;

inline constexpr const char* kInternalText = "Erro interno do servidor de aplicação.";

// The text of an answer. Never throws on text: a byte that is not UTF-8 (a
// stored text another program wrote) goes out as U+FFFD.
std::string serialise(const nlohmann::json& answer);
Log stderrLog();

// A body read and checked, ready to run: `saves` when any of its requests
// may write (it then runs among the saves); `refusal` answers a body refused
// as a whole.
struct PreparedCall {
  std::size_t bodyBytes = 0;
  std::vector<net::RpcRequest> requests;
  bool batch = false;
  bool saves = false;
  std::string refusal;
  std::string requestId;  // of the HTTP request, for the call records
};

class RpcService {
 public:
  RpcService(std::shared_ptr<ConnectionPool> pool, JsonLimits limits = {std::size_t{16} << 20, 64},
             Log log = stderrLog(), CallLimits calls = {});

  // The response body; empty when the body held only notifications. Never
  // throws: any failure answers a JSON-RPC error.
  std::string handle(std::string_view body);
  // The two halves of handle, for a caller that runs them apart. Neither throws.
  PreparedCall prepare(std::string_view body);
  std::string run(const PreparedCall& call);
  // The answer of a call refused without running: each of its requests
  // answers -32000 with `text`.
  std::string refuse(const PreparedCall& call, const std::string& text);

  // Every statement from now on fails, so that the calls still running roll
  // back and answer that the server is stopping.
  void cancelCalls() { pool_->cancel(); }

  // Told of every request answered (a body refused as a whole once, as
  // "invalid"), on the thread that ran it. Set before calls run, and taken
  // away once they have ended.
  void observe(std::function<void(const CallRecord&)> observer) { observer_ = std::move(observer); }

  Registry& registry() { return registry_; }
  ConnectionPool& pool() { return *pool_; }
  const JsonLimits& limits() const { return limits_; }
  const CallLimits& callLimits() const { return calls_; }

 private:
  template <class AnswerOne>
  std::string answers(const PreparedCall& call, AnswerOne answerOne);
  CallRecord record(const PreparedCall& call, const net::RpcRequest& r, const std::string& answer,
                    std::chrono::steady_clock::duration took) const;
  std::string guardedAnswer(const net::RpcRequest& r, std::size_t room);
  std::string answer(const net::RpcRequest& r, std::size_t room);

  std::shared_ptr<ConnectionPool> pool_;
  JsonLimits limits_;
  CallLimits calls_;
  Log log_;
  Registry registry_;
  std::function<void(const CallRecord&)> observer_;
};

}  // namespace pp::server

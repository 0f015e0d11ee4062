/*
 * Turns a request body into the text of its answer in two steps: prepare parses it and notes
 * whether it may write, and run executes it. A body that cannot be used leaves prepare with a
 * finished refusal, which run and refuse return unchanged. Otherwise answers walks through the
 * requests, joins a batch and reports each outcome to the observer, while guardedAnswer keeps an
 * exception within its own request. The constructor fills the registry, and calls then only look
 * methods up in it. Each method call borrows one pooled connection.
 */
#include "rpc_service.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "core/errors.h"
#include "history/session.h"
#include "server_log.h"

namespace pp::server {
namespace {

std::string internalError(const nlohmann::json& id) {
  return serialise(net::errorMessage(id, net::kInternalError, kInternalText));
}

// The suite names its methods that only read: Get... and get..., Vd... (a
// check) and Lista...; every other method may write.
bool onlyReads(const Method& m) {
  // GetParamGeral becomes getparamgeral and matches "get"; rfind from position 0 tests only the
  // start of the name.
  std::string name = m.name;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* prefix : {"get", "vd", "lista"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

// The outcome of one answer, from its text: the serialiser writes an
// error's members in order, so an error answer starts with its code.
std::string outcomeOf(const std::string& answer) {
  constexpr std::string_view head = R"({"error":{"code":)";
  if (answer.compare(0, head.size(), head) != 0) return "ok";
  // atoi stops at the first character after the digits, so the rest of the answer need not be
  // parsed.
  const int code = std::atoi(answer.c_str() + head.size());
  if (code == net::kServerError) return "error";
  if (code == net::kInternalError) return "internal";
  return "invalid";
}

// A branch code among the arguments: the first text of four digits.
std::string branchOf(const VariantArray& params) {
  // "0012" counts, while "12" or the number 12 does not. Without a match the branch stays empty.
  for (const Variant& p : params) {
    if (!p.isText()) continue;
    const std::string& t = p.asText();
    if (t.size() == 4 && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); })) return t;
  }
  return {};
}

}  // namespace

Log stderrLog() {
  return [](const std::string& line) { writeLog(LogLevel::Error, {{"msg", line}}); };
}

RpcService::RpcService(std::shared_ptr<ConnectionPool> pool, JsonLimits limits, Log log, CallLimits calls)
    : pool_(std::move(pool)), limits_(limits), calls_(calls), log_(std::move(log)) {
  addAllMethods(registry_);
}

// Compact output is required, not just shorter: outcomeOf compares the start of the text without
// spaces. Invalid UTF-8 is replaced, because the default handling would throw and lose the whole
// answer.
std::string serialise(const nlohmann::json& answer) {
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RpcService::handle(std::string_view body) { return run(prepare(body)); }

PreparedCall RpcService::prepare(std::string_view body) {
  PreparedCall call;
  // Kept because run no longer has the body but counts its size in the call to returnFreedMemory.
  call.bodyBytes = body.size();
  try {
    // Counted before anything is built from the text.
    if (body.size() <= limits_.maxBytes) {
      const std::string over = requestOverLimits(body, calls_);
      if (!over.empty()) {
        // The id is null because no request has been parsed yet.
        call.refusal = serialise(net::errorMessage(nullptr, net::kInvalidParams, over));
        return call;
      }
    }
    call.requests = net::parseRequests(body, call.batch, limits_);
    for (const net::RpcRequest& r : call.requests) {
      const Method* m = r.faultCode ? nullptr : registry_.find(r.method);
      // One method that may write marks the whole batch. Unknown names and requests with a fault
      // do not, since they run nothing.
      if (m && !onlyReads(*m)) call.saves = true;
    }
  } catch (const net::RpcFault& f) {
    call.refusal = serialise(net::errorMessage(f.id, f.code, f.message));
  } catch (const std::exception& e) {
    log_(std::string("requisição não lida: ") + e.what());
    call.refusal = internalError(nullptr);
  } catch (...) {
    log_("requisição não lida: falha desconhecida");
    call.refusal = internalError(nullptr);
  }
  return call;
}

std::string RpcService::run(const PreparedCall& call) {
  if (!call.refusal.empty()) {
    if (observer_) observer_({call.requestId, "invalid", "", "invalid", 0});
    return call.refusal;
  }
  std::string out;
  try {
    out = answers(call, [this](const net::RpcRequest& r, std::size_t room) { return guardedAnswer(r, room); });
  } catch (const std::exception& e) {
    log_(std::string("resposta não montada: ") + e.what());
    out = internalError(nullptr);
  } catch (...) {
    log_("resposta não montada: falha desconhecida");
    out = internalError(nullptr);
  }
  returnFreedMemory(call.bodyBytes + out.size(), calls_);
  return out;
}

// Answers without running a method. Each request gets the text under its own id, except that one
// with a fault keeps its fault, and notifications get no answer.
std::string RpcService::refuse(const PreparedCall& call, const std::string& text) {
  if (!call.refusal.empty()) return call.refusal;
  return answers(call, [&](const net::RpcRequest& r, std::size_t) {
    return serialise(net::errorMessage(r.id, net::kServerError, text));
  });
}

template <class AnswerOne>
std::string RpcService::answers(const PreparedCall& call, AnswerOne answerOne) {
  // The length so far sets the room for the next answer: with a limit of 100 and 70 used, 30
  // remain. At 120 used, std::min makes the room 0, where a plain unsigned subtraction would wrap
  // to a huge number.
  std::string answers;
  for (const net::RpcRequest& r : call.requests) {
    // The answers of a batch share one limit.
    const std::size_t room = calls_.maxAnswerBytes - std::min(answers.size(), calls_.maxAnswerBytes);
    const auto start = std::chrono::steady_clock::now();
    std::string one =
        r.faultCode ? serialise(net::errorMessage(r.id, r.faultCode, r.faultMessage)) : answerOne(r, room);
    if (observer_) observer_(record(call, r, one, std::chrono::steady_clock::now() - start));
    // A notification has been run and recorded by now; only its answer is dropped. One with a
    // fault is still answered.
    if (r.notification && !r.faultCode) continue;
    if (answers.empty()) {
      answers = std::move(one);  // a single answer of thousands of rows is not copied
    } else {
      answers += ",";
      answers += one;
    }
  }
  // A batch of notifications alone gives an empty text, not "[]", as JSON-RPC asks.
  if (answers.empty() || !call.batch) return answers;
  return "[" + answers + "]";
}

CallRecord RpcService::record(const PreparedCall& call, const net::RpcRequest& r, const std::string& answer,
                              std::chrono::steady_clock::duration took) const {
  CallRecord c;
  c.requestId = call.requestId;
  // Only names the server knows become labels: a caller cannot make up new ones.
  const Method* m = r.faultCode ? nullptr : registry_.find(r.method);
  // The ping is not in the registry, so it is recognised by name.
  c.method = m ? m->object + "." + m->name : r.method == net::kPingMethod ? r.method : "invalid";
  c.branch = branchOf(r.params);
  c.outcome = outcomeOf(answer);
  c.seconds = std::chrono::duration<double>(took).count();
  return c;
}

// Whatever a method throws becomes an error answer carrying the request's id.
std::string RpcService::guardedAnswer(const net::RpcRequest& r, std::size_t room) {
  // Catches what answer lets through: failures outside its own try block, such as in the ping, and
  // thrown objects not derived from std::exception.
  try {
    return answer(r, room);
  } catch (const std::exception& e) {
    log_(r.method + ": " + e.what());
  } catch (...) {
    log_(r.method + ": falha desconhecida");
  }
  return internalError(r.id);
}

std::string RpcService::answer(const net::RpcRequest& r, std::size_t room) {
  using namespace net;
  const auto errorMessage = [](const nlohmann::json& id, int code, const std::string& text) {
    return serialise(net::errorMessage(id, code, text));
  };
  if (r.method == kPingMethod) {
    if (r.params.size() != 1 || !r.params[0].isText())
      return errorMessage(r.id, kInvalidParams, "rpc.ping espera o nome do objeto de servidor.");
    if (!registry_.hasObject(r.params[0].asText()))
      return errorMessage(r.id, kMethodNotFound, "Objeto de servidor desconhecido: " + r.params[0].asText() + ".");
    return resultText(r.id, Variant(true), {});
  }
  const Method* m = registry_.find(r.method);
  if (!m) return errorMessage(r.id, kMethodNotFound, "Método desconhecido: " + r.method + ".");
  // A copy, because checking converts the arguments and the method may write to them, while record
  // still reads the request's own afterwards.
  VariantArray args = r.params;
  try {
    // Checked before a connection is acquired, so a call with wrong arguments does not occupy one.
    checkArguments(*m, args);
    // Declared before the lease and so destroyed after it: the session covers the whole time the
    // connection is in use.
    const history::SessionScope session(
        {r.session.operatorCode, r.session.module, r.session.tab, m->object + "." + m->name});
    auto lease = pool_->acquire();
    CallContext ctx{*lease};
    const Variant value = m->run(ctx, args);
    std::map<std::size_t, Variant> byRef;
    // Estimated before the text is built, so that an answer over the limit does not cost the
    // memory of serialising it. Arguments returned by reference count too.
    std::size_t size = estimatedJsonBytes(value);
    for (std::size_t i = 0; i < m->args.size(); ++i)
      if (m->args[i].byRef) {
        // Keyed by the argument's position, counted from zero, and read after the run so that it
        // holds what the method left there.
        byRef[i] = args[i];
        size += estimatedJsonBytes(args[i]);
      }
    if (size > room) {
      log_(m->object + "." + m->name + ": resposta de cerca de " + std::to_string(size) + " bytes recusada");
      return errorMessage(r.id, kServerError, answerTooLargeText(calls_));
    }
    return resultText(r.id, value, byRef);
  } catch (const InvalidArguments& e) {
    return errorMessage(r.id, kInvalidParams, e.what());
  } catch (const Error& e) {
    // The text of an Error reaches the caller as written and is not logged. A DbError is logged in
    // full and answered with a fixed text instead. Both handlers must stand before the one for
    // std::exception.
    return errorMessage(r.id, kServerError, e.what());
  } catch (const db::DbError& e) {
    log_(m->object + "." + m->name + ": " + e.what());
    return errorMessage(r.id, kServerError, "Não foi possível consultar o banco de dados. Tente novamente.");
  } catch (const std::exception& e) {
    log_(m->object + "." + m->name + ": " + e.what());
    return errorMessage(r.id, kInternalError, kInternalText);
  }
}

}  // namespace pp::server

#include "rpc_service.h"

#include <iostream>

#include "core/errors.h"
#include "history/session.h"

namespace pp::server {

Log stderrLog() {
  return [](const std::string& line) { std::cerr << "plaparam-server: " << line << std::endl; };
}

RpcService::RpcService(std::shared_ptr<ConnectionPool> pool, JsonLimits limits, Log log)
    : pool_(std::move(pool)), limits_(limits), log_(std::move(log)) {
  addAllMethods(registry_);
}

std::string serialise(const nlohmann::json& answer) {
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RpcService::handle(std::string_view body) {
  try {
    return answerBody(body);
  } catch (const std::exception& e) {
    log_(std::string("resposta não montada: ") + e.what());
  } catch (...) {
    log_("resposta não montada: falha desconhecida");
  }
  return serialise(net::errorMessage(nullptr, net::kInternalError, kInternalText));
}

std::string RpcService::answerBody(std::string_view body) {
  std::vector<net::RpcRequest> requests;
  bool batch = false;
  try {
    requests = net::parseRequests(body, batch, limits_);
  } catch (const net::RpcFault& f) {
    return serialise(net::errorMessage(f.id, f.code, f.message));
  }
  std::string answers;
  for (const net::RpcRequest& r : requests) {
    if (r.notification && !r.faultCode) {
      guardedAnswer(r);
      continue;
    }
    std::string one =
        r.faultCode ? serialise(net::errorMessage(r.id, r.faultCode, r.faultMessage)) : guardedAnswer(r);
    if (answers.empty()) {
      answers = std::move(one);  // a single answer of thousands of rows is not copied
    } else {
      answers += ",";
      answers += one;
    }
  }
  if (answers.empty() || !batch) return answers;
  return "[" + answers + "]";
}

// Whatever a method throws becomes an error answer carrying the request's id.
std::string RpcService::guardedAnswer(const net::RpcRequest& r) {
  try {
    return answer(r);
  } catch (const std::exception& e) {
    log_(r.method + ": " + e.what());
  } catch (...) {
    log_(r.method + ": falha desconhecida");
  }
  return serialise(net::errorMessage(r.id, net::kInternalError, kInternalText));
}

std::string RpcService::answer(const net::RpcRequest& r) {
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
  VariantArray args = r.params;
  try {
    checkArguments(*m, args);
    const history::SessionScope session(
        {r.session.operatorCode, r.session.module, r.session.tab, m->object + "." + m->name});
    auto lease = pool_->acquire();
    CallContext ctx{*lease};
    const Variant value = m->run(ctx, args);
    std::map<std::size_t, Variant> byRef;
    for (std::size_t i = 0; i < m->args.size(); ++i)
      if (m->args[i].byRef) byRef[i] = args[i];
    return resultText(r.id, value, byRef);
  } catch (const InvalidArguments& e) {
    return errorMessage(r.id, kInvalidParams, e.what());
  } catch (const Error& e) {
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

#include "rpc_service.h"

#include <iostream>

#include "core/errors.h"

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
  nlohmann::json answers = nlohmann::json::array();
  for (const net::RpcRequest& r : requests) {
    nlohmann::json a = r.faultCode ? net::errorMessage(r.id, r.faultCode, r.faultMessage) : guardedAnswer(r);
    if (!r.notification || r.faultCode) answers.push_back(std::move(a));
  }
  if (answers.empty()) return {};
  return serialise(batch ? answers : answers[0]);
}

// Whatever a method throws becomes an error answer carrying the request's id.
nlohmann::json RpcService::guardedAnswer(const net::RpcRequest& r) {
  try {
    return answer(r);
  } catch (const std::exception& e) {
    log_(r.method + ": " + e.what());
  } catch (...) {
    log_(r.method + ": falha desconhecida");
  }
  return net::errorMessage(r.id, net::kInternalError, kInternalText);
}

nlohmann::json RpcService::answer(const net::RpcRequest& r) {
  using namespace net;
  if (r.method == kPingMethod) {
    if (r.params.size() != 1 || !r.params[0].isText())
      return errorMessage(r.id, kInvalidParams, "rpc.ping espera o nome do objeto de servidor.");
    if (!registry_.hasObject(r.params[0].asText()))
      return errorMessage(r.id, kMethodNotFound, "Objeto de servidor desconhecido: " + r.params[0].asText() + ".");
    return resultMessage(r.id, Variant(true), {});
  }
  const Method* m = registry_.find(r.method);
  if (!m) return errorMessage(r.id, kMethodNotFound, "Método desconhecido: " + r.method + ".");
  VariantArray args = r.params;
  try {
    checkArguments(*m, args);
    auto lease = pool_->acquire();
    CallContext ctx{*lease};
    const Variant value = m->run(ctx, args);
    std::map<std::size_t, Variant> byRef;
    for (std::size_t i = 0; i < m->args.size(); ++i)
      if (m->args[i].byRef) byRef[i] = args[i];
    return resultMessage(r.id, value, byRef);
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

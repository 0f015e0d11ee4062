#include "net/rpc_message.h"

namespace pp::net {
namespace {

constexpr std::size_t kMaxBatch = 100;

// The id of a request, when it has one a fault can carry.
nlohmann::json readableId(const nlohmann::json& j) {
  if (!j.is_object()) return nullptr;
  const auto id = j.find("id");
  if (id == j.end() || !(id->is_string() || id->is_number_integer())) return nullptr;
  return *id;
}

RpcRequest parseFields(const nlohmann::json& j, const JsonLimits& limits) {
  if (!j.is_object()) throw RpcFault{kInvalidRequest, "A requisição deve ser um objeto JSON-RPC."};
  const auto version = j.find("jsonrpc");
  if (version == j.end() || *version != "2.0") throw RpcFault{kInvalidRequest, "A requisição deve trazer \"jsonrpc\": \"2.0\"."};
  const auto method = j.find("method");
  if (method == j.end() || !method->is_string()) throw RpcFault{kInvalidRequest, "A requisição deve trazer o nome do método."};
  RpcRequest r;
  const auto id = j.find("id");
  r.notification = id == j.end();
  if (!r.notification) {
    if (!id->is_null() && !id->is_string() && !id->is_number_integer())
      throw RpcFault{kInvalidRequest, "O \"id\" da requisição deve ser um número inteiro ou um texto."};
    r.id = *id;
  }
  r.method = method->get<std::string>();
  const auto params = j.find("params");
  if (params != j.end()) {
    if (!params->is_array()) throw RpcFault{kInvalidParams, "Os argumentos (\"params\") devem ser uma lista."};
    try {
      for (const auto& p : *params) r.params.push_back(variantFromJson(p, limits));
    } catch (const DecodeError& e) {
      throw RpcFault{kInvalidParams, e.what()};
    }
  }
  return r;
}

// Every refusal of a request whose id could be read carries that id.
RpcRequest parseOne(const nlohmann::json& j, const JsonLimits& limits) {
  try {
    return parseFields(j, limits);
  } catch (RpcFault& f) {
    f.id = readableId(j);
    throw;
  }
}

}  // namespace

std::string encodeRequest(std::int64_t id, const std::string& method, const VariantArray& params) {
  nlohmann::json args = nlohmann::json::array();
  for (const Variant& v : params) args.push_back(variantToJson(v));
  return nlohmann::json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(args)}}.dump();
}

RpcResponse decodeResponse(std::string_view body, const JsonLimits& limits) {
  RpcResponse r;
  nlohmann::json j;
  try {
    j = parseJson(body, limits);
  } catch (const DecodeError& e) {
    r.code = kParseError;
    r.message = std::string("Resposta inválida do servidor: ") + e.what();
    return r;
  }
  if (!j.is_object()) {
    r.code = kParseError;
    r.message = "Resposta inválida do servidor.";
    return r;
  }
  if (const auto err = j.find("error"); err != j.end() && err->is_object()) {
    r.code = err->value("code", kInternalError);
    r.message = err->value("message", std::string("Erro no servidor de aplicação."));
    return r;
  }
  const auto res = j.find("result");
  if (res == j.end() || !res->is_object() || !res->contains("value")) {
    r.code = kParseError;
    r.message = "Resposta inválida do servidor: falta o resultado.";
    return r;
  }
  try {
    r.value = variantFromJson((*res)["value"], limits);
    if (const auto refs = res->find("byRef"); refs != res->end() && refs->is_object())
      for (const auto& [key, v] : refs->items()) r.byRef[std::stoul(key)] = variantFromJson(v, limits);
  } catch (const std::exception& e) {
    r.code = kParseError;
    r.message = std::string("Resposta inválida do servidor: ") + e.what();
    return r;
  }
  r.ok = true;
  return r;
}

std::vector<RpcRequest> parseRequests(std::string_view body, bool& isBatch, const JsonLimits& limits) {
  nlohmann::json j;
  try {
    j = parseJson(body, limits);
  } catch (const DecodeError& e) {
    throw RpcFault{kParseError, e.what()};
  }
  isBatch = j.is_array();
  std::vector<RpcRequest> out;
  if (!isBatch) {
    out.push_back(parseOne(j, limits));
    return out;
  }
  if (j.empty()) throw RpcFault{kInvalidRequest, "Lista de requisições vazia."};
  if (j.size() > kMaxBatch) throw RpcFault{kInvalidRequest, "Lista de requisições longa demais."};
  for (const auto& one : j) {
    try {
      out.push_back(parseOne(one, limits));
    } catch (const RpcFault& f) {
      RpcRequest bad;
      bad.id = f.id;
      bad.faultCode = f.code;
      bad.faultMessage = f.message;
      out.push_back(std::move(bad));
    }
  }
  return out;
}

nlohmann::json resultMessage(const nlohmann::json& id, const Variant& value,
                             const std::map<std::size_t, Variant>& byRef) {
  nlohmann::json result{{"value", variantToJson(value)}};
  if (!byRef.empty()) {
    nlohmann::json refs = nlohmann::json::object();
    for (const auto& [i, v] : byRef) refs[std::to_string(i)] = variantToJson(v);
    result["byRef"] = std::move(refs);
  }
  return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

nlohmann::json errorMessage(const nlohmann::json& id, int code, const std::string& message) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

}  // namespace pp::net

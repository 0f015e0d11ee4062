#include "net/rpc_message.h"

#include "core/json_writer.h"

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

// The client's hot path: an answer may carry a packet of 100,000 rows, so it
// is read with the fast parser and its value decoded straight from it.
RpcResponse decodeResponse(std::string_view body, const JsonLimits& limits) {
  RpcResponse r;
  const auto invalid = [&r](const std::string& detail) {
    r.code = kParseError;
    r.message = "Resposta inválida do servidor" + detail;
    return r;
  };
  try {
    const JsonDocument doc(body, limits);
    using K = JsonDocument::Kind;
    if (doc.kind({}) != K::Object) return invalid(".");
    if (doc.kind({"error"}) == K::Object) {
      r.code = static_cast<int>(doc.integer({"error", "code"}).value_or(kInternalError));
      r.message = doc.text({"error", "message"}).value_or("Erro no servidor de aplicação.");
      return r;
    }
    if (doc.kind({"result"}) != K::Object || doc.kind({"result", "value"}) == K::Missing)
      return invalid(": falta o resultado.");
    r.value = doc.value({"result", "value"});
    for (const std::string& key : doc.keys({"result", "byRef"})) {
      std::size_t used = 0;
      const unsigned long index = key.empty() ? 0 : std::stoul(key, &used);
      if (key.empty() || used != key.size()) return invalid(": argumento por referência sem número.");
      r.byRef[index] = doc.value({"result", "byRef"}, key);
    }
  } catch (const std::exception& e) {  // DecodeError, and an index out of range
    return invalid(std::string(": ") + e.what());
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

std::string resultText(const nlohmann::json& id, const Variant& value, const std::map<std::size_t, Variant>& byRef) {
  // Members in key order, as the document form writes them.
  std::string out = "{\"id\":" + id.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                    ",\"jsonrpc\":\"2.0\",\"result\":{";
  if (!byRef.empty()) {
    std::map<std::string, const Variant*> refs;  // "10" before "2"
    for (const auto& [i, v] : byRef) refs.emplace(std::to_string(i), &v);
    out += "\"byRef\":{";
    for (const auto& [key, v] : refs) {
      if (out.back() != '{') out += ',';
      appendJsonString(out, key);
      out += ':';
      appendJson(out, *v);
    }
    out += "},";
  }
  out += "\"value\":";
  appendJson(out, value);
  out += "}}";
  return out;
}

nlohmann::json errorMessage(const nlohmann::json& id, int code, const std::string& message) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

}  // namespace pp::net

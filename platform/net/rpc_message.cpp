#include "net/rpc_message.h"

#include <simdjson.h>

#include <memory>

#include "core/json_writer.h"

namespace pp::net {
namespace {

constexpr std::size_t kMaxBatch = 100;

// A request's members, read from either parser's document: the fast one
// for the usual body, the document one for what the fast one refuses (it
// has the error texts).
struct NlRequestNode {
  const nlohmann::json* j;
  const JsonLimits* limits;

  bool isObject() const { return j->is_object(); }
  std::optional<NlRequestNode> find(const char* key) const {
    const auto it = j->find(key);
    if (it == j->end()) return std::nullopt;
    return NlRequestNode{&*it, limits};
  }
  bool isNull() const { return j->is_null(); }
  bool isString() const { return j->is_string(); }
  bool isInteger() const { return j->is_number_integer(); }
  bool isArray() const { return j->is_array(); }
  std::string text() const { return j->get<std::string>(); }
  nlohmann::json json() const { return *j; }
  template <class F>
  void forEach(F&& f) const {
    for (const auto& e : *j) f(variantFromJson(e, *limits));
  }
};

struct SjRequestNode {
  simdjson::dom::element e;
  const JsonLimits* limits;

  simdjson::dom::element_type type() const { return e.type(); }
  bool isObject() const { return type() == simdjson::dom::element_type::OBJECT; }
  // The last member of that name, as the document parser keeps it.
  std::optional<SjRequestNode> find(const char* key) const {
    std::optional<SjRequestNode> found;
    const simdjson::dom::object members = e.get_object().value_unsafe();
    for (const auto member : members)
      if (member.key == key) found = SjRequestNode{member.value, limits};
    return found;
  }
  bool isNull() const { return type() == simdjson::dom::element_type::NULL_VALUE; }
  bool isString() const { return type() == simdjson::dom::element_type::STRING; }
  bool isInteger() const {
    return type() == simdjson::dom::element_type::INT64 || type() == simdjson::dom::element_type::UINT64;
  }
  bool isArray() const { return type() == simdjson::dom::element_type::ARRAY; }
  std::string text() const { return std::string(e.get_string().value_unsafe()); }
  nlohmann::json json() const {
    switch (type()) {
      case simdjson::dom::element_type::STRING:
        return text();
      case simdjson::dom::element_type::INT64:
        return e.get_int64().value_unsafe();
      case simdjson::dom::element_type::UINT64:
        return e.get_uint64().value_unsafe();
      default:
        return nullptr;  // only strings, integers and null are ever kept
    }
  }
  template <class F>
  void forEach(F&& f) const {
    const simdjson::dom::array items = e.get_array().value_unsafe();
    for (const simdjson::dom::element x : items) f(variantFromFastJson(x, *limits));
  }
};

// The id of a request, when it has one a fault can carry.
template <class N>
nlohmann::json readableId(const N& j) {
  if (!j.isObject()) return nullptr;
  const auto id = j.find("id");
  if (!id || !(id->isString() || id->isInteger())) return nullptr;
  return id->json();
}

template <class N>
void readSession(const N& j, RpcSession& to);

template <class N>
RpcRequest parseFields(const N& j) {
  if (!j.isObject()) throw RpcFault{kInvalidRequest, "A requisição deve ser um objeto JSON-RPC."};
  const auto version = j.find("jsonrpc");
  if (!version || !version->isString() || version->text() != "2.0")
    throw RpcFault{kInvalidRequest, "A requisição deve trazer \"jsonrpc\": \"2.0\"."};
  const auto method = j.find("method");
  if (!method || !method->isString()) throw RpcFault{kInvalidRequest, "A requisição deve trazer o nome do método."};
  RpcRequest r;
  const auto id = j.find("id");
  r.notification = !id;
  if (!r.notification) {
    if (!id->isNull() && !id->isString() && !id->isInteger())
      throw RpcFault{kInvalidRequest, "O \"id\" da requisição deve ser um número inteiro ou um texto."};
    r.id = id->json();
  }
  r.method = method->text();
  const auto params = j.find("params");
  if (params) {
    if (!params->isArray()) throw RpcFault{kInvalidParams, "Os argumentos (\"params\") devem ser uma lista."};
    try {
      params->forEach([&](Variant v) { r.params.push_back(std::move(v)); });
    } catch (const DecodeError& e) {
      throw RpcFault{kInvalidParams, e.what()};
    }
  }
  readSession(j, r.session);
  return r;
}

// Each member a text of at most 100 bytes, or null.
template <class N>
void readSession(const N& j, RpcSession& to) {
  const auto session = j.find("session");
  if (!session || session->isNull()) return;
  if (!session->isObject()) throw RpcFault{kInvalidRequest, "A sessão (\"session\") da requisição deve ser um objeto."};
  const auto member = [&](const char* name, std::string& out) {
    const auto m = session->find(name);
    if (!m || m->isNull()) return;
    if (!m->isString() || m->text().size() > 100)
      throw RpcFault{kInvalidRequest, std::string("O campo \"") + name + "\" da sessão deve ser um texto curto."};
    out = m->text();
  };
  member("operator", to.operatorCode);
  member("module", to.module);
  member("tab", to.tab);
}

// Every refusal of a request whose id could be read carries that id.
template <class N>
RpcRequest parseOne(const N& j) {
  try {
    return parseFields(j);
  } catch (RpcFault& f) {
    f.id = readableId(j);
    throw;
  }
}

// One request, or a batch whose faulty members carry their fault.
template <class N, class EachMember>
std::vector<RpcRequest> parseBody(const N& root, bool isBatch, std::size_t size, EachMember&& eachMember) {
  std::vector<RpcRequest> out;
  if (!isBatch) {
    out.push_back(parseOne(root));
    return out;
  }
  if (size == 0) throw RpcFault{kInvalidRequest, "Lista de requisições vazia."};
  if (size > kMaxBatch) throw RpcFault{kInvalidRequest, "Lista de requisições longa demais."};
  out.reserve(size);
  eachMember([&out](const N& one) {
    try {
      out.push_back(parseOne(one));
    } catch (const RpcFault& f) {
      RpcRequest bad;
      bad.id = f.id;
      bad.faultCode = f.code;
      bad.faultMessage = f.message;
      out.push_back(std::move(bad));
    }
  });
  return out;
}

// The fast parser keeps its buffers per thread between requests, up to
// this size; a larger body gets a parser of its own.
constexpr std::size_t kKeptParserBytes = std::size_t{1} << 20;
thread_local simdjson::dom::parser keptParser;

}  // namespace

std::string encodeRequest(std::int64_t id, const std::string& method, const VariantArray& params,
                          const RpcSession& session) {
  nlohmann::json args = nlohmann::json::array();
  for (const Variant& v : params) args.push_back(variantToJson(v));
  nlohmann::json request{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(args)}};
  nlohmann::json declared = nlohmann::json::object();
  for (const auto& [name, value] : {std::pair{"operator", &session.operatorCode}, std::pair{"module", &session.module},
                                    std::pair{"tab", &session.tab}})
    if (!value->empty()) declared[name] = *value;
  if (!declared.empty()) request["session"] = std::move(declared);
  return request.dump();
}

namespace {

// An answer read with the fast parser, its value decoded straight from it.
RpcResponse decodeWithDocument(std::string_view body, const JsonLimits& limits) {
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

// Answers below this size are read by the document alone.
constexpr std::size_t kLargeAnswerBytes = std::size_t{64} << 10;

// An answer whose value is a large packet: its rows are read in one pass
// straight into packed cells, and the rest of the answer (the rows' list cut out)
// by the document, so every rule is checked as for any answer. Nothing when
// the answer has another shape; the document then reads all of it.
std::optional<RpcResponse> decodeWithLargePacket(std::string_view body, const JsonLimits& limits) {
  if (body.size() < kLargeAnswerBytes) return std::nullopt;
  auto rows = readPacketRowsOnDemand(body, {"result", "value"}, limits);
  if (!rows) return std::nullopt;
  RpcResponse r = decodeWithDocument(withoutRows(body, *rows), limits);
  if (!r.ok || !putRowsBack(r.value, std::move(*rows))) return std::nullopt;
  return r;
}

}  // namespace

// The client's hot path: an answer may carry a packet of 100,000 rows.
RpcResponse decodeResponse(std::string_view body, const JsonLimits& limits) {
  if (auto r = decodeWithLargePacket(body, limits)) return std::move(*r);
  return decodeWithDocument(body, limits);
}

std::vector<RpcRequest> parseRequests(std::string_view body, bool& isBatch, const JsonLimits& limits) {
  try {
    checkJsonLimits(body, limits);
  } catch (const DecodeError& e) {
    throw RpcFault{kParseError, e.what()};
  }
  const simdjson::padded_string padded(body.data(), body.size());
  std::unique_ptr<simdjson::dom::parser> ownParser;
  if (body.size() > kKeptParserBytes) ownParser = std::make_unique<simdjson::dom::parser>();
  simdjson::dom::parser& parser = ownParser ? *ownParser : keptParser;
  simdjson::dom::element root;
  if (parser.parse(padded).get(root) == simdjson::SUCCESS) {
    isBatch = root.type() == simdjson::dom::element_type::ARRAY;
    const simdjson::dom::array members = isBatch ? root.get_array().value_unsafe() : simdjson::dom::array();
    return parseBody(SjRequestNode{root, &limits}, isBatch, isBatch ? members.size() : 1, [&](const auto& f) {
      for (const simdjson::dom::element e : members) f(SjRequestNode{e, &limits});
    });
  }
  nlohmann::json j;
  try {
    j = parseJson(body, limits);
  } catch (const DecodeError& e) {
    throw RpcFault{kParseError, e.what()};
  }
  isBatch = j.is_array();
  return parseBody(NlRequestNode{&j, &limits}, isBatch, j.size(), [&](const auto& f) {
    for (const auto& one : j) f(NlRequestNode{&one, &limits});
  });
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

/*
 * Hands JSON-RPC request bodies as plain text to the service's handle() and checks the answer
 * text: error codes, ids, wording, batches, notifications and size limits. No connection is
 * involved, so malformed bytes reach the parser exactly as written. Some tests change what they
 * run on by storing invalid text, dropping a table or registering methods that throw. The two
 * limit tests build a service of their own with small limits on the same database. The suite runs
 * on SQLite only.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "server_fixture.h"

namespace pp::server::test {
namespace {

class RpcServiceTest : public ServerTest {
 protected:
  // Parses the answer, which fails on an empty text. A lone notification is answered with nothing,
  // so its test calls handle() directly.
  nlohmann::json raw(const std::string& body) { return nlohmann::json::parse(server_->service().handle(body)); }
  int code(const std::string& body) { return raw(body)["error"]["code"].get<int>(); }
};

// Every refusal of a request whose id could be read carries that id.
TEST_P(RpcServiceTest, RefusesBadRequestsWithTheStandardCodes) {
  // The order of the checks shows in the codes. "subtract" is no known method, yet its params
  // object is refused as invalid params first, whereas DropEverything with a proper list gets as
  // far as the method lookup. GetConsumo takes one text, so an empty list, a number and named
  // params are refused alike.
  const struct {
    std::string body;
    int code;
    // Cases without a third value expect id 1. Those with nullptr expect a JSON null, because the
    // body could not be parsed or, as with 1.5, the id is not of an accepted kind.
    nlohmann::json id = 1;
  } cases[] = {
      {"{not json", net::kParseError, nullptr},
      {"\xff", net::kParseError, nullptr},
      {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"x\xff\"}", net::kParseError, nullptr},
      {std::string(200, '[') + std::string(200, ']'), net::kParseError, nullptr},  // nested too deep
      {R"({"id":1,"method":"PLA01900.rdmParamPla.GetNDPCAL"})", net::kInvalidRequest},
      {R"({"jsonrpc":"2.0","id":1,"method":7})", net::kInvalidRequest},
      {R"({"jsonrpc":"2.0","id":1.5,"method":"rpc.ping"})", net::kInvalidRequest, nullptr},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.DropEverything","params":[]})", net::kMethodNotFound},
      {R"({"jsonrpc":"2.0","id":1,"method":"Nada.rdmNada.GetNDPCAL","params":[]})", net::kMethodNotFound},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.GetConsumo","params":[]})", net::kInvalidParams},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.GetConsumo","params":[12]})", net::kInvalidParams},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.SetNDPCAL","params":["x"]})", net::kInvalidParams},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.GetConsumo","params":{"a":1}})", net::kInvalidParams},
      {R"({"jsonrpc":"2.0","id":3,"method":"subtract","params":{}})", net::kInvalidParams, 3},
      {R"({"jsonrpc":"2.0","id":"x","method":"PLA01900.rdmParamPla.SetNDPCAL","params":[{"fields":7}]})",
       net::kInvalidParams, "x"},
      {R"({"jsonrpc":"2.0","id":1,"method":"rpc.ping","params":["Xyz.rdmXyz"]})", net::kMethodNotFound},
  };
  for (const auto& c : cases) {
    const nlohmann::json r = raw(c.body);
    EXPECT_EQ(r["error"]["code"], c.code) << c.body;
    EXPECT_EQ(r["id"], c.id) << c.body;
  }
}

// The server's own wording, never the JSON library's (which quotes the
// offending bytes).
TEST_P(RpcServiceTest, WordsParseErrorsItself) {
  // Covers a wrong token, a byte that UTF-8 does not have, a list cut short, an empty body, and C3
  // 28, where a two-byte character lacks its second byte.
  for (const std::string body : {"{not json", "\xff", "[1,", "", "[\"\xC3\x28\"]"}) {
    const std::string message = raw(body)["error"]["message"];
    // rfind with position 0 looks only at the start of the text, so this checks the prefix.
    EXPECT_EQ(message.rfind("JSON inválido: ", 0), 0u) << message;
    // The JSON library's exception texts carry this marker, so finding it would mean that one was
    // passed on.
    EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
  }
}

// Every answer serialises: a stored text that is not UTF-8 goes out with
// the bad bytes replaced, and anything a method throws is an error answer.
TEST_P(RpcServiceTest, AnswersWhatCannotBeSerialisedOrThrowsAsIs) {
  // Stores the bytes 41 FF 42 in the name of the first range. FF cannot occur in UTF-8, and the
  // JSON library by default throws when it has to write such a text.
  server_->pool().acquire()->execute(
      "UPDATE SINASAFRA SET NMSINASAFRA = CAST(X'41FF42' AS TEXT) WHERE VRLIMINFSAFR = (SELECT MIN(VRLIMINFSAFR) FROM "
      "SINASAFRA)");
  const nlohmann::json read = raw(R"({"jsonrpc":"2.0","id":5,"method":"PLA01900.rdmParamPla.GetSinaSafra"})");
  ASSERT_TRUE(read.contains("result")) << read.dump();
  // Only the bad byte is replaced, by U+FFFD; the A and B around it survive.
  EXPECT_EQ(read["result"]["value"]["rows"][0][2], "A\uFFFDB");

  // An int does not derive from std::exception, so a handler for that class alone would let it
  // through. The return type is spelled out because a body that only throws would be deduced as
  // void.
  server_->service().registry().add("PLA01900.rdmParamPla", "Explode", {},
                                    [](CallContext&, VariantArray&) -> Variant { throw 42; });
  server_->service().registry().add("PLA01900.rdmParamPla", "Estoura", {},
                                    [](CallContext&, VariantArray&) -> Variant { throw std::bad_alloc(); });
  for (const char* method : {"Explode", "Estoura"}) {
    const nlohmann::json r =
        raw(std::string(R"({"jsonrpc":"2.0","id":6,"method":"PLA01900.rdmParamPla.)") + method + "\"}");
    EXPECT_EQ(r["error"]["code"], net::kInternalError) << method;
    // Both failures give the same general sentence, with nothing of what was thrown.
    EXPECT_EQ(r["error"]["message"], "Erro interno do servidor de aplicação.");
    EXPECT_EQ(r["id"], 6);
  }
}

TEST_P(RpcServiceTest, MatchesMethodsWithoutRegardToCase) {
  const nlohmann::json r =
      raw(R"({"jsonrpc":"2.0","id":"a","method":"pla01900.RDMPARAMPLA.getsinasafra","params":[]})");
  EXPECT_EQ(r["id"], "a");
  EXPECT_TRUE(r.contains("result"));
  // The object name given to rpc.ping is matched without regard to case too.
  EXPECT_EQ(raw(R"({"jsonrpc":"2.0","id":2,"method":"rpc.ping","params":["cus.rdmcustprod"]})")["result"]["value"],
            true);
}

TEST_P(RpcServiceTest, AnswersAMethodFailureWithTheServersTextOnly) {
  const nlohmann::json r =
      raw(R"({"jsonrpc":"2.0","id":3,"method":"PLA01900.rdmParamPla.GetTipoOper","params":["X","T"]})");
  EXPECT_EQ(r["error"]["code"], net::kServerError);
  // A reason worded by the method itself reaches the client unchanged, unlike the database failure
  // in the next test.
  EXPECT_EQ(r["error"]["message"], "Tipo de movimento inválido: informe \"S\" (saída) ou \"E\" (entrada).");
}

TEST_P(RpcServiceTest, KeepsTheDatabasesOwnTextForTheLog) {
  // Without its table the read fails inside the database. The client gets a general sentence that
  // shows neither the table's name nor the database's message.
  server_->pool().acquire()->execute("DROP TABLE TIPORETI");
  const nlohmann::json r = raw(R"({"jsonrpc":"2.0","id":4,"method":"PLA01900.rdmParamPla.getTipoReti","params":[0]})");
  EXPECT_EQ(r["error"]["code"], net::kServerError);
  EXPECT_EQ(r["error"]["message"], "Não foi possível consultar o banco de dados. Tente novamente.");
}

TEST_P(RpcServiceTest, AnswersBatchesAndStaysSilentForNotifications) {
  // Three entries give two answers: a result for the first, nothing for the notification, and an
  // error with id 3 for the wrong protocol version. One bad entry does not spoil the others.
  const nlohmann::json r = raw(R"([{"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.GetSinaSafra"},
                                   {"jsonrpc":"2.0","method":"PLA01900.rdmParamPla.GetSinaSafra"},
                                   {"jsonrpc":"1.0","id":3,"method":"x"}])");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_TRUE(r[0].contains("result"));
  EXPECT_EQ(r[1]["id"], 3);
  EXPECT_EQ(r[1]["error"]["code"], net::kInvalidRequest);
  // A notification on its own gets an empty text, not an empty list or a null.
  EXPECT_EQ(server_->service().handle(R"({"jsonrpc":"2.0","method":"PLA01900.rdmParamPla.GetSinaSafra"})"), "");
}

TEST_P(RpcServiceTest, ServesTheCostTypesOfTheCostObject) {
  const net::RpcResponse r = call("Cus.rdmCustProd.ListaTipoCusto");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.value.asPacket()->rows.size(), 6u);
  EXPECT_EQ(r.value.asPacket()->rows[0][1], Variant("Custo Médio"));
}

// The request fuzzer's corpus: every body answers JSON, or nothing for
// notifications alone.
TEST_P(RpcServiceTest, AnswersEveryBodyOfTheFuzzCorpus) {
  // Counts the files so that an empty directory cannot pass as success; at least six are expected.
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PLAPARAM_FUZZ_CORPUS) / "rpc")) {
    // Binary mode keeps line ends and control bytes as they are in the file.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string body{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string answer = server_->service().handle(body);
    // accept() only tells whether the text is valid JSON and does not throw, so a bad answer is
    // reported together with its file.
    EXPECT_TRUE(answer.empty() || nlohmann::json::accept(answer)) << entry.path() << ": " << answer;
    ++replayed;
  }
  EXPECT_GT(replayed, 5);
}

// Values and list items are counted before the text is read; commas and
// brackets inside texts are not.
TEST_P(RpcServiceTest, RefusesRequestsOfTooManyValuesOrItemsBeforeReadingThem) {
  CallLimits limits;
  limits.maxValues = 20;
  limits.maxItems = 5;
  RpcService service(
      openDatabase(target_, 1), {std::size_t{1} << 20, 64}, [](const std::string&) {}, limits);
  const auto ping = [](const std::string& params) {
    return R"({"jsonrpc":"2.0","id":1,"method":"rpc.ping","params":)" + params + "}";
  };
  // The nested lists stay within 5 items each but come to 21 values: the request object, its three
  // plain members, the params list, 4 lists and 12 empty ones. Six members of an object count as
  // six items, just like those of a list.
  const struct {
    std::string body;
    const char* refusal;  // empty: not refused for its size
  } cases[] = {
      {ping(R"(["PLA01900.rdmParamPla"])"), ""},
      {ping(R"(["a,b,c,d,e,f,[[[,,,,,,,,,,,,,,,,,,,,,,"])"), ""},
      {ping("[[1,2,3,4,5]]"), ""},
      {ping("[[1,2,3,4,5,6]]"), "Uma lista da requisição passa do limite de 5 itens."},
      {ping("[[[],[],[]],[[],[],[]],[[],[],[]],[[],[],[]]]"), "A requisição passa do limite de 20 valores."},
      {ping("[{\"a\":1,\"b\":2,\"c\":3,\"d\":4,\"e\":5,\"f\":6}]"),
       "Uma lista da requisição passa do limite de 5 itens."},
  };
  for (const auto& c : cases) {
    const nlohmann::json r = nlohmann::json::parse(service.handle(c.body));
    if (*c.refusal) {
      EXPECT_EQ(r["error"]["code"], net::kInvalidParams) << c.body;
      EXPECT_EQ(r["error"]["message"], c.refusal) << c.body;
    } else {
      // Requests within the limits may still fail for another reason, since a list is no object
      // name, so only the word "limite" counts against them. contains() has to come first, because
      // reading a missing key of a const JSON object is undefined.
      EXPECT_FALSE(r.contains("error") && r["error"]["message"].get<std::string>().find("limite") != std::string::npos)
          << c.body << ": " << r.dump();
    }
  }
}

// An answer over the limit is refused before its text is written.
TEST_P(RpcServiceTest, RefusesAnAnswerOverItsSizeLimit) {
  CallLimits limits;
  limits.maxAnswerBytes = 600;
  RpcService service(
      openDatabase(target_, 1), {std::size_t{1} << 20, 64}, [](const std::string&) {}, limits);
  // This read answers more than 600 bytes, while the GetDiretorio one below fits.
  const std::string big = net::encodeRequest(1, "PLA01900.rdmParamPla.getProdNAlt", {"0004"});
  const nlohmann::json refused = nlohmann::json::parse(service.handle(big));
  EXPECT_EQ(refused["error"]["code"], net::kServerError) << refused.dump().substr(0, 300);
  EXPECT_EQ(refused["error"]["message"],
            "A resposta passaria do limite de 600 bytes do servidor; consulte menos dados de uma vez.");
  const std::string small = net::encodeRequest(2, "PLA01900.rdmParamPla.GetDiretorio", {"PLA05100"});
  EXPECT_TRUE(nlohmann::json::parse(service.handle(small)).contains("result"));
  // The same request passes on the fixture's own service, so the refusal above came from the limit
  // and not from the request.
  EXPECT_TRUE(nlohmann::json::parse(server_->service().handle(big)).contains("result"));  // the usual limit
}

// The cast of X'41FF42' to text above relies on SQLite, so another backend added here would need
// its own way to store the bad byte.
INSTANTIATE_TEST_SUITE_P(Backends, RpcServiceTest, ::testing::Values(pp::test::kSqlite),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace pp::server::test

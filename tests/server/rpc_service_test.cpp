#include "server_fixture.h"

namespace pp::server::test {
namespace {

class RpcServiceTest : public ServerTest {
 protected:
  nlohmann::json raw(const std::string& body) { return nlohmann::json::parse(server_->service().handle(body)); }
  int code(const std::string& body) { return raw(body)["error"]["code"].get<int>(); }
};

TEST_P(RpcServiceTest, RefusesBadRequestsWithTheStandardCodes) {
  const struct {
    std::string body;
    int code;
  } cases[] = {
      {"{not json", net::kParseError},
      {std::string(200, '[') + std::string(200, ']'), net::kParseError},  // nested too deep
      {R"({"id":1,"method":"PLA01900.rdmParamPla.GetNDPCAL"})", net::kInvalidRequest},
      {R"({"jsonrpc":"2.0","id":1,"method":7})", net::kInvalidRequest},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.DropEverything","params":[]})", net::kMethodNotFound},
      {R"({"jsonrpc":"2.0","id":1,"method":"Nada.rdmNada.GetNDPCAL","params":[]})", net::kMethodNotFound},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.GetConsumo","params":[]})", net::kInvalidParams},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.GetConsumo","params":[12]})", net::kInvalidParams},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.SetNDPCAL","params":["x"]})", net::kInvalidParams},
      {R"({"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.GetConsumo","params":{"a":1}})", net::kInvalidParams},
      {R"({"jsonrpc":"2.0","id":1,"method":"rpc.ping","params":["Xyz.rdmXyz"]})", net::kMethodNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(code(c.body), c.code) << c.body;
}

TEST_P(RpcServiceTest, MatchesMethodsWithoutRegardToCase) {
  const nlohmann::json r =
      raw(R"({"jsonrpc":"2.0","id":"a","method":"pla01900.RDMPARAMPLA.getsinasafra","params":[]})");
  EXPECT_EQ(r["id"], "a");
  EXPECT_TRUE(r.contains("result"));
  EXPECT_EQ(raw(R"({"jsonrpc":"2.0","id":2,"method":"rpc.ping","params":["cus.rdmcustprod"]})")["result"]["value"], true);
}

TEST_P(RpcServiceTest, AnswersAMethodFailureWithTheServersTextOnly) {
  const nlohmann::json r = raw(R"({"jsonrpc":"2.0","id":3,"method":"PLA01900.rdmParamPla.GetTipoOper","params":["X","T"]})");
  EXPECT_EQ(r["error"]["code"], net::kServerError);
  EXPECT_EQ(r["error"]["message"], "Tipo de movimento inválido: informe \"S\" (saída) ou \"E\" (entrada).");
}

TEST_P(RpcServiceTest, KeepsTheDatabasesOwnTextForTheLog) {
  server_->pool().acquire()->execute("DROP TABLE TIPORETI");
  const nlohmann::json r = raw(R"({"jsonrpc":"2.0","id":4,"method":"PLA01900.rdmParamPla.getTipoReti","params":[0]})");
  EXPECT_EQ(r["error"]["code"], net::kServerError);
  EXPECT_EQ(r["error"]["message"], "Não foi possível consultar o banco de dados. Tente novamente.");
}

TEST_P(RpcServiceTest, AnswersBatchesAndStaysSilentForNotifications) {
  const nlohmann::json r = raw(R"([{"jsonrpc":"2.0","id":1,"method":"PLA01900.rdmParamPla.GetSinaSafra"},
                                   {"jsonrpc":"2.0","method":"PLA01900.rdmParamPla.GetSinaSafra"},
                                   {"jsonrpc":"1.0","id":3,"method":"x"}])");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_TRUE(r[0].contains("result"));
  EXPECT_EQ(r[1]["id"], 3);
  EXPECT_EQ(r[1]["error"]["code"], net::kInvalidRequest);
  EXPECT_EQ(server_->service().handle(R"({"jsonrpc":"2.0","method":"PLA01900.rdmParamPla.GetSinaSafra"})"), "");
}

TEST_P(RpcServiceTest, ServesTheCostTypesOfTheCostObject) {
  const net::RpcResponse r = call("Cus.rdmCustProd.ListaTipoCusto");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.value.asPacket()->rows.size(), 6u);
  EXPECT_EQ(r.value.asPacket()->rows[0][1], Variant("Custo Médio"));
}

INSTANTIATE_TEST_SUITE_P(Backends, RpcServiceTest, ::testing::Values(pp::test::kSqlite),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pp::server::test

// The cost-type and default-branch units against the real server objects
// (in process) on a fresh SQLite database.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "core/errors.h"
#include "forms/combobox.h"
#include "host/lib00200.h"
#include "host/lib00500.h"
#include "host/net_connection.h"
#include "server/embedded.h"

namespace pp {
namespace {

// Each test gets its own database file and its own in-process server, with two connections bound
// to different objects of that server. Nothing one test writes is seen by the next.
class LibUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter keeps file and server names apart within one process, and the process id does so
    // between processes running at once.
    static int n = 0;
    path = std::filesystem::temp_directory_path() /
           ("plaparam-host-lib-" + std::to_string(::getpid()) + "-" + std::to_string(++n) + ".db");
    std::filesystem::remove(path);
    server = std::make_unique<server::EmbeddedServer>(path.string(), "host-lib-" + std::to_string(n));
    auto lease = server->pool().acquire();
    // Branch 0002 has 0001 as its default branch, which maintains only PARAMPLANEJA for it. Branch
    // 0005 has no default branch. The tests below rest on these differences.
    for (const char* sql : {
             "INSERT INTO FILIAL (CDFILIAL, NMFILIAL, IDCNTRRESC, CDFILCENTPME, IDFILCENTPME, CDFILIPADR) VALUES "
             "('0001', 'Cozinha Central Campinas', 'N', NULL, 'S', NULL), "
             "('0002', 'Hospital Santa Luzia', 'N', '0001', 'N', '0001'), "
             "('0005', 'Metalúrgica Paulista', 'N', '0001', 'N', NULL)",
             "INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0002', 'PARAMPLANEJA')",
             "INSERT INTO TIPOCUSTO (CDTIPOCUSTO, NMTIPOCUSTO, IDMOEDCUSTO) VALUES "
             "('01', 'Custo Médio', '1'), ('02', 'Última Compra', '1'), ('05', 'Custo em Dólar', '2')",
         })
      lease->execute(sql);
    estoque.setServerName("Est00000.rdmEstoque");
    estoque.setHost(server->host());
    // A failing call now answers its text instead of raising, so an Error seen in these tests is
    // raised by the Lib functions from that answer.
    estoque.setThrowException(false);
    custos.setServerName("Cus.rdmCustProd");
    custos.setHost(server->host());
    custos.setThrowException(false);
  }
  void TearDown() override {
    // The server goes first, so that its database is closed before the file is deleted. SQLite may
    // leave -wal and -shm files beside it; the error code keeps a missing one from throwing.
    server.reset();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix, ec);
  }

  std::filesystem::path path;
  std::unique_ptr<server::EmbeddedServer> server;
  TNetConnection estoque;
  TNetConnection custos;
};

TEST_F(LibUnits, UtilizaFilialPadraoRefusesTablesTheDefaultBranchMaintainsAndAlwaysDisconnects) {
  EXPECT_NO_THROW(Lib00200::UtilizaFilialPadrao(estoque, "0005", {"PARAMPLANEJA"}));
  EXPECT_FALSE(estoque.connected());
  EXPECT_NO_THROW(Lib00200::UtilizaFilialPadrao(estoque, "0002", {"PARAMFILIAL"}));

  estoque.setConnected(true);  // left connected by the caller: closed all the same
  try {
    Lib00200::UtilizaFilialPadrao(estoque, "0002", {"PARAMPLANEJA"});
    FAIL() << "a table the default branch maintains must be refused";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("0001"), std::string::npos) << e.what();  // names the default branch
  }
  EXPECT_FALSE(estoque.connected());
  // The log outlives the disconnections and counts the refused call too.
  EXPECT_EQ(estoque.callLog(),
            (std::vector<std::string>{"UtilizaFilialPadrao", "UtilizaFilialPadrao", "UtilizaFilialPadrao"}));
}

TEST_F(LibUnits, AtualizaFilialPadraoRaisesTheServersRefusalAndDisconnects) {
  EXPECT_EQ(Lib00200::AtualizaFilialPadrao(estoque, "0001", "PARAMPLANEJA", "", ""), "");
  EXPECT_FALSE(estoque.connected());
  EXPECT_THROW(Lib00200::AtualizaFilialPadrao(estoque, "0001", "NAOEXISTE", "", ""), Error);
  EXPECT_FALSE(estoque.connected());
}

TEST_F(LibUnits, CostTypesFillBoxesAndPositionsGiveTheirNumbers) {
  const std::vector<std::string> names = Lib00500::ListaTipoCusto(custos);
  EXPECT_EQ(names, (std::vector<std::string>{"Custo Médio", "Última Compra", "Custo em Dólar"}));
  // Positions count from 0 in the list just read, while the number comes from the code: position 2
  // is '05', so 5. No connection is passed here, so ListaTipoCusto has to run first.
  EXPECT_EQ(Lib00500::NumeroTipoCusto(2), 5);
  EXPECT_EQ(Lib00500::NumeroTipoCusto(0), 1);
  EXPECT_EQ(Lib00500::NumeroTipoCusto(-1), 0);  // nothing chosen

  ComboBox box;
  box.setItems(names);
  Lib00500::PreencheCombo(box, "05", "");
  EXPECT_EQ(box.itemIndex(), 2);
  // Codes match by number, so "2" finds '02' at position 1. With an empty code the name decides,
  // and when neither matches the earlier choice is cleared to -1.
  Lib00500::PreencheCombo(box, "2", "");
  EXPECT_EQ(box.itemIndex(), 1);
  Lib00500::PreencheCombo(box, "", "Custo Médio");
  EXPECT_EQ(box.itemIndex(), 0);
  Lib00500::PreencheCombo(box, "09", "Outro");
  EXPECT_EQ(box.itemIndex(), -1);
}

}  // namespace
}  // namespace pp

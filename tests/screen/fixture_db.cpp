/*
 * Seeds a small database from a fixed SQL script and hands out one shared connection to it. The
 * constructor only picks the target; the first open() connects and runs the script, and later
 * calls return the same connection. open() does not check for an empty target itself, so a test
 * asks available() first.
 */
#include "tests/screen/fixture_db.h"

#include "test_database.h"

namespace pp::test {

namespace {

// Run in order, so each CREATE TABLE must precede its INSERT. Literals with no comma between them
// join into one statement, as in FILIAL. Some rows go in out of key order ('002' before '001'),
// and PRATO repeats code '1001' under 'P' and '0002', which its two-column key allows.
const char* const kRows[] = {
    "CREATE TABLE NUTRIENTE (CDNUTRIENTE VARCHAR(3) PRIMARY KEY, NMNUTRIENTE VARCHAR(40))",
    "INSERT INTO NUTRIENTE VALUES ('002', 'Proteína'), ('001', 'Carboidrato'), ('010', 'Sódio')",
    "CREATE TABLE GRUPOPER (CDGRUPOPER VARCHAR(2) PRIMARY KEY, DSGRUPOPER VARCHAR(30))",
    "INSERT INTO GRUPOPER VALUES ('02', 'Nutricionistas'), ('01', 'Gerentes')",
    "CREATE TABLE FILIAL (CDFILIAL VARCHAR(4) PRIMARY KEY, NMFILIAL VARCHAR(30), IDCNTRRESC VARCHAR(1),"
    " CDFILCENTPME VARCHAR(4), IDFILCENTPME VARCHAR(1))",
    "INSERT INTO FILIAL VALUES ('0001', 'Matriz', 'N', NULL, 'S'), ('0002', 'Hospital Sul', 'N', '0001', 'N'),"
    " ('0003', 'Escola Norte', 'S', '0001', 'N')",
    "CREATE TABLE PRODUTO (CDPRODUTO VARCHAR(10) PRIMARY KEY, CDARVPROD VARCHAR(20), CDNVPRODUTO VARCHAR(1),"
    " NMPRODUTO VARCHAR(50))",
    "INSERT INTO PRODUTO VALUES ('P2', '01.002', '3', 'Feijão'), ('P1', '01.001', '3', 'Arroz'),"
    " ('G1', '01', '1', 'Grãos')",
    "CREATE TABLE TIPOPRAT (CDTIPOPRAT VARCHAR(2) PRIMARY KEY, NMTIPOPRAT VARCHAR(15))",
    "INSERT INTO TIPOPRAT VALUES ('02', 'Guarnição'), ('01', 'Prato Principal')",
    "CREATE TABLE PRATO (CDPRATO VARCHAR(10), CDFILAUXPRAT VARCHAR(4), CDNVPRATO VARCHAR(1), NMPRATO VARCHAR(40),"
    " PRIMARY KEY (CDPRATO, CDFILAUXPRAT))",
    "INSERT INTO PRATO VALUES ('1001', 'P', '3', 'Arroz branco'), ('1001', '0002', '3', 'Arroz da casa'),"
    " ('1002', '0003', '3', 'Feijoada'), ('10', 'P', '2', 'Grupo arroz'), ('1003', 'P', '3', 'Salada')",
    "CREATE TABLE TIPOCARD (CDFILCENTPME VARCHAR(4), CDTIPOCARD VARCHAR(10), NMTIPOCARD VARCHAR(100),"
    " PRIMARY KEY (CDFILCENTPME, CDTIPOCARD))",
    "INSERT INTO TIPOCARD VALUES ('0001', 'DIETA', 'Cardápio Dieta'), ('0001', 'NORMAL', 'Cardápio Normal'),"
    " ('0002', 'LANCHE', 'Lanche')",
};

}  // namespace

LookupFixture::LookupFixture(const std::string& backend) : target_(freshDatabase(backend)) {}

LookupFixture::~LookupFixture() = default;

std::shared_ptr<db::Connection> LookupFixture::open() {
  // Running the script again on the same database would fail at the first CREATE TABLE.
  if (!connection_) {
    connection_ = db::Connection::open(target_);
    for (const char* sql : kRows) connection_->execute(sql);
  }
  return connection_;
}

}  // namespace pp::test

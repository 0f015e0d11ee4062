/*
 * Builds a small SQLite database in a fresh temporary file and installs its connection in the
 * process-wide host context, with operator ANA and branch 0001. The destructor undoes this in
 * reverse: context first, then connection, then files. As the context is shared, two live
 * instances would replace each other's settings.
 */
#include "suite_fixture.h"

#include <unistd.h>
#include <atomic>

namespace pp::test {
namespace {

// The statements run in order, tables before their rows. ANA may use every branch through her 'S'
// flag and needs no OPERFILI row; JOAO has 'N' and is limited to 0002.
const char* const kSchema[] = {
    ("CREATE TABLE FILIAL (CDFILIAL VARCHAR(4) PRIMARY KEY, NMFILIAL VARCHAR(30), IDCNTRRESC VARCHAR(1),"
     " CDFILCENTPME VARCHAR(4), IDFILCENTPME VARCHAR(1))"),
    "CREATE TABLE OPERADOR (CDOPERADOR VARCHAR(10) PRIMARY KEY, NMOPERADOR VARCHAR(40), IDTODASFILI VARCHAR(1))",
    "CREATE TABLE OPERFILI (CDOPERADOR VARCHAR(10), CDFILIAL VARCHAR(4), PRIMARY KEY (CDOPERADOR, CDFILIAL))",
    "CREATE TABLE NUTRIENTE (CDNUTRIENTE VARCHAR(3) PRIMARY KEY, NMNUTRIENTE VARCHAR(40))",
    "INSERT INTO FILIAL VALUES ('0001', 'Cozinha Central Campinas', 'N', NULL, 'S')",
    "INSERT INTO FILIAL VALUES ('0002', 'Hospital Santa Luzia', 'N', '0001', 'N')",
    "INSERT INTO FILIAL VALUES ('0003', 'Escola Estadual Rio Claro', 'S', '0001', 'N')",
    "INSERT INTO OPERADOR VALUES ('ANA', 'Ana Souza', 'S')",
    "INSERT INTO OPERADOR VALUES ('JOAO', 'João Lima', 'N')",
    "INSERT INTO OPERFILI VALUES ('JOAO', '0002')",
    "INSERT INTO NUTRIENTE VALUES ('001', 'Carboidratos')",
    "INSERT INTO NUTRIENTE VALUES ('002', 'Proteínas')",
    "INSERT INTO NUTRIENTE VALUES ('010', 'Sódio')",
};

}  // namespace

SuiteDb::SuiteDb() {
  static std::atomic<int> serial{0};
  path_ = std::filesystem::temp_directory_path() /
          ("plaparam-host-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".db");
  std::filesystem::remove(path_);
  db_ = std::shared_ptr<db::Connection>(db::Connection::open(path_.string()));
  for (const char* sql : kSchema) db_->execute(sql);
  host::HostContext ctx;
  ctx.operador = "ANA";
  ctx.filiProc = "0001";
  ctx.database = db_;
  host::setContext(std::move(ctx));
}

SuiteDb::~SuiteDb() {
  // The context holds a share of the connection, so it must be emptied as well before the file can
  // be closed and deleted.
  host::setContext({});
  db_.reset();
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix, ec);
}

}  // namespace pp::test

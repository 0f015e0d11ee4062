/*
 * Builds the surroundings of a screen test: a fresh database, an embedded server over it with the
 * demo company, and a host session pointing at both. The constructor prepares the session without
 * installing it, so a test can change it until open() hands it to the host and creates the screen.
 * The destructor releases the forms before it clears the global search service and context.
 */
#include "tests/screen/screen_fixture.h"
#include "module/tela_param_pla.h"

#include <stdexcept>

#include "db/connection.h"
#include "host/search_service.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "shell/Cli_pla01900.h"
#include "test_database.h"

namespace pp::test {

std::unique_ptr<server::EmbeddedServer> serveScreen() {
  static int n = 0;
  auto server = std::make_unique<server::EmbeddedServer>(freshDatabase(kSqlite), "screen-own-" + std::to_string(++n));
  host::context().webUrl = server->host();
  return server;
}

ScreenTest::ScreenTest() : ScreenTest(kSqlite) {}

ScreenTest::ScreenTest(const std::string& backend) : target_(freshDatabase(backend)) {
  // An empty target means the backend is not available. The null database_ left behind is what
  // sql() and SetUp() test for.
  if (target_.empty()) return;
  static int n = 0;
  server_ = std::make_unique<server::EmbeddedServer>(target_, "screen-" + std::to_string(++n));
  database_ = std::shared_ptr<db::Connection>(db::Connection::open(target_));
  server::seedDemo(*database_, server::DemoScale::small());
  session_.webUrl = server_->host();
  session_.operador = "ADMIN";
  session_.filiProc = "0004";
  session_.moduloAtiv = 43;
  session_.database = database_;
  search_ = std::make_shared<host::ScriptedSearch>();
  host::setSearchService(search_);
}

ScreenTest::~ScreenTest() {
  // The forms go first, while the database and search members they may use still exist.
  for (Form* f : app_.forms()) f->release();
  app_.processReleases();
  host::setSearchService(nullptr);
  host::setContext({});
}

void ScreenTest::SetUp() {
  if (!database_) PP_WITHOUT_POSTGRES();
}

// Without a database (a backend missing here) the test is skipped: what its
// fixture arranges goes nowhere.
void ScreenTest::sql(const std::string& statement) {
  if (database_) database_->execute(statement);
}

bool ScreenTest::hasRow(const std::string& query) { return !database_->query(query).empty(); }

TfrmParamPla& ScreenTest::open() {
  host::setContext(session_);
  CriaParamPla();
  return form();
}

TfrmParamPla& ScreenTest::form() const {
  if (!frmParamPla) throw std::logic_error("a tela não está aberta");
  return *frmParamPla;
}

std::string ScreenTest::lastError() {
  const auto& e = services_.errors().errors;
  return e.empty() ? std::string() : e.back();
}

}  // namespace pp::test

#pragma once
// The planning-parameters screen as a user meets it: the real server
// objects in this process over a fresh SQLite database with the small demo
// company, the host session pointing at them, scripted dialogs and search
// window, and the screen opened with CriaParamPla. Tests drive it through
// the input API (forms/input.h) and read its components through `form()`.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/application.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "server/embedded.h"

namespace pp {
namespace db {
class Connection;
}
namespace host {
class ScriptedSearch;
}
class TfrmParamPla;

namespace test {

// For tests that make the screen over a suite database of their own: an
// embedded server over a fresh, empty application database, with the host
// session's server address pointing at it (the screen connects when it is
// made). Keep it alive as long as the screen.
std::unique_ptr<server::EmbeddedServer> serveScreen();

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();
  // On a database of `backend` (test::kSqlite, test::kPostgres); when that
  // backend is not available here nothing is made and available() is false.
  explicit ScreenTest(const std::string& backend);
  bool available() const { return server_ != nullptr; }
  ~ScreenTest() override;
  // Skips the test when the backend is not available (fails it in CI).
  void SetUp() override;

  // The session the screen will read: operator ADMIN, branch 0004, host
  // module 43; change it before open().
  host::HostContext& session() { return session_; }
  // Runs a statement on the suite database (to arrange data).
  void sql(const std::string& statement);
  // True when the query returns a row.
  bool hasRow(const std::string& query);

  // Installs the session and opens the screen (CriaParamPla), which runs
  // its first activation.
  TfrmParamPla& open();
  TfrmParamPla& form() const;

  // The errors shown so far, and the last one ("" when none).
  const std::vector<std::string>& errors() { return services_.errors().errors; }
  std::string lastError();
  ScriptedServices& services() { return services_; }
  Application& app() { return app_; }
  host::ScriptedSearch& search() { return *search_; }
  server::EmbeddedServer& server() { return *server_; }
  // Stops the server: from then on every call of the screen fails.
  void stopServer() { server_.reset(); }
  std::shared_ptr<db::Connection> database() const { return database_; }

 private:
  std::string target_;
  std::unique_ptr<server::EmbeddedServer> server_;
  std::shared_ptr<db::Connection> database_;
  host::HostContext session_;
  Application app_;
  ScriptedServices services_;
  std::shared_ptr<host::ScriptedSearch> search_;
};

}  // namespace test
}  // namespace pp

/*
 * Runs the server binary as a child process, talks to it over HTTP, and prepares and inspects the
 * database it works on. The constructor only forks and execs; waitReady() has to come before
 * client(), since it fills in the port that client() uses. save() sends the delta that
 * messageChange() builds from a fresh read, and both go through rpc(). scalar() and copyState()
 * bypass the server and open a connection of their own on the same database.
 */
#include "fault_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "db/connection.h"
#include "net/rpc_message.h"
#include "server/demo_data.h"
#include "server/migrations.h"

namespace pp::server::test {

ServerProcess::ServerProcess(const std::string& db, const std::vector<std::string>& extra) {
  static std::atomic<int> n{0};
  // The process id tells apart test programs running at the same time, the counter the servers of
  // one program.
  errorsFile_ = (std::filesystem::temp_directory_path() /
                 ("plaparam-server-" + std::to_string(getpid()) + "-" + std::to_string(++n) + ".err"))
                    .string();
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  // Port 0 lets the system choose a free port, so several servers can run side by side;
  // waitReady() reads back which one it was.
  std::vector<std::string> args{PLAPARAM_SERVER_EXE, "--db", db, "--listen", "127.0.0.1:0"};
  args.insert(args.end(), extra.begin(), extra.end());
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], 1);
    const int err = open(errorsFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) dup2(err, 2);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // execv needs a null pointer at the end. The pointers lead into the child's own copy of args,
    // which lives until the exec.
    argv.push_back(nullptr);
    execv(PLAPARAM_SERVER_EXE, argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  // If the parent kept this write end, read() in waitReady() would not see the end of the stream
  // when the server exits.
  close(out[1]);
  out_ = out[0];
}

ServerProcess::~ServerProcess() {
  kill9();
  if (out_ >= 0) close(out_);
  std::error_code ec;
  std::filesystem::remove(errorsFile_, ec);
}

int ServerProcess::waitReady() {
  std::string text;
  char buf[512];
  pollfd p{out_, POLLIN, 0};
  // The line may arrive in pieces, so text is collected up to a newline. A line holding
  // ":40123/rpc" after the loopback address gives port 40123.
  while (text.find('\n') == std::string::npos && poll(&p, 1, 60000) > 0) {
    const ssize_t n = read(out_, buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"(127\.0\.0\.1:(\d+)/rpc)"))) port_ = std::stoi(m[1]);
  return port_;
}

void ServerProcess::kill9() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Reaps the child so that no zombie stays; the reset of pid_ then makes a second call, such as
  // the destructor's, do nothing.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string ServerProcess::errors() const {
  std::ifstream in(errorsFile_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::unique_ptr<net::Transport> ServerProcess::client() const {
  net::HttpOptions o;
  o.port = port_;
  return net::makeHttpTransport(o);
}

Variant rpc(net::Transport& t, const std::string& method, const VariantArray& args) {
  // Atomic because client threads call this at the same time.
  static std::atomic<int> id{0};
  const net::RpcResponse r = net::decodeResponse(t.post(net::encodeRequest(++id, method, args)));
  if (!r.ok) throw std::runtime_error(method + ": " + r.message);
  return r.value;
}

void seedOneDefaultBranch(const std::string& db, int branches) {
  auto c = db::Connection::open(db);
  migrate(*c);
  seedDemo(*c, {branches, 5, 200, 100});
  db::Connection::Transaction tx(*c);
  c->execute("UPDATE FILIAL SET CDFILIPADR = '0001', IDCNTRRESC = 'N' WHERE CDFILIAL <> '0001'");
  // Drops the links seeded before, so that PARAMPLANEJA is the only table linked: with 300
  // branches, 299 rows.
  c->execute("DELETE FROM FILIPARAMPADR");
  c->execute(
      "INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) SELECT CDFILIAL, 'PARAMPLANEJA' FROM FILIAL "
      "WHERE CDFILIAL <> '0001'");
  tx.commit();
}

PacketPtr messageChange(net::Transport& t, const std::string& message, std::string* old) {
  const PacketPtr record = rpc(t, "PLA01900.rdmParamPla.GetParamPlaneja", {"0001", "POR"}).asArray().at(0).asPacket();
  const auto field = static_cast<std::size_t>(record->fieldIndex("TXMENSCARDIA"));
  if (old) *old = record->rows.at(0).at(field).toString();
  auto delta = std::make_shared<DataPacket>();
  delta->fields = record->fields;
  delta->isDelta = true;
  Row current = record->rows.at(0);
  current.at(field) = Variant(message);
  // The row as read travels with the new one; a save is refused when somebody changed the record
  // in between.
  delta->changes.push_back({ChangeKind::Modified, record->rows.at(0), current});
  return delta;
}

std::pair<std::string, std::string> save(net::Transport& t, const PacketPtr& delta) {
  const Variant r = rpc(t, "PLA01900.rdmParamPla.SetParamPlaneja", {delta});
  return {r.asArray().at(0).asText(), r.asArray().at(1).asText()};
}

std::string scalar(const std::string& db, const std::string& sql) {
  const db::ResultSet rs = db::Connection::open(db)->query(sql);
  return rs.empty() ? std::string() : rs.rows[0][0].toString();
}

std::string copyState(const std::string& db) {
  // While a copy to 299 dependents is waiting, this reads "Devida/299/1".
  return scalar(db,
                "SELECT P.TXMENSCARDIA || '/' || (SELECT COUNT(*) FROM PARAMPLANEJA D WHERE D.CDFILIAL <> '0001' "
                "AND D.TXMENSCARDIA <> P.TXMENSCARDIA) || '/' || (SELECT COUNT(*) FROM FILIPADRPEND) "
                "FROM PARAMPLANEJA P WHERE P.CDFILIAL = '0001'");
}

std::string postgresCluster() {
  const char* pg = std::getenv("PLAPARAM_TEST_PG");
  if (pg && *pg) return pg;
  const char* ci = std::getenv("CI");
  if (ci && std::string(ci) == "true") throw std::runtime_error("CI=true without PLAPARAM_TEST_PG");
  return {};
}

}  // namespace pp::server::test

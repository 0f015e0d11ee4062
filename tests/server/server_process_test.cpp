// plaparam-server as an operator starts it: options, the ready line, the
// safety rule for other addresses, and a clean stop on SIGTERM.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include "db/connection.h"
#include "http_client.h"
#include "server_fixture.h"

namespace pp::server::test {
namespace {

using Clock = std::chrono::steady_clock;

// A plaparam-server child with its standard output and error read back.
class ServerProcess {
 public:
  ServerProcess(const std::vector<std::string>& args, const std::string& tokenEnv = {}) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      dup2(err[1], 2);
      for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
      if (tokenEnv.empty()) unsetenv("PLAPARAM_SERVER_TOKEN");
      else setenv("PLAPARAM_SERVER_TOKEN", tokenEnv.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(PLAPARAM_SERVER_EXE)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  ~ServerProcess() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
    close(err_);
  }

  // The first line of standard output; empty when none came in time.
  std::string readLine(std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto until = Clock::now() + limit;
    while (stdout_.find('\n') == std::string::npos && Clock::now() < until)
      if (!readSome(out_, stdout_, until)) break;
    const std::size_t nl = stdout_.find('\n');
    if (nl == std::string::npos) return {};
    std::string line = stdout_.substr(0, nl);
    stdout_.erase(0, nl + 1);
    return line;
  }

  // Waits for the exit and answers its code (-1 when killed or still running
  // after the limit); the rest of both outputs is then in out() and err().
  int wait(std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto until = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < until) {
      const pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        exited_ = true;
        break;
      }
      usleep(20000);
    }
    if (!exited_) return -1;
    while (readSome(out_, stdout_, until)) {
    }
    while (readSome(err_, stderr_, until)) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void signal(int sig) { kill(pid_, sig); }
  const std::string& out() const { return stdout_; }
  const std::string& err() const { return stderr_; }

 private:
  static bool readSome(int fd, std::string& into, Clock::time_point until) {
    pollfd p{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    into.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  bool exited_ = false;
  std::string stdout_, stderr_;
};

std::string count(const std::string& db, const std::string& table) {
  return db::Connection::open(db)->query("SELECT COUNT(*) AS N FROM " + table).rows[0][0].toString();
}

TEST(ServerProcess, SeedsAtTheScaleAskedServesWithItsTokenAndStopsOnSigterm) {
  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  const std::string tokenFile = db + ".token";
  std::ofstream(tokenFile) << "segredo-do-teste\t \n";  // trailing blanks are not part of it
  ServerProcess server({"--db", db, "--listen", "0.0.0.0:0", "--token-file", tokenFile, "--branches", "5",
                        "--centrals", "2", "--seed-demo", "small", "--products", "30", "--dishes", "15"});
  const std::string ready = server.readLine();
  std::smatch m;
  ASSERT_TRUE(std::regex_match(ready, m, std::regex(R"(plaparam-server: pronto em http://0\.0\.0\.0:(\d+)/rpc .*)")))
      << "first line: '" << ready << "'";
  const int port = std::stoi(m[1]);
  EXPECT_EQ(send(port, "POST", "/rpc", kPing).status, 401);
  const Reply pong = send(port, "POST", "/rpc", kPing, {"Authorization: Bearer segredo-do-teste"});
  EXPECT_EQ(pong.status, 200);
  EXPECT_EQ(nlohmann::json::parse(pong.body)["result"]["value"], true);

  // A byte that is not UTF-8 is a parse error, and the server goes on serving.
  const Reply garbage = send(port, "POST", "/rpc", "\xff", {"Authorization: Bearer segredo-do-teste"});
  EXPECT_EQ(garbage.status, 200);
  EXPECT_EQ(nlohmann::json::parse(garbage.body)["error"]["code"], net::kParseError);
  EXPECT_EQ(send(port, "POST", "/rpc", kPing, {"Authorization: Bearer segredo-do-teste"}).status, 200);

  server.signal(SIGTERM);
  EXPECT_EQ(server.wait(), 0) << server.err();
  EXPECT_EQ(server.out(), "plaparam-server: encerrando\n");  // nothing more than the stop line
  EXPECT_EQ(send(port, "POST", "/rpc", kPing).status, 0);
  EXPECT_EQ(count(db, "FILIAL"), "5");
  EXPECT_EQ(count(db, "PRATO"), "15");
  EXPECT_EQ(count(db, "PRODUTO WHERE CDNVPRODUTO = '3'"), "30");
}

TEST(ServerProcess, RefusesUnsafeOrMistakenStartsWithAReason) {
  const std::string db = pp::test::freshDatabase(pp::test::kSqlite);
  const struct {
    std::vector<std::string> args;
    int exitCode;
    const char* reason;
  } cases[] = {
      {{"--db", db, "--listen", "0.0.0.0:0"}, 1, "--token"},
      {{"--db", db, "--listen", "127.0.0.1"}, 2, "HOST:PORTA"},
      {{"--db", db, "--seed-demo", "enorme"}, 2, "small ou large"},
      {{"--db", db, "--branches", "-3"}, 2, "valor inválido para --branches"},
      {{"--db", db, "--seed-demo", "small", "--branches", "1", "--listen", "127.0.0.1:0"}, 1, "Escala inválida"},
      {{"--porta", "1"}, 2, "opção desconhecida"},
      {{}, 2, "informe o banco de dados (--db)\nuso: plaparam-server --db"},
      {{"--listen", "127.0.0.1:0"}, 2, "informe o banco de dados (--db)"},
      {{"--db", "/nao/existe/plaparam.db", "--listen", "127.0.0.1:0"}, 1, "erro no banco de dados (/nao/existe/plaparam.db)"},
      {{"--db", "host=/nao/existe port=1 dbname=x password=segredo", "--listen", "127.0.0.1:0"}, 1,
       "erro no banco de dados (PostgreSQL)"},
  };
  for (const auto& c : cases) {
    ServerProcess server(c.args);
    EXPECT_EQ(server.wait(), c.exitCode) << c.reason;
    EXPECT_NE(server.err().find(c.reason), std::string::npos) << server.err();
    EXPECT_EQ(server.out(), "") << c.reason;  // never claims to be ready
    EXPECT_EQ(server.err().find("segredo"), std::string::npos) << server.err();
  }
}

}  // namespace
}  // namespace pp::server::test

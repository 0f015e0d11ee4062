#pragma once
// A plaparam-server child process, started as an operator would, with its
// standard output and error read back.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace pp::server::test {

using Clock = std::chrono::steady_clock;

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
      if (tokenEnv.empty())
        unsetenv("PLAPARAM_SERVER_TOKEN");
      else
        setenv("PLAPARAM_SERVER_TOKEN", tokenEnv.c_str(), 1);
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
  pid_t pid() const { return pid_; }
  // The port of the ready line; 0 when the server did not say it is ready.
  int readyPort() {
    const std::string line = readLine();
    const std::size_t colon = line.rfind(':', line.find("/rpc"));
    return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
  }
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

}  // namespace pp::server::test

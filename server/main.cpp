// plaparam-server: the application server of the planning screen.
//
//   plaparam-server --db FILE|CONNSTRING [--listen HOST:PORT] [--token-file PATH]
//                   [--threads N] [--seed-demo small|large] [--branches N]
//                   [--centrals N] [--products N] [--dishes N]
//
// --db is required: without it the usage is printed and the exit status is 2.
// The token may also come from --token or PLAPARAM_SERVER_TOKEN; a file or
// the environment keeps it out of the process list.
#include <signal.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "core/errors.h"
#include "db/connection.h"
#include "demo_data.h"
#include "embedded.h"
#include "http_server.h"
#include "rules/rules.h"

namespace {

using namespace pp;
using namespace pp::server;

struct Options {
  std::string db;  // required: the server never picks a database of the current folder by itself
  HttpServerOptions http;
  bool seed = false;
  DemoScale scale;
};

// Scale options given one by one, applied over the preset wherever they stand.
struct ScaleOverrides {
  std::optional<int> branches, centrals, products, dishes;
  void applyTo(DemoScale& s) const {
    if (branches) s.branches = *branches;
    if (centrals) s.centrals = *centrals;
    if (products) s.products = *products;
    if (dishes) s.dishes = *dishes;
  }
};

[[noreturn]] void usage(const std::string& why) {
  std::cerr << "plaparam-server: " << why << "\n"
            << "uso: plaparam-server --db ARQUIVO|CONEXAO [--listen HOST:PORTA] [--token-file ARQUIVO]\n"
               "       [--threads N] [--seed-demo small|large] [--branches N] [--centrals N]\n"
               "       [--products N] [--dishes N]\n";
  std::exit(2);
}

int number(const std::string& text, const std::string& option) {
  try {
    std::size_t used = 0;
    const int n = std::stoi(text, &used);
    if (used == text.size() && n >= 0) return n;
  } catch (const std::exception&) {
  }
  usage("valor inválido para " + option + ": " + text);
}

std::string readToken(const std::string& path) {
  std::ifstream in(path);
  if (!in) usage("não foi possível ler " + path);
  std::string token;
  std::getline(in, token);
  // Editors leave trailing blanks, tabs or a CR; none is part of the token.
  while (!token.empty() && std::isspace(static_cast<unsigned char>(token.back()))) token.pop_back();
  return token;
}

Options parse(int argc, char** argv) {
  Options o;
  ScaleOverrides sizes;
  if (const char* env = std::getenv("PLAPARAM_SERVER_TOKEN")) o.http.token = env;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(a + " precisa de um valor");
      return argv[++i];
    };
    if (a == "--db") {
      o.db = value();
    } else if (a == "--listen") {
      const std::string v = value();
      const std::size_t colon = v.rfind(':');
      if (colon == std::string::npos) usage("--listen espera HOST:PORTA");
      o.http.host = v.substr(0, colon);
      if (o.http.host.size() > 2 && o.http.host.front() == '[') o.http.host = o.http.host.substr(1, o.http.host.size() - 2);
      o.http.port = number(v.substr(colon + 1), a);
    } else if (a == "--token") {
      o.http.token = value();
    } else if (a == "--token-file") {
      o.http.token = readToken(value());
    } else if (a == "--threads") {
      o.http.threads = static_cast<unsigned>(std::max(1, number(value(), a)));
    } else if (a == "--seed-demo") {
      const std::string v = value();
      o.seed = true;
      if (v != "small" && v != "large") usage("--seed-demo espera small ou large");
      o.scale = v == "large" ? DemoScale::large() : DemoScale::small();
    } else if (a == "--branches") {
      sizes.branches = number(value(), a);
    } else if (a == "--centrals") {
      sizes.centrals = number(value(), a);
    } else if (a == "--products") {
      sizes.products = number(value(), a);
    } else if (a == "--dishes") {
      sizes.dishes = number(value(), a);
    } else {
      usage("opção desconhecida: " + a);
    }
  }
  if (o.db.empty()) usage("informe o banco de dados (--db)");
  sizes.applyTo(o.scale);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  rules::install();
  // The signals are taken by sigwait below, never by the server's threads.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  try {
    auto pool = openDatabase(o.db, static_cast<int>(o.http.threads));
    if (o.seed) {
      auto lease = pool->acquire();
      seedDemo(*lease, o.scale);
    }
    RpcService service(pool);
    HttpServer http(service, o.http);
    const bool pg = db::Connection::isPostgresTarget(o.db);
    std::cout << "plaparam-server: pronto em http://" << o.http.host << ":" << http.port() << "/rpc (banco "
              << (pg ? "PostgreSQL" : "SQLite " + o.db) << ")" << std::endl;
    int sig = 0;
    sigwait(&stop, &sig);
    std::cout << "plaparam-server: encerrando" << std::endl;
  } catch (const pp::Error& e) {
    std::cerr << "plaparam-server: " << e.what() << std::endl;
    return 1;
  } catch (const db::DbError& e) {
    // A PostgreSQL connection string may hold a password: only a file is named.
    const std::string which = db::Connection::isPostgresTarget(o.db) ? "PostgreSQL" : o.db;
    std::cerr << "plaparam-server: erro no banco de dados (" << which << "): " << e.what() << std::endl;
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "plaparam-server: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}

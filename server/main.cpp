// plaparam-server: the application server of the planning screen. Its
// options are the table in parse() (see --help); a configuration file
// (--config) holds the same settings, and the command line wins over it.
//
// --db is required: without it the usage is printed and the exit status is 2.
// The token may also come from --token-file or PLAPARAM_SERVER_TOKEN; a file
// or the environment keeps it out of the process list. --backup and --restore
// copy a SQLite database (the former while servers use it) and exit.
#include <signal.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "backup.h"
#include "core/command_line.h"
#include "core/errors.h"
#include "core/version.h"
#include "db/connection.h"
#include "demo_data.h"
#include "embedded.h"
#include "http_server.h"
#include "repair_thread.h"
#include "rules/rules.h"
#include "server_log.h"

namespace {

using namespace pp;
using namespace pp::server;

struct Options {
  std::string db;  // required: the server never picks a database of the current folder by itself
  HttpServerOptions http;
  bool seed = false;
  DemoScale scale;
  std::string backup, restore;  // a copy to write or to restore from, instead of serving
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

int number(const std::string& text, const std::string& option, int largest = std::numeric_limits<int>::max()) {
  try {
    std::size_t used = 0;
    const int n = std::stoi(text, &used);
    if (used == text.size() && n >= 0 && n <= largest) return n;
  } catch (const std::exception&) {
  }
  throw UsageError("valor inválido para --" + option + ": " + text);
}

unsigned positive(const std::string& text, const std::string& option) {
  return static_cast<unsigned>(std::max(1, number(text, option)));
}

std::string readToken(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw UsageError("não foi possível ler " + path);
  std::string token;
  std::getline(in, token);
  // Editors leave trailing blanks, tabs or a CR; none is part of the token.
  while (!token.empty() && std::isspace(static_cast<unsigned char>(token.back()))) token.pop_back();
  return token;
}

void setListen(const std::string& v, HttpServerOptions& http) {
  const std::size_t colon = v.rfind(':');
  if (colon == std::string::npos) throw UsageError("--listen espera HOST:PORTA");
  http.host = v.substr(0, colon);
  if (http.host.size() > 2 && http.host.front() == '[') http.host = http.host.substr(1, http.host.size() - 2);
  http.port = number(v.substr(colon + 1), "listen", 65535);
}

const CommandLineText kText{
    "plaparam-server", "--db ARQUIVO|CONEXAO [opções]",
    "O servidor de aplicação da tela de parâmetros de planejamento, sobre SQLite (um arquivo)\n"
    "ou PostgreSQL (uma cadeia de conexão). Fora do endereço local exige uma credencial de acesso.\n"};

// Exits with the status of --help, --version or a mistake.
Options parse(int argc, char** argv) {
  Options o;
  ScaleOverrides sizes;
  const HttpServerOptions d;
  const auto text = [](auto n) { return std::to_string(n); };
  CommandLine line(
      kText,
      {
          {"db", "ARQUIVO|CONEXAO", "banco de dados: arquivo SQLite ou conexão PostgreSQL", "", "",
           [&](const std::string& v) { o.db = v; }},
          {"listen", "HOST:PORTA", "endereço atendido (porta 0: uma livre)", d.host + ":" + text(d.port), "",
           [&](const std::string& v) { setListen(v, o.http); }},
          {"token", "TEXTO", "credencial de acesso que toda requisição envia", "nenhuma", "PLAPARAM_SERVER_TOKEN",
           [&](const std::string& v) { o.http.token = v; }},
          {"token-file", "ARQUIVO", "lê a credencial da primeira linha do arquivo", "", "",
           [&](const std::string& v) { o.http.token = readToken(v); }},
          {"threads", "N", "trabalhadores das leituras, no máximo (as gravações têm a metade)",
           "um por núcleo, no mínimo 4 (" + text(d.threads) + " aqui)", "",
           [&](const std::string& v) { o.http.threads = positive(v, "threads"); }},
          {"max-connections", "N", "conexões atendidas ao mesmo tempo", text(d.maxConnections), "",
           [&](const std::string& v) { o.http.maxConnections = positive(v, "max-connections"); }},
          {"max-connections-per-address", "N", "conexões atendidas de um mesmo endereço",
           text(d.maxConnectionsPerAddress), "",
           [&](const std::string& v) { o.http.maxConnectionsPerAddress = positive(v, "max-connections-per-address"); }},
          {"grace-seconds", "N", "ao encerrar, espera pelas chamadas em andamento", text(d.graceSeconds), "",
           [&](const std::string& v) { o.http.graceSeconds = static_cast<unsigned>(number(v, "grace-seconds")); }},
          {"seed-demo", "small|large", "grava dados de demonstração antes de atender", "", "",
           [&](const std::string& v) {
             if (v != "small" && v != "large") throw UsageError("--seed-demo espera small ou large");
             o.seed = true;
             o.scale = v == "large" ? DemoScale::large() : DemoScale::small();
           }},
          {"branches", "N", "filiais da demonstração", "os da escala", "",
           [&](const std::string& v) { sizes.branches = number(v, "branches"); }},
          {"centrals", "N", "centrais da demonstração", "os da escala", "",
           [&](const std::string& v) { sizes.centrals = number(v, "centrals"); }},
          {"products", "N", "produtos da demonstração", "os da escala", "",
           [&](const std::string& v) { sizes.products = number(v, "products"); }},
          {"dishes", "N", "pratos da demonstração", "os da escala", "",
           [&](const std::string& v) { sizes.dishes = number(v, "dishes"); }},
          {"log-level", "error|warn|info|debug", "o que o registro (erro padrão) mostra; info: uma linha por chamada",
           "info", "",
           [](const std::string& v) {
             LogLevel level;
             if (!parseLogLevel(v, level)) throw UsageError("--log-level espera error, warn, info ou debug");
             setLogLevel(level);
           }},
          {"backup", "CÓPIA", "grava uma cópia do banco SQLite (também com servidores atendendo) e sai", "", "",
           [&](const std::string& v) { o.backup = v; }},
          {"restore", "CÓPIA", "restaura o banco SQLite de uma cópia verificada e sai", "", "",
           [&](const std::string& v) { o.restore = v; }},
          {"config", "ARQUIVO", "lê as opções de um arquivo de configuração", "", "", [](const std::string&) {}},
      });
  line.acceptSettingsFile("config");
  if (const auto status = line.read(argsOf(argc, argv))) std::exit(*status);
  if (o.db.empty()) {
    std::cerr << line.mistake("informe o banco de dados (--db)\nuso: " + kText.program + " " + kText.synopsis);
    std::exit(2);
  }
  if (!o.backup.empty() && !o.restore.empty()) {
    std::cerr << line.mistake("--backup e --restore não valem juntos");
    std::exit(2);
  }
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
    if (!o.backup.empty() || !o.restore.empty()) {
      pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);  // a copy stops at once
      if (!o.backup.empty())
        backupDatabase(o.db, o.backup);
      else
        restoreDatabase(o.restore, o.db);
      std::cout << "plaparam-server: "
                << (o.backup.empty() ? o.db + " restaurado de " + o.restore : "cópia gravada em " + o.backup)
                << std::endl;
      return 0;
    }
    // One connection per worker, and one for the repair of owed copies, so
    // that it never makes a call wait for a connection.
    keepMemoryBetweenCalls();
    auto pool = openDatabase(o.db, o.http.databaseConnections() + 1);
    if (o.seed) {
      auto lease = pool->acquire();
      seedDemo(*lease, o.scale);
    }
    RpcService service(pool);
    HttpServer http(service, o.http);
    // Copies a database failure left owed are made while the server runs.
    RepairThread repair(pool);
    const bool pg = db::Connection::isPostgresTarget(o.db);
    std::cout << "plaparam-server: pronto em http://" << o.http.host << ":" << http.port() << "/rpc (banco "
              << (pg ? "PostgreSQL" : "SQLite " + o.db) << ", versão " << productVersion() << ")" << std::endl;
    int sig = 0;
    sigwait(&stop, &sig);
    std::cout << "plaparam-server: encerrando" << std::endl;
    if (!http.stop()) {
      // A call stuck in one statement: leaving rolls its transaction back.
      std::cerr << "plaparam-server: chamadas ainda em andamento foram interrompidas" << std::endl;
      std::_Exit(1);
    }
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

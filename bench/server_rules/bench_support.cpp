/*
 * Sets up and drives the databases that benchmarks of the server rules run on. Two builders open a
 * server on a target and fill it only when branch 0001 is missing, so a later run on the same
 * target reuses the data. Requests then go through the service's own encoding and decoding without
 * HTTP, while the direct SQL helpers work on a connection the caller supplies.
 */
#include "bench_support.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "net/rpc_message.h"
#include "server/demo_data.h"

namespace pp::bench {
namespace {

bool seeded(db::Connection& c) { return !c.query("SELECT CDFILIAL FROM FILIAL WHERE CDFILIAL = '0001'").empty(); }

}  // namespace

// A variable set to the empty string counts as unset. The fallback must not be null, since it
// becomes a std::string.
std::string setting(const char* name, const char* fallback) {
  const char* t = std::getenv(name);
  return t && *t ? t : fallback;
}

// Every branch but 0001 gets 0001 as its CDFILIPADR and one PARAMPLANEJA row in FILIPARAMPADR. A
// target that already holds branch 0001 is taken as it stands, without this rewiring, so it must
// not share a database with demoCompany.
std::unique_ptr<server::EmbeddedServer> dependentsCompany(const std::string& target, const std::string& name) {
  auto srv = std::make_unique<server::EmbeddedServer>(target, name);
  auto c = srv->pool().acquire();
  if (!seeded(*c)) {
    server::seedDemo(*c, server::DemoScale{5002, 50, 50000, 20000});
    db::Connection::Transaction tx(*c);
    c->execute("UPDATE FILIAL SET CDFILIPADR = '0001' WHERE CDFILIAL <> '0001'");
    c->execute("DELETE FROM FILIPARAMPADR");
    c->execute(
        "INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) SELECT CDFILIAL, 'PARAMPLANEJA' FROM FILIAL "
        "WHERE CDFILIAL <> '0001'");
    tx.commit();
  }
  return srv;
}

std::unique_ptr<server::EmbeddedServer> demoCompany(const std::string& target, const std::string& name) {
  auto srv = std::make_unique<server::EmbeddedServer>(target, name);
  auto c = srv->pool().acquire();
  if (!seeded(*c)) server::seedDemo(*c, server::DemoScale::large());
  return srv;
}

// An error answer becomes an exception naming the method, so a failed call can't pass for a
// measured one.
Variant call(server::EmbeddedServer& server, const std::string& method, const VariantArray& args) {
  const net::RpcResponse r = net::decodeResponse(server.service().handle(net::encodeRequest(1, method, args)));
  if (!r.ok) throw std::runtime_error(method + ": " + r.message);
  return r.value;
}

double seconds(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::string count(db::Connection& c, const std::string& sql, const db::Params& params) {
  return c.query(sql, params).rows.at(0).at(0).toString();
}

// The round's parity picks the values, so consecutive rounds differ in every column written: round
// 1 sets VRPEMINCONT to 11, round 2 to 12, round 3 to 11 again. One transaction makes the eight
// updates land together.
void changeSource(db::Connection& c, int round) {
  const std::string t = round % 2 ? "A" : "B";
  db::Connection::Transaction tx(c);
  c.execute(
      "UPDATE PARAMPLANEJA SET TXMENSCARDIA = :M, TXMENSCARSEM = :M, TXMENSCARMES = :M, VRPEMINCONT = :N, "
      "TXLAYOUTCATR = :M, IDCONSPROD = :F, IDPERCCOME = :F WHERE CDFILIAL = '0001'",
      {{"M", "Rodada " + t}, {"N", round % 2 ? 11.0 : 12.0}, {"F", round % 2 ? "S" : "N"}});
  c.execute("UPDATE PARAMFILIAL SET VRPERCENTACRES = :N, IDCOMCUSPERC = :F WHERE CDFILIAL = '0001'",
            {{"N", round % 2 ? 3.0 : 4.0}, {"F", round % 2 ? "C" : "T"}});
  c.execute("UPDATE SERVICO SET IDCONSSERVCA = :F, IDCARDDESCENTR = :F, IDUTPRATRELAC = :F WHERE CDFILIAL = '0001'",
            {{"F", round % 2 ? "S" : "N"}});
  c.execute("UPDATE UNIDMEDFILI SET QTAMOSTRAUN = :N WHERE CDFILIAL = '0001'", {{"N", round % 2 ? 5.0 : 6.0}});
  c.execute("UPDATE METARISL SET VRPEMETAREIN = :N WHERE CDFILIAL = '0001'", {{"N", round % 2 ? 7.0 : 8.0}});
  c.execute("UPDATE GRTIPOPRMETA SET IDCUSTOREINSOLI = :F WHERE CDFILIAL = '0001'", {{"F", round % 2 ? "R" : "X"}});
  c.execute("UPDATE PESOMETARISL SET VRPESOPORCREIN = :N WHERE CDFILIAL = '0001'", {{"N", round % 2 ? 0.3 : 0.4}});
  c.execute("UPDATE PRODNALT SET IDPRODNAREQPREV = :F WHERE CDFILIAL = '0001'", {{"F", round % 2 ? "S" : "N"}});
  tx.commit();
}

}  // namespace pp::bench

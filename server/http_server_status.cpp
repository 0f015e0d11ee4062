// The pages for those who run the server: liveness, readiness and metrics,
// and the ids that tie an answer to its log line.
#include <nlohmann/json.hpp>
#include <random>

#include "core/version.h"
#include "http_server.h"
#include "migrations.h"
#include "server_log.h"

namespace pp::server {
namespace {

HttpAnswer unready(const std::string& reason) {
  return {serialise({{"status", "indisponível"}, {"reason", reason}}), 503};
}

}  // namespace

std::string HttpServer::randomRequestIdPrefix() {
  std::random_device random;
  char text[16];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(random()));
  return text;
}

std::string HttpServer::newRequestId() { return requestIdPrefix_ + "-" + std::to_string(++requests_); }

std::string HttpServer::health() const { return serialise({{"status", "ok"}, {"version", productVersion()}}); }

HttpAnswer HttpServer::readiness() {
  if (stopping_) return unready("o servidor está sendo encerrado");
  int version = 0;
  try {
    auto lease = service_.pool().acquire();
    version = currentVersion(*lease);
  } catch (const std::exception& e) {
    // The cause goes to the log only: it may name the database's host.
    writeLog(LogLevel::Error, {{"msg", "prontidão: o banco de dados não respondeu"}, {"cause", e.what()}});
    return unready("o banco de dados não responde");
  }
  const int latest = latestSchemaVersion();
  if (version < latest)
    return unready("o esquema do banco está na versão " + std::to_string(version) + ", falta migrar até a " +
                   std::to_string(latest));
  if (version > latest)
    return unready("o esquema do banco (versão " + std::to_string(version) + ") é mais novo que o deste servidor (" +
                   std::to_string(latest) + ")");
  return {serialise({{"status", "pronto"}, {"schema", version}})};
}

HttpAnswer HttpServer::metricsAnswer() {
  ServerMetrics::Now now;
  now.connectionsOpen = connections_->open();
  const ConnectionPool::Usage pool = service_.pool().usage();
  now.poolInUse = pool.inUse;
  now.poolSize = pool.size;
  now.poolWaits = pool.waits;
  if (!databaseGauges().empty()) {
    try {
      auto lease = service_.pool().acquire();
      for (const DatabaseGauge& g : databaseGauges()) now.gauges.emplace_back(&g, g.read(*lease));
    } catch (const std::exception& e) {
      // The other figures are still worth having; the missing ones show as absent.
      now.gauges.clear();
      writeLog(LogLevel::Error, {{"msg", "métricas: o banco de dados não respondeu"}, {"cause", e.what()}});
    }
  }
  return {metrics_.exposition(now), 200, "text/plain; version=0.0.4; charset=utf-8"};
}

}  // namespace pp::server

/*
 * Counts calls and refused connections in memory and renders them as Prometheus text. recordCall()
 * and refusedConnection() add to the counters, and exposition() prints them together with the
 * momentary figures its caller passes in. One mutex guards all the counters, so calls can be
 * recorded from several threads while the text is being built.
 */
#include "server_metrics.h"

#include <cstdio>
#include <sstream>

#include "core/version.h"

namespace pp::server {
namespace {

// Label values are method names of the registry and fixed words; the
// escaping keeps the format sound whatever they hold.
std::string label(const std::string& v) {
  std::string out;
  for (char c : v) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// Nine significant digits, because a stream prints six by default: a sum of 1234.56789 would come
// out as 1234.57 and small additions would be lost.
std::string exact(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// Goes once before the samples of each metric. The help text is written unescaped, so it must not
// hold a line break.
void head(std::ostringstream& out, const char* name, const char* type, const std::string& help) {
  out << "# HELP " << name << " " << help << "\n# TYPE " << name << " " << type << "\n";
}

}  // namespace

void ServerMetrics::recordCall(const CallRecord& call) {
  std::lock_guard lock(mutex_);
  ++requests_[{call.method, call.outcome}];
  Durations& d = durations_[call.method];
  // Buckets are cumulative, as the format requires: a call of 0.3 s raises the six buckets from
  // 0.5 to 30. One of 40 s raises none and shows only in count.
  for (std::size_t i = 0; i < kBuckets.size(); ++i)
    if (call.seconds <= kBuckets[i]) ++d.buckets[i];
  ++d.count;
  d.sum += call.seconds;
}

void ServerMetrics::refusedConnection() {
  std::lock_guard lock(mutex_);
  ++refused_;
}

std::string ServerMetrics::exposition(const Now& now) const {
  std::ostringstream out;
  // Held until the whole text is built, so that a method's buckets, sum and count describe the
  // same calls.
  std::lock_guard lock(mutex_);
  head(out, "plaparam_rpc_requests_total", "counter", "Requisições JSON-RPC atendidas, por método e resultado.");
  for (const auto& [key, n] : requests_)
    out << "plaparam_rpc_requests_total{method=\"" << label(key.first) << "\",outcome=\"" << label(key.second) << "\"} "
        << n << "\n";
  head(out, "plaparam_rpc_request_duration_seconds", "histogram", "Duração das requisições JSON-RPC, por método.");
  for (const auto& [method, d] : durations_) {
    const std::string m = label(method);
    for (std::size_t i = 0; i < kBuckets.size(); ++i)
      out << "plaparam_rpc_request_duration_seconds_bucket{method=\"" << m << "\",le=\"" << kBuckets[i] << "\"} "
          << d.buckets[i] << "\n";
    // The +Inf bucket has to equal the count, so it is printed from count instead of being stored.
    out << "plaparam_rpc_request_duration_seconds_bucket{method=\"" << m << "\",le=\"+Inf\"} " << d.count << "\n"
        << "plaparam_rpc_request_duration_seconds_sum{method=\"" << m << "\"} " << exact(d.sum) << "\n"
        << "plaparam_rpc_request_duration_seconds_count{method=\"" << m << "\"} " << d.count << "\n";
  }
  head(out, "plaparam_http_connections_open", "gauge", "Conexões HTTP abertas.");
  out << "plaparam_http_connections_open " << now.connectionsOpen << "\n";
  head(out, "plaparam_http_connections_refused_total", "counter", "Conexões recusadas por passarem dos limites.");
  out << "plaparam_http_connections_refused_total " << refused_ << "\n";
  head(out, "plaparam_db_pool_connections_in_use", "gauge", "Conexões ao banco de dados em uso.");
  out << "plaparam_db_pool_connections_in_use " << now.poolInUse << "\n";
  head(out, "plaparam_db_pool_connections_max", "gauge", "Conexões ao banco de dados que o servidor pode abrir.");
  out << "plaparam_db_pool_connections_max " << now.poolSize << "\n";
  head(out, "plaparam_db_pool_waits_total", "counter", "Vezes que uma chamada esperou por uma conexão ao banco.");
  out << "plaparam_db_pool_waits_total " << now.poolWaits << "\n";
  // Each gauge writes its own header, so a name must not appear twice in the list or match one of
  // the fixed metrics.
  for (const auto& [g, value] : now.gauges) {
    head(out, g->name, "gauge", g->help);
    out << g->name << " " << value << "\n";
  }
  head(out, "plaparam_build_info", "gauge", "A versão do servidor (o valor é sempre 1).");
  out << "plaparam_build_info{version=\"" << label(productVersion()) << "\"} 1\n";
  return out.str();
}

}  // namespace pp::server

#pragma once
// The figures GET /metrics shows, in Prometheus' text format: calls by
// method and outcome, their duration by method, connections, the database
// pool, the figures extensions keep in the database, and the build.
#include <array>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "call_record.h"
#include "registry.h"

namespace pp::server {

class ServerMetrics {
 public:
  // Upper bounds of the duration histogram's buckets, in seconds.
  static constexpr std::array<double, 12> kBuckets{0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10, 30};

  void recordCall(const CallRecord& call);
  void refusedConnection();

  // What is read when the metrics are asked for.
  struct Now {
    unsigned connectionsOpen = 0;
    int poolInUse = 0, poolSize = 0;
    unsigned long long poolWaits = 0;
    std::vector<std::pair<const DatabaseGauge*, long long>> gauges;  // those the database answered
  };
  std::string exposition(const Now& now) const;

 private:
  struct Durations {
    std::array<unsigned long long, kBuckets.size()> buckets{};  // each counts the calls up to its bound
    unsigned long long count = 0;
    double sum = 0;
  };
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, unsigned long long> requests_;  // method, outcome
  std::map<std::string, Durations> durations_;
  unsigned long long refused_ = 0;
};

}  // namespace pp::server

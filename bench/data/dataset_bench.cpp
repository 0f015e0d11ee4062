// Loading a large packet into a client data set, from JSON and from the
// binary format, each beside nlohmann::json::parse of the same JSON bytes
// (the lower bound a DOM parse gives), and 10,000 edits with their delta.
// The "x_parse" counter is the benchmark's time over the bare parse.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "core/binary_codec.h"
#include "core/json_codec.h"
#include "data/client_dataset.h"

namespace pp {

constexpr int kRows = 100'000;

DataPacket bigPacket() {
  DataPacket p;
  p.fields = {
      FieldDef{"CDFILIAL", FieldType::FixedText, 4, true, false, true, "PARAMPLANEJA.CDFILIAL"},
      FieldDef{"CDPRODUTO", FieldType::FixedText, 12, true, false, true, ""},
      FieldDef{"NMPRODUTO", FieldType::Text, 60, false, false, false, ""},
      FieldDef{"DSOBSERV", FieldType::Text, 200, false, false, false, ""},
      FieldDef{"IDATIVO", FieldType::Text, 1, false, false, false, ""},
      FieldDef{"QTDIAS", FieldType::Integer, 0, false, false, false, ""},
      FieldDef{"NRORDEM", FieldType::Integer, 0, false, false, false, ""},
      FieldDef{"VRFATOR", FieldType::Float, 0, false, false, false, ""},
      FieldDef{"VRCUSTO", FieldType::Float, 0, false, false, false, ""},
      FieldDef{"DTALTER", FieldType::DateTime, 0, false, false, false, ""},
  };
  p.rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    char code[16];
    std::snprintf(code, sizeof code, "%012d", i);
    p.rows.push_back({Variant("0001"), Variant(code), Variant("Feijão tropeiro com couve " + std::to_string(i)),
                      i % 3 ? Variant() : Variant("Observação do produto número " + std::to_string(i)),
                      Variant(i % 2 ? "S" : "N"), Variant(i % 365), Variant(i), Variant(i * 0.125 + 0.3),
                      Variant(1234.5 + i), Variant(DateTime{1'766'000'000'000LL + i * 60'000LL})});
  }
  return p;
}

const DataPacket& packet() {
  static const DataPacket p = bigPacket();
  return p;
}
const std::string& jsonText() {
  static const std::string t = encodePacket(packet());
  return t;
}
const std::string& binaryBytes() {
  static const std::string b = encodeBinary(packet());
  return b;
}

// Seconds per nlohmann::json::parse of the JSON text, best of five.
double bareParseSeconds() {
  static const double best = [] {
    double b = 1e9;
    for (int i = 0; i < 5; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(nlohmann::json::parse(jsonText()));
      b = std::min(b, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return b;
  }();
  return best;
}

// Runs `body` per iteration and reports its time against the bare parse.
template <class F>
void timed(benchmark::State& state, F&& body) {
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    body();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["x_parse"] = total / static_cast<double>(state.iterations()) / bareParseSeconds();
  state.counters["MB"] = static_cast<double>(jsonText().size()) / 1e6;
}

void BM_NlohmannParseOnly(benchmark::State& state) {
  timed(state, [] { benchmark::DoNotOptimize(nlohmann::json::parse(jsonText())); });
}

void BM_JsonDecodeAndLoad(benchmark::State& state) {
  timed(state, [] {
    ClientDataSet ds;
    ds.setData(decodePacket(jsonText()));
    benchmark::DoNotOptimize(ds.recordCount());
  });
}

void BM_BinaryDecodeAndLoad(benchmark::State& state) {
  timed(state, [] {
    ClientDataSet ds;
    ds.setData(decodeBinary(binaryBytes()));
    benchmark::DoNotOptimize(ds.recordCount());
  });
  state.counters["MB"] = static_cast<double>(binaryBytes().size()) / 1e6;
}

void BM_TenThousandEditsAndDelta(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ClientDataSet ds;
    ds.setData(packet());
    Field& cost = ds.fieldByName("VRCUSTO");
    Field& name = ds.fieldByName("NMPRODUTO");
    state.ResumeTiming();
    for (int i = 0; i < 10'000; ++i) {
      ds.setRecNo(i * 10 + 1);
      ds.edit();
      cost.setAsFloat(cost.asFloat() * 1.1);
      name.setAsString("Editado");
      ds.post();
    }
    const DataPacket delta = ds.delta();
    benchmark::DoNotOptimize(delta.changes.size());
  }
}

BENCHMARK(BM_NlohmannParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonDecodeAndLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryDecodeAndLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandEditsAndDelta)->Unit(benchmark::kMillisecond);

}  // namespace pp

int main(int argc, char** argv) {
  // The inputs and the baseline are made before any benchmark is timed.
  pp::jsonText();
  pp::binaryBytes();
  pp::bareParseSeconds();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

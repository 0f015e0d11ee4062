// Loading a large packet (100,000 rows x 10 columns) into a client data set:
// from the server's answer as the screen does it, and from the binary file
// format, each timed alternately with simdjson's on-demand parse touching
// every cell of the same answer bytes; nlohmann::json's parse of them, for
// history; and 10,000 edits with their delta.
#include <benchmark/benchmark.h>

#include <simdjson.h>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/binary_codec.h"
#include "core/json_codec.h"
#include "data/client_dataset.h"
#include "net/rpc_message.h"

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
// The answer of a read as the server sends it: the packet inside the
// JSON-RPC envelope.
const std::string& answerBytes() {
  static const std::string t = net::resultMessage(1, Variant(std::make_shared<DataPacket>(packet())), {}).dump();
  return t;
}
const std::string& binaryBytes() {
  static const std::string b = encodeBinary(packet());
  return b;
}

double seconds(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The lower bound: simdjson's on-demand parser (kept between answers, as a
// client keeps it) walking the answer and reading every cell as its JSON
// type says, into nothing the screen can use.
double touchEveryCell() {
  static simdjson::ondemand::parser parser;
  static const simdjson::padded_string text(answerBytes());
  simdjson::ondemand::document doc = parser.iterate(text);
  double sum = 0;
  for (simdjson::ondemand::array row : doc["result"]["value"]["rows"].get_array()) {
    for (simdjson::ondemand::value cell : row) {
      switch (cell.type()) {
        case simdjson::ondemand::json_type::string:
          sum += static_cast<double>(std::string_view(cell.get_string()).size());
          break;
        case simdjson::ondemand::json_type::number:
          sum += cell.get_double();
          break;
        case simdjson::ondemand::json_type::boolean:
          sum += cell.get_bool() ? 1 : 0;
          break;
        default:
          sum += cell.is_null() ? 0 : 1;
          break;
      }
    }
  }
  return sum;
}

// Each iteration times `body` and then the on-demand walk of the same
// answer bytes, so both see the same machine load; "x_ondemand" is the
// ratio of the two totals.
void besideOnDemand(benchmark::State& state, const std::function<void()>& body) {
  double product = 0, ondemand = 0;
  for (auto _ : state) {
    product += seconds(body);
    ondemand += seconds([] { benchmark::DoNotOptimize(touchEveryCell()); });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["product_ms"] = product / n * 1e3;
  state.counters["ondemand_ms"] = ondemand / n * 1e3;
  state.counters["x_ondemand"] = product / ondemand;
  state.counters["le_x_ondemand"] = 2.0;
  state.counters["MB"] = static_cast<double>(answerBytes().size()) / 1e6;
}

// The screen's path: the answer's bytes decoded (decodeResponse, as
// TNetConnection does) and the packet loaded into its data set.
void BM_AnswerToLoadedDataSet(benchmark::State& state) {
  besideOnDemand(state, [] {
    net::RpcResponse r = net::decodeResponse(answerBytes());
    ClientDataSet ds;
    ds.setData(takePacket(std::move(r.value)));
    benchmark::DoNotOptimize(ds.recordCount());
  });
}

// A data set saved locally (the binary format) loaded again.
void BM_BinaryFileToLoadedDataSet(benchmark::State& state) {
  besideOnDemand(state, [] {
    ClientDataSet ds;
    ds.setData(decodeBinary(binaryBytes()));
    benchmark::DoNotOptimize(ds.recordCount());
  });
}

// For history: nlohmann::json's DOM parse of the same answer bytes, the
// lower bound this benchmark used before (timed on its own: its million
// allocations would disturb the pair above).
void BM_NlohmannParseOfTheAnswer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(answerBytes()));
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

BENCHMARK(BM_AnswerToLoadedDataSet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BinaryFileToLoadedDataSet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NlohmannParseOfTheAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenThousandEditsAndDelta)->Unit(benchmark::kMillisecond);

}  // namespace pp

int main(int argc, char** argv) {
  // The inputs are made before any benchmark is timed.
  pp::answerBytes();
  pp::binaryBytes();
  pp::touchEveryCell();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

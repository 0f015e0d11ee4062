// The preview window on the large demo company over loopback HTTP: the
// window made for an export of every group from one branch to "Todos" (its
// first page asked for, read into the grid and its summary shown) beside the
// bare PreviewExpParam call of that page through the same connection, in
// turns. The bare call is the window's lower bound: it cannot show less than
// it asks. The grid holds one page whatever the number of changes.
//
// The database is built once into PLAPARAM_PREVIEW_BENCH_DB (default
// /tmp/plaparam-preview-bench-large.db).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/client_dataset.h"
#include "db/connection.h"
#include "forms/application.h"
#include "forms/scripted_services.h"
#include "host/net_connection.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/http_server.h"
#include "server/rules/rules.h"
#include "visualizacao/visualizacao.h"

namespace {

using namespace pp;
using Clock = std::chrono::steady_clock;

const char* const kSource = "2500";

struct Large {
  std::unique_ptr<server::EmbeddedServer> embedded;
  std::unique_ptr<server::HttpServer> http;
};

Large& large() {
  static Large* l = [] {
    auto* s = new Large;
    const char* env = std::getenv("PLAPARAM_PREVIEW_BENCH_DB");
    const std::string path =
        env ? env : (std::filesystem::temp_directory_path() / "plaparam-preview-bench-large.db").string();
    s->embedded = std::make_unique<server::EmbeddedServer>(path, "bench-preview", 4);
    {
      auto lease = s->embedded->pool().acquire();
      if (lease->query("SELECT COUNT(*) AS N FROM FILIAL").rows[0][0].toString() == "0")
        server::seedDemo(*lease, server::DemoScale::large());
      // The source's own value in columns of several groups: the export
      // changes them at every other branch.
      lease->execute(
          "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Cardápio da matriz', TXMENSCARSEM = 'Semana', "
          "TXMENSCARMES = 'Mês', NRCORSAFRA = 11, NRCORINICSAF = 12, NRCORENTRSAF = 13, NRCORNUTIL = 14, "
          "NRCORNALTE = 15, QTDIAVALPRODA = '9', TXLAYOUTCATR = '  999999 334455 66 77 22 ' WHERE CDFILIAL = :B",
          {{"B", Variant(kSource)}});
    }
    server::HttpServerOptions o;
    o.port = 0;
    s->http = std::make_unique<server::HttpServer>(s->embedded->service(), o);
    return s;
  }();
  return *l;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_PreviewWindowFirstPage(benchmark::State& state) {
  Application app;
  ScriptedServices services;
  TNetConnection net;
  net.setServerName("PLA01900.rdmParamPla");
  net.setHost("127.0.0.1");
  net.setPort(large().http->port());
  net.setConnected(true);
  // Every group the dialog knows, ticked.
  auto flags = std::make_shared<DataPacket>(*net.appServer().call("GetParametros").asPacket());
  for (Row& r : flags->rows)
    for (Variant& v : r) v = Variant(std::string("S"));
  const auto page = [&](std::int64_t first, std::int64_t count, const std::string& branch = {}) {
    return net.appServer().call("PreviewExpParam", {Variant(flags), Variant(kSource), Variant("T"), Variant("POR"),
                                                    Variant(first), Variant(count), Variant(branch)});
  };
  double window = 0, bare = 0, rows = 0, changes = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    TfrmVisualizacao& w = app.createForm<TfrmVisualizacao>(BuscaVisualizacao(page));
    rows = w.cdsAlteracoes->recordCount();
    w.release();
    app.processReleases();
    const auto t1 = Clock::now();
    const Variant answer = page(0, TfrmVisualizacao::kLinhasPagina);
    const auto t2 = Clock::now();
    changes = double(answer.asArray()[2].asInt());
    window += ms(t1 - t0);
    bare += ms(t2 - t1);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double n = double(state.iterations());
  state.counters["window_ms"] = window / n;
  state.counters["bare_ms"] = bare / n;
  state.counters["x_bare"] = bare > 0 ? window / bare : 0;
  state.counters["grid_rows"] = rows;
  state.counters["changes"] = changes;
}
BENCHMARK(BM_PreviewWindowFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) {
  // The server serves the rules (the previews among them), as the server
  // program's does.
  server::rules::install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

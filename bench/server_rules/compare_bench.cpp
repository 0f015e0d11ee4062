// The comparison of all branches of the large demo company (5,000, every
// group of the branch record) over loopback HTTP on SQLite, step by step:
// "query_ms" the method's own work on a connection (its reads and the
// comparison), "answer_ms" the HTTP round trip of the call (the server's
// work, the encoding and the transfer), "decode_ms" the client's decoding
// into the data set the comparison window shows (its own code); beside them, iteration by iteration, "bare_ms" the
// hand-written SQL that reads the same rows, and "x_bare" the ratio of the
// method's work to it; "paint_ms" the first paint of the window's grid, a
// 1,000 by 600 pixel grid with its highlights: built with the Qt front end,
// the Qt view of the grid grabbed into an image on the offscreen platform
// (the table model, the cell painter and the frozen columns); without it,
// the headless grid's drawing of the cells in view. "total_ms" is answer,
// decode and paint together.
//
// PLAPARAM_COMPARE_BENCH_DB (default /tmp/plaparam-compare-bench.db): the
// large demo company, built once and reused.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "comparacao/grade_comparacao.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#ifdef PLAPARAM_COMPARE_BENCH_QT
#include <QApplication>
#include <QTableView>

#include "view/form_view.h"
#endif
#include "net/rpc_message.h"
#include "net/transport.h"
#include "server/demo_data.h"
#include "server/embedded.h"
#include "server/http_server.h"
#include "server/registry.h"
#include "server/rules/export_groups.h"
#include "server/rules/record_copy.h"

#include "bench_support.h"

namespace {

using namespace pp;
using namespace pp::server;
using bench::seconds;

EmbeddedServer& demoServer() {
  static std::unique_ptr<EmbeddedServer> s = [] {
    const char* path = std::getenv("PLAPARAM_COMPARE_BENCH_DB");
    auto srv =
        std::make_unique<EmbeddedServer>(path && *path ? path : "/tmp/plaparam-compare-bench.db", "compare-bench");
    auto c = srv->pool().acquire();
    if (c->query("SELECT CDFILIAL FROM FILIAL WHERE CDFILIAL = '0001'").empty()) seedDemo(*c, DemoScale::large());
    return srv;
  }();
  return *s;
}

// Every branch in force, each with its default branch, every group.
const VariantArray kArgs{"TODAS", "", "T", "", std::int64_t{0}};

// The rows the comparison reads, as one would read them by hand.
std::size_t bareReads(db::Connection& c) {
  std::string record, branch, flags;
  std::vector<std::string> lists;
  for (const rules::ExportGroup& g : rules::exportGroups()) {
    for (const std::string& col : g.record) record += ", P." + col;
    for (const std::string& col : g.branchColumns)
      if (record.find("P." + col) == std::string::npos) branch += ", Q." + col;
    for (const std::string& col : g.serviceFlags) flags += ", S." + col;
    for (const std::string& t : g.lists) lists.push_back(t);
  }
  std::size_t rows = c.query(
                          "SELECT F.CDFILIAL, F.NMFILIAL, F.CDFILIPADR FROM FILIAL F WHERE F.IDCNTRRESC IS NULL OR "
                          "F.IDCNTRRESC <> 'S' ORDER BY F.CDFILIAL")
                         .rows.size();
  rows += c.query("SELECT F.CDFILIAL" + record + branch +
                  " FROM FILIAL F LEFT JOIN PARAMPLANEJA P ON P.CDFILIAL = F.CDFILIAL LEFT JOIN PARAMFILIAL Q ON "
                  "Q.CDFILIAL = F.CDFILIAL")
              .rows.size();
  rows += c.query("SELECT S.CDFILIAL, S.CDSERVFILI" + flags + " FROM SERVICO S").rows.size();
  for (const std::string& t : lists) {
    std::string cols;
    for (const std::string& col : rules::nonKeyColumns(t)) cols += ", L." + col;
    rows += c.query("SELECT L.CDFILIAL" + cols + " FROM " + t + " L").rows.size();
  }
  return rows;
}

void BM_CompareAllBranchesBesideBareSql(benchmark::State& state) {
  EmbeddedServer& srv = demoServer();
  Registry registry;
  addAllMethods(registry);
  const Method* method = registry.find("PLA01900.rdmParamPla.GetComparaFiliais");
  if (!method) {
    state.SkipWithError("GetComparaFiliais is not served");
    return;
  }
  HttpServerOptions o;
  o.port = 0;
  HttpServer http(srv.service(), o);
  net::HttpOptions to;
  to.port = http.port();
  auto transport = net::makeHttpTransport(to);
  const std::string body = net::encodeRequest(1, "PLA01900.rdmParamPla.GetComparaFiliais", kArgs);
  ClientDataSet shown("cdsComparacao");
  DataSource source;
  source.setDataSet(&shown);
  Application app;
  Form& form = app.createForm<Form>();
  form.setClientWidth(1000);
  form.setClientHeight(600);
  auto* gridOwned = new DBGrid(&form);
  DBGrid& grid = *gridOwned;
  grid.setName("dbgComparacao");
  grid.setParent(&form);
  grid.setBounds(0, 0, 1000, 600);
  grid.setFrozenColumns(2);
  grid.setDataSource(&source);
  form.showForm();
#ifdef PLAPARAM_COMPARE_BENCH_QT
  static int argc = 1;
  static char name[] = "plaparam_compare_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication qt(argc, argv);
  gui::FormView view(form);
  view.show();
  auto* table = qobject_cast<QTableView*>(view.widgetNamed("dbgComparacao"));
#endif
  GradeComparacao comparison;
  grid.onHighlightCell = [&](DBGrid&, int, Column& column) { return comparison.difere(shown, column.fieldName()); };
  double query = 0, answer = 0, decode = 0, paint = 0, bare = 0;
  std::size_t branches = 0, columns = 0, bytes = 0;
  for (auto _ : state) {
    {
      auto lease = srv.pool().acquire();
      CallContext ctx{*lease};
      VariantArray args = kArgs;
      query += seconds([&] { benchmark::DoNotOptimize(method->run(ctx, args)); });
      bare += seconds([&] { benchmark::DoNotOptimize(bareReads(*lease)); });
    }
    std::string text;
    answer += seconds([&] { text = transport->post(body); });
    decode += seconds([&] {
      const net::RpcResponse r = net::decodeResponse(text);
      if (!r.ok) {
        state.SkipWithError(r.message.c_str());
        return;
      }
      const VariantArray& packets = r.value.asArray();
      comparison.carrega(*packets.at(0).asPacket(), std::move(*packets.at(1).asPacket()));
      comparison.mostra(shown, grid, "");
      columns = packets.at(0).asPacket()->rows.size();
      branches = static_cast<std::size_t>(shown.recordCount());
    });
    paint += seconds([&] {
#ifdef PLAPARAM_COMPARE_BENCH_QT
      QCoreApplication::processEvents();
      benchmark::DoNotOptimize(table->grab().toImage());
#else
      // The cells in view: rows and columns up to the grid's size.
      for (int row = 0; row < grid.rowCount() && grid.cellRect(row, 0).top < 600; ++row)
        for (int col = 0; col < grid.columnCount() && grid.cellRect(row, col).left < 1000; ++col)
          benchmark::DoNotOptimize(grid.paintCell(row, col));
#endif
    });
    bytes = text.size();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["branches"] = static_cast<double>(branches);
  state.counters["columns"] = static_cast<double>(columns);
  state.counters["answer_bytes"] = static_cast<double>(bytes);
  state.counters["query_ms"] = query / n * 1e3;
  state.counters["answer_ms"] = answer / n * 1e3;
  state.counters["decode_ms"] = decode / n * 1e3;
  state.counters["paint_ms"] = paint / n * 1e3;
  state.counters["total_ms"] = (answer + decode + paint) / n * 1e3;
  state.counters["bare_ms"] = bare / n * 1e3;
  state.counters["x_bare"] = query / bare;
  state.counters["le_x_bare"] = 2.0;
  state.counters["le_total_ms"] = 300;
  grid.setDataSource(nullptr);
}
BENCHMARK(BM_CompareAllBranchesBesideBareSql)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

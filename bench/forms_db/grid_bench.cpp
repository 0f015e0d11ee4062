/*
 * Measures how long DBGrid takes to produce the drawing operations of its cells, from an in-memory
 * data set joined to the grid by a DataSource; filling the rows and building the form stay outside
 * the timed loop.
 */
#include <benchmark/benchmark.h>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"

namespace pp {
namespace {

// Drawing every cell of a product list of `rows` rows with a check-picture
// column, as the front end does when the list scrolls through.
void BM_PaintGrid(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  ClientDataSet ds;
  ds.addField(std::make_unique<StringField>("IDPRODNAREQPREV", 1));
  ds.addField(std::make_unique<StringField>("CDARVPROD", 20));
  ds.addField(std::make_unique<StringField>("NMPRODUTO", 50));
  ds.createDataSet();
  // Odd rows get "S" and so the picture: row 3 is "S", "1.01.3", "Produto 3".
  for (int i = 0; i < rows; ++i)
    ds.appendRecord({i % 2 ? "S" : "N", "1.01." + std::to_string(i), "Produto " + std::to_string(i)});
  ds.first();
  DataSource source(&ds);
  Application app;
  Form& form = app.createForm<Form>();
  Image check(&form);
  DBGrid grid(&form);
  grid.setParent(&form);
  grid.setDataSource(&source);
  grid.onDrawColumnCell = [&](DBGrid& g, const Rect& r, int, Column& c, GridDrawState) {
    if (c.fieldName() != "IDPRODNAREQPREV") return;
    g.canvas().fillRect(r);
    if (c.field()->asString() == "S")
      g.canvas().drawImage(Rect{r.left + 1, r.top, r.left + 17, r.bottom}, check, 0x8080);
  };
  for (auto _ : state) {
    // Summing the operation counts gives DoNotOptimize a result that depends on every painted
    // cell.
    std::size_t ops = 0;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < grid.columnCount(); ++c) ops += grid.paintCell(r, c).size();
    benchmark::DoNotOptimize(ops);
  }
  // The total covers all iterations, at three fields a row: 1000 rows count as 3000 items per
  // iteration.
  state.SetItemsProcessed(state.iterations() * rows * 3);
}
BENCHMARK(BM_PaintGrid)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pp

/*
 * Times form resources at two depths: parsing one embedded text alone, and building a whole form
 * from two resources, one loaded over the other.
 */
#include <benchmark/benchmark.h>

#include "forms/application.h"
#include "forms/db/platform_classes.h"
#include "forms/form.h"
#include "forms/resource/embedded.h"
#include "forms/resource/resource_parser.h"
#include "host/register_host.h"

namespace pp {
namespace {

void BM_ParseParamPlaResource(benchmark::State& state) {
  // Fetched once before the loop, so the lookup is not timed.
  const std::string text = resource::embeddedText("frmParamPla.dfm");
  for (auto _ : state) benchmark::DoNotOptimize(resource::parseResource(text, "frmParamPla.dfm"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseParamPlaResource)->Unit(benchmark::kMillisecond);

// The base form's resource, then the screen's own, into a fresh form.
void BM_BuildParamPlaForm(benchmark::State& state) {
  // Registration runs once, untimed.
  host::registerHostClasses();
  for (auto _ : state) {
    // A new application and form each time keep components from piling up between iterations;
    // their creation and destruction are timed too.
    Application app;
    Form& form = app.createForm<Form>();
    loadForm(form, "frmPadraoGrid.dfm");
    loadForm(form, "frmParamPla.dfm");
    benchmark::DoNotOptimize(form.components().size());
  }
}
BENCHMARK(BM_BuildParamPlaForm)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pp

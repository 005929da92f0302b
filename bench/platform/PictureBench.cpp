#include <benchmark/benchmark.h>

#include "platform/engine/graphics/Image.h"

namespace velmora {
namespace {

/// The largest pictures, painted from their vector art as on their first showing, at one pixel per design unit.
void paintBackdrop(benchmark::State& state, const char* name) {
    const auto picture = Image::find(name);
    if (!picture) return state.SkipWithError("the picture is missing");
    for (auto _ : state)
        benchmark::DoNotOptimize(picture->paint(float(state.range(0)) / 8));
}
BENCHMARK_CAPTURE(paintBackdrop, login, "Backgrounds/login")->Arg(8)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintBackdrop, town, "Backgrounds/town")->Arg(8)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintBackdrop, world, "Backgrounds/world")->Arg(8)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintBackdrop, page, "Backgrounds/page")->Arg(8)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintBackdrop, chapterMap, "Textures/UI/ditu001")->Arg(8)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintBackdrop, forestFight, "Textures/bg_001/tuceng02")->Arg(8)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintBackdrop, loading, "Icons/lihui/game_loading_1")->Arg(8)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

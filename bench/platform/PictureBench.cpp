#include <benchmark/benchmark.h>

#include "platform/engine/graphics/Image.h"

namespace velmora {
namespace {

/// The largest pictures, painted from their vector art as on their first showing. The argument is the pixels per design
/// unit, in eighths.
void paintBackdrop(benchmark::State& state, const char* name) {
    const auto picture = Image::find(name);
    if (!picture) return state.SkipWithError("the picture is missing");
    const float density = float(state.range(0)) / 8;
    for (auto _ : state)
        benchmark::DoNotOptimize(picture->paint(density));
}

void atThreeSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(8)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(paintBackdrop, login, "Backgrounds/login")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(paintBackdrop, town, "Backgrounds/town")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(paintBackdrop, world, "Backgrounds/world")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(paintBackdrop, page, "Backgrounds/page")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(paintBackdrop, chapterMap, "Textures/UI/ditu001")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(paintBackdrop, forestFight, "Textures/bg_001/tuceng02")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(paintBackdrop, loading, "Icons/lihui/game_loading_1")->Apply(atThreeSizes);

/// Icons of the bag, as they are first drawn in it.
void paintIcon(benchmark::State& state, const char* name) {
    const auto picture = Image::find(name);
    if (!picture) return state.SkipWithError("the picture is missing");
    for (auto _ : state)
        benchmark::DoNotOptimize(picture->paint(1));
}

BENCHMARK_CAPTURE(paintIcon, heroShard, "Icons/HeroChip/1001")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintIcon, charm, "Icons/item/radiant_clover")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintIcon, chest, "Icons/item/rune_chest_6")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintIcon, equipment, "Icons/Equip/m_equip_top_202")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

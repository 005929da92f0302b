#include <benchmark/benchmark.h>

#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "driver/Driver.h"
#include "driver/SampleFights.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Drawable.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

/// The update and batching of a fight of five against five. The budget is 3 ms and 60 draw calls.
void fightFrame(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    Driver driver;
    driver.start({.dataFolder = dataFolder.path()});
    fightPreference::kAutoUseSkill.set(true);
    FightController& fights = FightController::instance();
    fights.showFight(sampleFight("blade,1002,1005,2001,2005", "1001,1003,1007,2004,3014"));
    driver.until([&] { return fights.fsvl->isFighting(); });

    DrawList list;
    // The first frame renders the pictures and glyphs.
    Drawable::drawAll(list);
    std::size_t mostDrawCalls = 0;
    for (auto _ : state) {
        driver.step();
        Drawable::drawAll(list);
        mostDrawCalls = std::max(mostDrawCalls, list.batches().size());
    }
    if (!fights.fsvl->isFighting()) state.SkipWithError("the fight ended too soon");
    state.counters["turns"] = fights.getFinishRound();
    state.counters["mostDrawCalls"] = double(mostDrawCalls);
    fights.hideFight();
    driver.stop();
}
BENCHMARK(fightFrame)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

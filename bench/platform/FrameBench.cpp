/*
 * Times one frame of a stored scene: a step of the shared Scene, then the drawing of every
 * Drawable into one DrawList. The crowd is instantiated before the timing and destroyed after it,
 * and counters tell how much the scene held and what it cost to draw.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/Folders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Drawable.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Widget.h"

namespace velmora {
namespace {

/// The update and batching of a busy screen. The budget is 2 ms and 40 draw calls.
void crowdedFrame(benchmark::State& state) {
    // The scene is loaded from this root, so it is added first.
    Resources::instance().addRoot(folders::project() / "bench/assets");
    const auto stored = Resources::instance().load<Template>("Bench/Crowd");
    if (!stored) return state.SkipWithError("the scene cannot be loaded");
    SceneObject& crowd = stored->instantiate();

    DrawList list;
    const auto frame = [&list] {
        Scene::instance().step();
        Drawable::drawAll(list);
    };
    // The first frame renders the pictures and glyphs.
    frame();
    for (auto _ : state)
        frame();

    // The counters are read while the crowd still exists; those from the list describe what the
    // last frame left in it.
    state.counters["widgets"] = double(crowd.getAllInChildren<Widget>().size());
    state.counters["skeletons"] = double(crowd.getAllInChildren<SkeletonAnimation>().size());
    state.counters["triangles"] = double(list.indices().size() / 3);
    state.counters["drawCalls"] = double(list.batches().size());
    crowd.destroy();
    Scene::instance().step();
}
BENCHMARK(crowdedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

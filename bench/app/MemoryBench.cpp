#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "app/Apart.h"
#include "driver/Driver.h"
#include "driver/RandomPlay.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Callback.h"
#include "platform/engine/Scene.h"
#include "platform/engine/graphics/Atlas.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Drawable.h"
#include "support/Newcomer.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

/// A line of /proc/self/status, such as "VmRSS", in megabytes.
double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word.starts_with(field) && word.ends_with(':')) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    return 0;
}

enum class Drawing {
    /// Through OpenGL, as the played client draws.
    Shown,
    /// Laid out and rendered by the game, but never handed to the graphics driver.
    Withheld,
};

/// A new player from an empty folder to the end of the first chapter, one frame drawn after every turn. The time is
/// the time of the play, whose frames are not paced.
void ResidentAfterFirstChapter(benchmark::State& state, Drawing drawing) {
    measureApart(state, [drawing] {
        constexpr int kMostTurns = 4000;
        const TemporaryFolder folder;
        Driver driver;
        driver.start({.dataFolder = folder.path()});
        DrawList frame;
        const auto draw = [&] {
            if (drawing == Drawing::Shown) return driver.draw();
            Drawable::drawAll(frame);
            for (const DrawList::Batch& batch : frame.batches())
                if (batch.texture) batch.texture->patches.clear();
        };
        const auto began = SteadyClock::now();
        driver.logIn();
        Newcomer player(driver);
        const TutorialGuideController& lessons = TutorialGuideController::Instance();
        for (int turn = 0; turn < kMostTurns && !lessons.bFinishFristChapter; ++turn) {
            player.takeATurn();
            driver.wait(0.7);
            draw();
        }
        if (!lessons.bFinishFristChapter) throw DriveError("the first chapter was not finished");
        Measures measures;
        measures.seconds.push_back(Seconds(SteadyClock::now() - began).count());
        measures.counters["resident_MB"] = statusMegabytes("VmRSS");
        measures.counters["peak_MB"] = statusMegabytes("VmHWM");
        driver.stop();
        return measures;
    });
}
BENCHMARK_CAPTURE(ResidentAfterFirstChapter, drawn, Drawing::Shown)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ResidentAfterFirstChapter, withoutGraphicsDriver, Drawing::Withheld)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

/// The veteran played at random in one process, its frames laid out and rendered but not handed to the graphics
/// driver: the resident memory after 10,000 and 50,000 actions and after `actions`. The time is that of the whole play.
/// Only the frame after every twenty actions is drawn, but the atlas counts every frame as the played client would,
/// which draws them all: else it would keep what was drawn last many times as long.
void ResidentAfterRandomPlay(benchmark::State& state) {
    const int actions = int(state.range(0));
    measureApart(state, [actions] {
        constexpr int kEarly = 10'000, kHalfway = 50'000, kBetweenFrames = 20;
        const TemporaryFolder folder;
        Driver driver;
        driver.start({.dataFolder = folder.path()}, Driver::Progress::Veteran);
        driver.logIn();
        RandomPlayer player(driver, 1);
        DrawList frame;
        const CallbackList<>::Handler countFrame = [] { Atlas::instance().beginFrame(); };
        Scene::instance().frameEnds.add(countFrame);
        Measures measures;
        const auto began = SteadyClock::now();
        for (int played = 0; played < actions; played += kBetweenFrames) {
            player.play(kBetweenFrames);
            Drawable::drawAll(frame);
            for (const DrawList::Batch& batch : frame.batches())
                if (batch.texture) batch.texture->patches.clear();
            if (played + kBetweenFrames == kEarly) measures.counters["after10k_MB"] = statusMegabytes("VmRSS");
            if (played + kBetweenFrames == kHalfway) measures.counters["after50k_MB"] = statusMegabytes("VmRSS");
        }
        Scene::instance().frameEnds.remove(countFrame);
        measures.seconds.push_back(Seconds(SteadyClock::now() - began).count());
        measures.counters["resident_MB"] = statusMegabytes("VmRSS");
        measures.counters["peak_MB"] = statusMegabytes("VmHWM");
        driver.stop();
        return measures;
    });
}
BENCHMARK(ResidentAfterRandomPlay)->Arg(100'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "app/Apart.h"
#include "driver/Driver.h"
#include "mainpage/MainPageController.h"
#include "net/http/HttpClient.h"
#include "platform/base/PendingWork.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

/// A screen that the town leads to.
struct Door {
    const char* button;
    /// The screen's own object, and the button that leads back to the town.
    const char* screen;
    const char* back;
};

/// The work of the frames from the tap until the screen is drawn, with its requests answered: the time that a player
/// would wait if the frames were not paced.
class Opening {
public:
    explicit Opening(Driver& driver) : driver_(driver) {}

    /// Gives the time until the screen is drawn, and the time until its large pictures, which are painted aside, are
    /// drawn as well.
    std::pair<double, double> secondsTo(const Door& door) {
        const auto began = SteadyClock::now();
        driver_.tap(door.button);
        while (!driver_.sees(door.screen) || !HttpClient::Instance().isIdle())
            driver_.step();
        driver_.draw();
        const double opened = Seconds(SteadyClock::now() - began).count();
        PendingWork::awaitAll(driver_.patience);
        driver_.draw();
        return {opened, Seconds(SteadyClock::now() - began).count()};
    }

    void backToTown(const Door& door) {
        driver_.tap(door.back);
        driver_.until([] { return MainPageController::instance().isShowing() && HttpClient::Instance().isIdle(); });
        driver_.draw();
    }

private:
    Driver& driver_;
};

/// Opens the screen from the town twice: first with nothing of its own drawn before, then again at once, with its
/// pictures and glyphs still rendered. The time is the first opening's.
void ScreenOpens(benchmark::State& state, Door door) {
    measureApart(state, [door] {
        const TemporaryFolder folder;
        Driver driver;
        driver.start({.dataFolder = folder.path()}, Driver::Progress::Veteran);
        driver.logIn();
        driver.draw();
        Opening opening(driver);
        Measures measures;
        const auto [cold, coldComplete] = opening.secondsTo(door);
        measures.seconds.push_back(cold);
        measures.counters["complete_ms"] = coldComplete * 1000;
        opening.backToTown(door);
        measures.counters["warm_ms"] = opening.secondsTo(door).first * 1000;
        opening.backToTown(door);
        driver.stop();
        return measures;
    });
}

const bool registered = [] {
    const std::pair<const char*, Door> doors[] = {
        {"worldMap", {"btn_fight", "DungeonMain2", "btn_return"}},
        {"activityMap", {"btn_activity", "SpecialDungon", "btn_back"}},
        {"tower", {"btn_tower", "SkyTower", "btn_return"}},
        {"expedition", {"btn_expediton", "ExpeditionPanel", "btn_return"}},
        {"bag", {"btn_bag", "Bag", "btn_close1"}},
    };
    for (const auto& [name, door] : doors)
        benchmark::RegisterBenchmark(fmt::format("ScreenOpens/{}", name).c_str(), ScreenOpens, door)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace velmora

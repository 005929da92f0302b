#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/Apart.h"
#include "driver/ChildProcess.h"
#include "driver/Driver.h"
#include "driver/LocalServer.h"
#include "login/PreLoaderController.h"
#include "net/http/HttpClient.h"
#include "platform/backend/FrameRatePacer.h"
#include "platform/base/Callback.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "screen/loading/LoadingController.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

/// What the program has spent on all of its threads, in and out of the kernel.
double cpuSecondsOf(int process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    // The name in parentheses holds no space here, so the fields can be counted.
    for (int index = 1; index < 14 && stat >> field; ++index) {
    }
    double user = 0, system = 0;
    stat >> user >> system;
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

bool mentions(const std::filesystem::path& file, std::string_view text) {
    return text::contains(files::tryRead(file).value_or(""), text);
}

/// From the launch of the program to the moment its first frame is on the screen. Each start has a new data folder,
/// as on a first start, and a server to talk to. The game draws off screen, and is stopped as a window's close button
/// would stop it.
void StartToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const TemporaryFolder folder;
    const LocalServer server({folder.path() / "server"});
    double cpuSeconds = 0;
    int starts = 0;
    for (auto _ : state) {
        const std::filesystem::path data = folder.path() / fmt::format("player{}", ++starts);
        const auto launched = SteadyClock::now();
        ChildProcess client({folders::program() / "velmora", "--data", data, "--settings", server.settingsFile()},
                            ChildProcess::Readiness::AtOnce);
        while (!mentions(data / "velmora.log", "The first frame was shown")) {
            if (SteadyClock::now() - launched > 30s) return state.SkipWithError("no frame was shown");
            std::this_thread::sleep_for(200us);
        }
        state.SetIterationTime(Seconds(SteadyClock::now() - launched).count());
        cpuSeconds += cpuSecondsOf(client.id());
        client.stop(SIGTERM);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(StartToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Steps and draws frames at the game's pace until the condition holds, and tells how many it took.
int playUntil(Driver& driver, const std::function<bool()>& condition, Seconds patience = 60s) {
    const auto deadline = SteadyClock::now() + patience;
    int frames = 0;
    for (FrameRatePacer pacer; !condition(); pacer.awaitNextFrame(), ++frames) {
        if (SteadyClock::now() > deadline) throw DriveError("the client did not get there in time");
        driver.step();
        if (pacer.isPictureDue()) driver.draw();
    }
    return frames;
}

/// A player who has played on this device before: from the tap on "Log in" until the town is shown with nothing
/// loading; `town_shown_ms` is the time until it is shown, while its own requests are still being answered. Time is the
/// machine's, frames are paced and drawn as in the played client, and the server is the local one, on loopback. Before
/// that tap come the logos, "Play as guest" and the list of servers.
void ReturningPlayerLogIn(benchmark::State& state) {
    constexpr int kLogIns = 5;
    measureApart(state, [] {
        const TemporaryFolder folder;
        Driver driver;
        driver.start({.dataFolder = folder.path()}, Driver::Progress::Veteran);
        driver.logIn();
        Time::useClock(std::make_shared<MachineClock>());
        const auto isInTown = [&] {
            return driver.sees("MainPage") && HttpClient::Instance().isIdle() &&
                   !LoadingController::instance().isLoading();
        };
        Measures measures;
        double frames = 0, townFrames = 0, replies = 0, guestSeconds = 0, shownSeconds = 0;
        // The frames in the town that begin with a request under way: requests go one at a time, and each reply is
        // taken in the frame after it was sent.
        const CallbackList<>::Handler countReply = [&replies] {
            if (!HttpClient::Instance().isIdle()) ++replies;
        };
        for (int login = 0; login < kLogIns; ++login) {
            PreLoaderController::instance().reloadGame();
            playUntil(driver, [&] { return driver.canTap("btn_guest"); });
            const auto asGuest = SteadyClock::now();
            driver.tap("btn_guest");
            playUntil(driver, [&] { return driver.canTap("btn_login_platform_1"); });
            const auto began = SteadyClock::now();
            guestSeconds += Seconds(began - asGuest).count();
            driver.tap("btn_login_platform_1");
            frames += playUntil(driver, [&] { return driver.sees("MainPage"); });
            shownSeconds += Seconds(SteadyClock::now() - began).count();
            Scene::instance().frameBegins.add(countReply);
            townFrames += playUntil(driver, isInTown);
            Scene::instance().frameBegins.remove(countReply);
            measures.seconds.push_back(Seconds(SteadyClock::now() - began).count());
        }
        measures.counters["frames"] = (frames + townFrames) / kLogIns;
        measures.counters["town_frames"] = townFrames / kLogIns;
        measures.counters["town_replies"] = replies / kLogIns;
        measures.counters["guest_ms"] = guestSeconds * 1000 / kLogIns;
        measures.counters["town_shown_ms"] = shownSeconds * 1000 / kLogIns;
        driver.stop();
        return measures;
    });
}
BENCHMARK(ReturningPlayerLogIn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

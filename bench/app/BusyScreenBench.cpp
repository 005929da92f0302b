#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "app/Apart.h"
#include "driver/Driver.h"
#include "net/http/HttpClient.h"
#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/Scene.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Drawable.h"
#include "player/UserModel.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

double mainThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

/// A screen that keeps moving, and how the player gets there from the town.
struct BusyScreen {
    /// Taps and waits from the town until the screen is up and its requests are answered.
    std::function<void(Driver&)> reach;
    /// Runs while the frames are measured, once before each frame; may be empty.
    std::function<void(Driver&, int frame)> during;
    int frames = 150;
};

/// The update and batching of each frame on a busy screen, on the main thread, once its pictures are drawn: the mean,
/// the 95th percentile and the slowest frame, and which one that was (counted from 0). The budget is 5 ms a frame.
void BusyFrames(benchmark::State& state, BusyScreen screen) {
    measureApart(state, [screen] {
        const TemporaryFolder folder;
        Driver driver;
        driver.start({.dataFolder = folder.path()}, Driver::Progress::Veteran);
        driver.logIn();
        screen.reach(driver);
        // Let the first frames render what the screen shows.
        driver.draw();
        PendingWork::awaitAll(driver.patience);
        driver.draw();

        DrawList list;
        std::vector<double> frames;
        // From the frame's beginning: the driver's wait before it, for the server and the workers, is not the frame's
        // work, and a played client does not wait for them.
        double began = 0;
        const CallbackList<>::Handler begins = [&began] { began = mainThreadMilliseconds(); };
        Scene::instance().frameBegins.add(begins);
        for (int frame = 0; frame < screen.frames; ++frame) {
            if (screen.during) screen.during(driver, frame);
            driver.step();
            Drawable::drawAll(list);
            frames.push_back(mainThreadMilliseconds() - began);
        }
        Scene::instance().frameBegins.remove(begins);
        Measures measures;
        measures.counters["slowest_frame"] = double(std::ranges::max_element(frames) - frames.begin());
        std::ranges::sort(frames);
        double sum = 0;
        for (const double frame : frames)
            sum += frame;
        measures.seconds.push_back(sum / double(frames.size()) / 1e3);
        measures.counters["p95_ms"] = frames[frames.size() * 95 / 100];
        measures.counters["slowest_ms"] = frames.back();
        measures.counters["drawCalls"] = double(list.batches().size());
        driver.stop();
        return measures;
    });
}

void openSummonsAndDrawTen(Driver& driver) {
    driver.tap("btn_zhaohuan");
    driver.until("LotteryNew/gobj5/btn_lottery");
    driver.untilIdle();
    driver.tap("gobj5/btn_lottery");
    driver.until([] { return HttpClient::Instance().isIdle(); });
}

void openMine(Driver& driver) {
    driver.tap("btn_mine");
    driver.until("UIMinePanel/PitList");
    driver.untilIdle();
}

void openBracket(Driver& driver) {
    driver.tap("btn_jjc");
    driver.until("BattleAreaSelect/cell_0/btn_challage");
    driver.tap("btn_sky");
    driver.until("BattleSkyArea");
    driver.untilIdle();
    driver.tap("tog_schedule");
    driver.untilIdle();
}

/// Fifty world lines from another player, then the chat.
void openChatOf50Lines(Driver& driver) {
    const int me = UserModel::instance().profile().uid;
    for (int line = 0; line < 50; ++line)
        driver.server().push(fmt::format(
            R"({{"from":{},"to":-1,"id":101001,"name":"Mira","head":1,"c":"Line {} of the evening's talk about the mine"}})",
            me + 1, line + 1));
    driver.wait(2);
    driver.tap("btn_chat");
    driver.until("Chat/btn_return");
    driver.untilIdle();
}

/// Flings the chat's lines, up and down by turns, so that the measured frames are those of a list that coasts.
void flingChat(Driver& driver, int frame) {
    if (frame % 50 != 0) return;
    const Vec2 from = driver.reach("Chat/list");
    driver.press(from);
    driver.moveTo(from + Vec2{0, frame % 100 == 0 ? 220.f : -220.f});
    driver.release();
}

const bool registered = [] {
    const std::pair<const char*, BusyScreen> screens[] = {
        {"tenSummons", {openSummonsAndDrawTen, {}, 120}},
        {"mineMap", {openMine, {}}},
        {"bracket", {openBracket, {}}},
        {"chatOf50Lines", {openChatOf50Lines, flingChat}},
    };
    for (const auto& [name, screen] : screens)
        benchmark::RegisterBenchmark(fmt::format("BusyFrames/{}", name).c_str(), BusyFrames, screen)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace velmora

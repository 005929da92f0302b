#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "app/Apart.h"
#include "bag/BagContents.h"
#include "driver/Driver.h"
#include "mainpage/MainPageController.h"
#include "net/http/HttpClient.h"
#include "platform/base/Callback.h"
#include "platform/base/PendingWork.h"
#include "platform/engine/Scene.h"
#include "player/UserModel.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

double mainThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// A screen that the town leads to.
struct Door {
    const char* button;
    /// The screen's own object, and the button that leads back to the town.
    const char* screen;
    const char* back;
    /// What the player is given first, if anything.
    void (*prepare)(Driver&) = nullptr;
};

/// A bag as full as a player's after some months.
constexpr std::size_t kStacks = 200;

std::size_t stacksInBag() {
    return bagContents::usableItems(0).size() + bagContents::shards().size() + bagContents::materials().size() +
           bagContents::sparePieces().size() + bagContents::gems().size() + bagContents::spareRunes().size();
}

/// Tops the veteran's bag up to at least `kStacks` with pieces of equipment, each of which is a stack of its own.
void fillBag(Driver& driver) {
    if (const std::size_t missing = kStacks - std::min(kStacks, stacksInBag())) {
        driver.server().grant(fmt::format(R"([{{"type": 1, "id": 40001, "count": {}}}])", missing));
        UserModel::instance().getUserEquips();
        driver.untilIdle();
    }
    if (stacksInBag() < kStacks) throw std::runtime_error(fmt::format("the bag holds {} stacks", stacksInBag()));
}

/// The work of the frames from the tap until the screen is drawn, with its requests answered: the time that a player
/// would wait if the frames were not paced.
class Opening {
public:
    explicit Opening(Driver& driver) : driver_(driver) {}

    struct Times {
        /// Until the screen is drawn with its requests answered.
        double opened;
        /// Of the main thread meanwhile, which a busy machine does not stretch as much.
        double mainThreadOpened;
        /// Until its large pictures, which are painted aside, are drawn as well.
        double complete;
        /// The frames stepped until the screen was drawn, most of them waiting for a reply each, and the main
        /// thread's processor time of the busiest of them.
        int frames = 0;
        double busiestFrame = 0;
        /// The main thread's processor time of drawing the first frame that shows it.
        double drawing = 0;
        /// The same on the clock.
        double drawingOnTheClock = 0;
        /// The frames that began with a request under way: the game's requests go one at a time, and each reply is
        /// taken in the frame after it was sent.
        int framesAwaitingReplies = 0;
        /// Until the screen is first drawn: earlier than `opened` for a screen that shows what it last knew while it
        /// asks the server again, drawn then as a played client would draw it.
        double shown = 0;
    };

    Times secondsTo(const Door& door) {
        const auto began = SteadyClock::now();
        const double mainThreadBegan = mainThreadSeconds();
        // Each frame's own work, apart from the waits for replies between frames.
        int frames = 0;
        double frameBegan = 0, busiestFrame = 0;
        int framesAwaitingReplies = 0;
        const CallbackList<>::Handler begins = [&] {
            frameBegan = mainThreadSeconds();
            if (!HttpClient::Instance().isIdle()) ++framesAwaitingReplies;
        };
        const CallbackList<>::Handler ends = [&] {
            busiestFrame = std::max(busiestFrame, mainThreadSeconds() - frameBegan);
            ++frames;
        };
        Scene::instance().frameBegins.add(begins);
        Scene::instance().frameEnds.add(ends);
        driver_.tap(door.button);
        double shown = 0;
        while (!driver_.sees(door.screen) || !HttpClient::Instance().isIdle()) {
            driver_.step();
            if (shown == 0 && driver_.sees(door.screen) && !HttpClient::Instance().isIdle()) {
                driver_.draw();
                shown = Seconds(SteadyClock::now() - began).count();
            }
        }
        Scene::instance().frameBegins.remove(begins);
        Scene::instance().frameEnds.remove(ends);
        const double drawBegan = mainThreadSeconds();
        const auto drawBeganOnTheClock = SteadyClock::now();
        driver_.draw();
        Times times{Seconds(SteadyClock::now() - began).count(),
                    mainThreadSeconds() - mainThreadBegan,
                    0,
                    frames,
                    busiestFrame,
                    mainThreadSeconds() - drawBegan,
                    Seconds(SteadyClock::now() - drawBeganOnTheClock).count(),
                    framesAwaitingReplies};
        times.shown = shown == 0 ? times.opened : shown;
        PendingWork::awaitAll(driver_.patience);
        driver_.draw();
        times.complete = Seconds(SteadyClock::now() - began).count();
        return times;
    }

    void backToTown(const Door& door) {
        driver_.tap(door.back);
        driver_.until([] { return MainPageController::instance().isShowing() && HttpClient::Instance().isIdle(); });
        settle();
    }

    /// Draws until the town's own pictures are painted, so that a driven frame of the next opening does not wait for
    /// them.
    void settle() {
        driver_.draw();
        PendingWork::awaitAll(driver_.patience);
        driver_.draw();
    }

private:
    Driver& driver_;
};

/// Opens the screen from the town twice: first with nothing of its own drawn before, then again at once, with its
/// pictures and glyphs still rendered. The time is the first opening's; `cpu_ms` and `warm_cpu_ms` count the main
/// thread's processor time alone.
void ScreenOpens(benchmark::State& state, Door door) {
    measureApart(state, [door] {
        const TemporaryFolder folder;
        Driver driver;
        driver.start({.dataFolder = folder.path()}, Driver::Progress::Veteran);
        driver.logIn();
        if (door.prepare) door.prepare(driver);
        Opening opening(driver);
        opening.settle();
        Measures measures;
        const Opening::Times cold = opening.secondsTo(door);
        measures.seconds.push_back(cold.opened);
        measures.counters["cpu_ms"] = cold.mainThreadOpened * 1000;
        measures.counters["complete_ms"] = cold.complete * 1000;
        measures.counters["frames"] = cold.frames;
        measures.counters["replies"] = cold.framesAwaitingReplies;
        measures.counters["shown_ms"] = cold.shown * 1000;
        measures.counters["busiest_ms"] = cold.busiestFrame * 1000;
        measures.counters["draw_ms"] = cold.drawing * 1000;
        measures.counters["draw_wall_ms"] = cold.drawingOnTheClock * 1000;
        opening.backToTown(door);
        const Opening::Times warm = opening.secondsTo(door);
        measures.counters["warm_ms"] = warm.opened * 1000;
        measures.counters["warm_cpu_ms"] = warm.mainThreadOpened * 1000;
        measures.counters["warm_frames"] = warm.frames;
        measures.counters["warm_replies"] = warm.framesAwaitingReplies;
        measures.counters["warm_shown_ms"] = warm.shown * 1000;
        measures.counters["warm_busiest_ms"] = warm.busiestFrame * 1000;
        measures.counters["warm_draw_ms"] = warm.drawing * 1000;
        measures.counters["warm_draw_wall_ms"] = warm.drawingOnTheClock * 1000;
        opening.backToTown(door);
        driver.stop();
        return measures;
    });
}

/// In the bag of `kStacks` stacks, shows a tab for the first time, with none of its icons drawn before, and again after
/// another tab: from the tap until the tab is drawn. `cpu_ms` and `warm_cpu_ms` count the main thread alone.
void BagTabOpens(benchmark::State& state, const char* tab) {
    measureApart(state, [tab] {
        const TemporaryFolder folder;
        Driver driver;
        driver.start({.dataFolder = folder.path()}, Driver::Progress::Veteran);
        driver.logIn();
        fillBag(driver);
        Opening opening(driver);
        opening.settle();
        opening.secondsTo({"btn_bag", "Bag", "btn_close1"});
        opening.settle();
        const auto show = [&driver](const char* which) {
            const auto began = SteadyClock::now();
            const double mainThreadBegan = mainThreadSeconds();
            driver.tap(which);
            driver.draw();
            return std::pair(Seconds(SteadyClock::now() - began).count(), mainThreadSeconds() - mainThreadBegan);
        };
        Measures measures;
        const auto [cold, coldOnMainThread] = show(tab);
        measures.seconds.push_back(cold);
        measures.counters["cpu_ms"] = coldOnMainThread * 1000;
        opening.settle();
        show("toggle1");
        opening.settle();
        const auto [warm, warmOnMainThread] = show(tab);
        measures.counters["warm_ms"] = warm * 1000;
        measures.counters["warm_cpu_ms"] = warmOnMainThread * 1000;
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
        {"bagOf200Stacks", {"btn_bag", "Bag", "btn_close1", fillBag}},
        {"heroes", {"btn_zhaomu", "RoleMercenary", "RoleMercenary/btn_return"}},
        {"summons", {"btn_zhaohuan", "LotteryNew", "LotteryNew/btn_return"}},
        {"workshop", {"btn_compose", "Compose", "Compose/btn_return"}},
        {"heroTemple", {"btn_zhanbu", "ComposeHero", "ComposeHero/btn_return"}},
        {"alchemy", {"btn_lianjin", "ForgeGames", "ForgeGames/btn_return"}},
        {"reroll", {"btn_xilian", "ResetEquip", "ResetEquip/btn_return"}},
        {"arena", {"btn_jjc", "BattleArea", "BattleArea/btn_return"}},
        {"rankings", {"btn_rank", "RankingList", "RankingList/btn_return"}},
        {"mine", {"btn_mine", "UIMinePanel", "UIMinePanel/btn_back"}},
        {"guild", {"btn_group", "TeamGroup", "TeamGroup/btn_return"}},
        {"chat", {"btn_chat", "Chat", "Chat/btn_return"}},
        {"mail", {"btn_cangKu", "Mail", "Mail/btn_return"}},
        {"friends", {"btn_friends", "Friends", "Friends/btn_close"}},
        {"tasks", {"btn_task", "Task", "Task/btn_return"}},
        {"sevenDays", {"btn_sevenDay", "SevenDaysActivity", "SevenDaysActivity/btn_return"}},
        {"events", {"btn_active", "ActivityVL", "ActivityVL/btn_close"}},
        {"cardFlip", {"btn_card", "FranceActivity", "FranceActivity/btn_return"}},
        {"luckyWheel", {"btn_zhuanpan", "LuckyWheel", "LuckyWheel/btn_return"}},
        {"treasureHunt", {"btn_xunbao", "TreasureHunt", "TreasureHunt/btn_return"}},
        {"luckyChest", {"btn_luckbox", "LuckBox", "LuckBox/btn_back"}},
        {"shop", {"btn_zhaHuoDian", "MysteryShop", "MysteryShop/btn_return"}},
        {"limitedShop", {"btn_limitShop", "LimitShop", "LimitShop/btn_return"}},
        {"giftPacks", {"btn_libao", "MonthlyGift", "MonthlyGift/btn_return"}},
        {"recharge", {"btn_addRmb", "Lottery", "Lottery/btn_return"}},
        {"vip", {"btn_vip", "VIP", "VIP/btn_return"}},
        {"firstRecharge", {"btn_firstRecharge", "FirstRechargeAward", "FirstRechargeAward/btn_return"}},
        {"settings", {"btn_setting", "RoleSign", "RoleSign/btn_close"}},
    };
    for (const auto& [name, door] : doors)
        benchmark::RegisterBenchmark(fmt::format("ScreenOpens/{}", name).c_str(), ScreenOpens, door)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const auto& [name, tab] : {std::pair("shards", "toggle2"), std::pair("materials", "toggle3")})
        benchmark::RegisterBenchmark(fmt::format("BagTabOpens/{}", name).c_str(), BagTabOpens, tab)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace velmora

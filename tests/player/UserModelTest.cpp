/*
 * Exercises the shared UserModel through its public calls and checks the state it keeps, the
 * change notices it sends and the PlayerHooks it fires. Records are written as JSON, parsed into
 * typed objects and handed to the store; awards also reach the rune and gem singletons, which are
 * read back directly. The fixture installs a user of level 3 and a listener that collects notices,
 * and the expected counts assume that the models are otherwise empty when a test begins. The last
 * test covers UserOperations without the fixture.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/json/JsonMapper.h"
#include "platform/base/Files.h"
#include "platform/engine/resources/Resources.h"
#include "platform/script/ScriptState.h"
#include "player/GemStock.h"
#include "player/PlayerHooks.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/UserOperations.h"
#include "support/HostRecorder.h"
#include "support/InstallTable.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UserChangeType;

template <class Record>
auto records(std::string_view json) {
    return JsonMapper::ToObject<std::vector<Record>>(json);
}

class Store : public testing::Test {
protected:
    Store() {
        store.setUserInfo(std::make_shared<UserVO>(UserVO{.uid = 7, .level = 3}));
        // Added after setUserInfo, so whatever that call announces stays out of the list. The
        // order of notices is kept, and tests compare the whole sequence, so one notice too many
        // fails as surely as one missing.
        store.userChange.add([this](UserChangeType type) { notices.push_back(type); });
    }

    UserModel& store = UserModel::instance();
    std::vector<UserChangeType> notices;
};

TEST_F(Store, AStacksCountIsItsNewTotal) {
    store.updateItems(records<UserItemVO>(R"([{"id":1,"itemType":30,"num":5},{"id":2,"itemType":45,"num":1}])"));
    // Stack 1 goes from 5 to 3, not to 8. Stack 2 drops to 0 and leaves, stack 3 arrives with 0
    // and is never kept, so stacks 1 and 4 remain. The total for type 30 is the 9 of stack 4
    // alone: the newer record of stack 1 names no itemType, and its 3 are not counted.
    store.updateItems(records<UserItemVO>(
        R"([{"id":1,"num":3},{"id":2,"num":0},{"id":3,"itemType":21,"num":0},{"id":4,"itemType":30,"num":9}])"));
    EXPECT_EQ(store.userItems.size(), 2u);
    EXPECT_EQ(store.GetItemsCountById(1), 3);
    EXPECT_EQ(store.GetItemsCount(30), 9);
    EXPECT_EQ(store.GetItemsCount(45), 0);
    // One notice per call, however many records the call carried.
    EXPECT_THAT(notices, ElementsAre(items, items));
}

TEST_F(Store, AStackThatAListNamesTwiceStaysAsItWas) {
    // One of the entries has taken the id of another stack, whose count the list no longer holds: which one cannot be
    // told. Nulls are no stacks, and the same entry twice is one count.
    store.updateItems(records<UserItemVO>(R"([{"id":1,"itemType":30,"num":5},{"id":2,"itemType":45,"num":4}])"));
    const auto entry = [](std::string_view json) { return JsonMapper::ToObject<std::shared_ptr<UserItemVO>>(json); };
    const auto third = entry(R"({"id":3,"itemType":50,"num":6})");
    // Opened after the first update, so only warnings from the conflicting list are counted.
    const LogCapture logged(log::Level::Warning);
    // Two different objects claim id 1, with 2 and 8, so its 5 stands. The pointer held by third
    // is passed twice, and its 6 is accepted.
    store.updateItems({nullptr, entry(R"({"id":1,"itemType":45,"num":2})"), third, nullptr,
                       entry(R"({"id":1,"itemType":30,"num":8})"), third});
    EXPECT_EQ(store.GetItemsCountById(1), 5);
    EXPECT_EQ(store.GetItemsCountById(2), 4);
    EXPECT_EQ(store.GetItemsCountById(3), 6);
    EXPECT_EQ(logged.countSaying("A stack named twice"), 1);
}

TEST_F(Store, APieceThatIsNotHeldDoesNotStopTheOthersFromGoing) {
    store.userRoles = records<UserRoleVO>(R"([{"id":1}])");
    store.addEquips(records<UserEquipVO>(R"([{"id":1},{"id":3},{"id":4}])"));
    // False tells that some piece was not held, here 2; pieces 1 and 3 are removed all the same.
    EXPECT_FALSE(store.delEquips(records<UserEquipVO>(R"([{"id":1},{"id":2},{"id":3}])")));
    EXPECT_FALSE(store.mainRole().getEquip(3));
    EXPECT_TRUE(store.mainRole().getEquip(4));
    EXPECT_FALSE(store.delEquips(records<UserEquipVO>(R"([{"id":2}])")));
    // The argument is the store's own list, so removal has to work even when its input is the very
    // list being emptied.
    EXPECT_TRUE(store.delEquips(store.userEquips));
    // Four calls but three notices: the one that removed nothing is silent.
    EXPECT_THAT(notices, ElementsAre(equips, equips, equips));
}

TEST_F(Store, PowerIsThatOfTheMainCharacterAndTheFourStrongestHeroes) {
    store.userRoles = records<UserRoleVO>(R"([{"id":1,"score":100}])");
    auto& roster = RoleMercenaryModel::instance().userHeros;
    // The roster is shared, so a hero left in it would add to the sums below.
    roster.clear();
    const auto enlist = [&](int heroType, int score) {
        // Doubled braces are fmt's escape for literal ones; the single pairs take the values.
        roster.set(heroType,
                   JsonMapper::ToObject<UserHeroVO>(fmt::format(R"({{"heroType":{},"score":{}}})", heroType, score)));
    };
    EXPECT_EQ(store.GetTop5Power(), 100);
    for (const auto& [type, score] : {std::pair{1, 3}, {2, 9}})
        enlist(type, score);
    // 100 for the role, plus 3 and 9.
    EXPECT_EQ(store.GetTop5Power(), 112);
    for (const auto& [type, score] : {std::pair{3, 7}, {4, 1}, {5, 5}})
        enlist(type, score);
    // 100 + 9 + 7 + 5 + 3; the hero scoring 1 is fifth and drops out, though it was enlisted
    // before the one scoring 5.
    EXPECT_EQ(store.GetTop5Power(), 124);

    // Level 5 is absent, so the run that starts at 1 ends at 4 and the row for 6 does not count.
    installTable("config_level", R"([{"id":1},{"id":2},{"id":3},{"id":4},{"id":6}])");
    EXPECT_EQ(store.GetMaxLevel(), 4);
    installTable("config_level", R"([{"id":1},{"id":2},{"id":3},{"id":4},{"id":5},{"id":6}])");
    EXPECT_EQ(store.GetMaxLevel(), 4) << "worked out once";
}

TEST_F(Store, AListenerThatThrowsIsDroppedAndTheRestStillHear) {
    const LogCapture faults;
    int later = 0;
    store.userChange.add([](UserChangeType) { throw StateError("closed"); });
    store.userChange.add([&](UserChangeType) { ++later; });
    // An empty list still sends a notice. The first one makes the listener throw and be logged; by
    // the second it is gone, hence one log entry against two calls of the later listener.
    store.updateItems({});
    store.updateItems({});
    EXPECT_EQ(later, 2);
    EXPECT_EQ(faults.entries.size(), 1u);
}

TEST_F(Store, AwardsReachEveryModelAndOnlyScriptsGetThePopUp) {
    std::vector<int> popUps;
    int gemReloads = 0;
    PlayerHooks::showRewards = [&](const JsonData& entries) { popUps.push_back(entries.Count()); };
    PlayerHooks::reloadGemList = [&] { ++gemReloads; };
    // The second piece, of no kind, is a damaged record and is left out.
    tables().install("config_equip", JsonMapper::ToObject(R"({"8":{"id":8}})"));
    const JsonData data = JsonMapper::ToObject(R"({"del":[{"id":4},{"id":5}],"awards":[
        {"type":0,"data":{"id":1,"itemType":30,"num":5}}, {"type":1,"data":{"id":2,"equipType":8,"level":1}},
        {"type":1,"data":{"id":3}}, {"type":2,"data":{"id":9}},
        {"type":3,"data":{"i":3,"t":1,"l":0,"p":1,"s":1,"m":{}}}, {"type":3,"data":{"i":4,"t":1,"l":0,"p":2,"s":2,"m":{}}},
        {"type":5,"data":{"t":1,"l":2,"n":3}}, {"type":5,"data":{"t":1,"l":2,"n":1}}]})");

    // Without an awards list the answer is false, and no pop-up is raised even though one is asked
    // for.
    EXPECT_FALSE(store.doWithAward(JsonMapper::ToObject(R"({"del":[{"id":4}]})"), "multiAwards"));
    EXPECT_TRUE(store.doWithAward(data));
    // Notices come once per kind and not in the order of the awards: the item stands first in the
    // list, yet equips are announced first.
    EXPECT_THAT(notices, ElementsAre(equips, items));
    EXPECT_EQ(store.GetItemsCount(30), 5);
    EXPECT_EQ(store.userEquips.size(), 1u);
    EXPECT_EQ(RuneModel::instance().myRune.size(), 2u);
    EXPECT_THAT(RuneModel::instance().myNewRune, ElementsAre(RuneModel::instance().rune(4)));
    // ASSERT stops the test here, since the next check indexes the list. The awards of 3 and 1
    // merge into one stack of 4, while userGemsList holds four single entries.
    ASSERT_EQ(GemStock::instance().userGems.size(), 1u);
    EXPECT_EQ(GemStock::instance().userGems[0]->n, 4);
    EXPECT_EQ(GemStock::instance().userGemsList.size(), 4u);
    EXPECT_EQ(gemReloads, 1);

    store.doWithAward(data, "multiAwards");
    store.doWithAward(data, R"([{"id":6}])");
    store.doWithAward(JsonMapper::ToObject(R"({"awards":[]})"), "multiAwards");
    // The second argument is cut-off JSON. That costs only the pop-up: the award is still applied
    // and the answer is true.
    EXPECT_TRUE(store.doWithAward(
        JsonMapper::ToObject(R"({"awards":[{"type":0,"data":{"id":7,"itemType":31,"num":2}}]})"), "[{"));
    EXPECT_EQ(store.GetItemsCount(31), 2);
    // The call with "multiAwards" shows 2 entries and the one with a list as text shows 1; the
    // empty awards list shows nothing.
    EXPECT_THAT(popUps, ElementsAre(2, 1));
}

TEST_F(Store, GemsOfOneKindAreListedOneByOneAtMostSoManyHoweverManyAwardsBringThem) {
    // A list of awards made long of one gem: each award of it adds to the stack, and the list one by one, which the
    // gem page draws row by row, stops at its bound instead of growing by every award.
    PlayerHooks::reloadGemList = [] {};
    JsonData awards = JsonData::array();
    for (int award = 0; award < 2 * GemStock::kMostListedAlike; ++award)
        awards.Add(JsonMapper::ToObject(R"({"type":5,"data":{"t":1,"l":2,"n":1}})"));
    // Added once the first kind has filled its share of the list, which shows that the bound holds
    // for each kind and not for the whole list.
    awards.Add(JsonMapper::ToObject(R"({"type":5,"data":{"t":1,"l":3,"n":2}})"));
    EXPECT_TRUE(store.doWithAward(JsonData::object({{"awards", awards}})));
    const GemStock& gems = GemStock::instance();
    ASSERT_EQ(gems.userGems.size(), 2u);
    EXPECT_EQ(gems.userGems[0]->n, 2 * GemStock::kMostListedAlike);
    const auto listed = [&](int level) {
        return std::ranges::count_if(gems.userGemsList, [level](const auto& gem) { return gem->l == level; });
    };
    EXPECT_EQ(listed(2), GemStock::kMostListedAlike);
    EXPECT_EQ(listed(3), 2);
}

TEST_F(Store, AnAwardNeverTakesAStackBelowWhatTheSideChannelBroughtIt) {
    // A reply's side channel, read first, brings a stack to its count after the whole action; each award of it is the
    // stack after that award. When the last award of the stack did not read, an earlier one took it back.
    const auto awardsOf = [](std::string_view entries) {
        return JsonMapper::ToObject(fmt::format(R"({{"awards":[{}]}})", entries));
    };
    const std::string first = R"({"type":0,"data":{"id":1,"itemType":30,"num":6}})";
    const std::string second = R"({"type":0,"data":{"id":1,"itemType":30,"num":7}})";
    const struct {
        int held;
        std::string awards;
        int after;
    } cases[] = {
        {5, first + "," + second, 7},  // without a side channel, the last award counts
        {7, first + "," + second, 7},  // after it, the same
        {7, first + ",null", 7},       // after it, with the last award spoilt
        {5, second + "," + first, 7},  // a later award never takes back an earlier one
    };
    for (const auto& [held, awards, after] : cases) {
        SCOPED_TRACE(awards);
        // updateItems sets the count outright, even downwards, so every case starts from its own
        // held value whatever the previous one left. doWithAward, by contrast, only raises it.
        store.updateItems(records<UserItemVO>(fmt::format(R"([{{"id":1,"itemType":30,"num":{}}}])", held)));
        store.doWithAward(awardsOf(awards));
        EXPECT_EQ(store.GetItemsCountById(1), after);
    }
}

TEST_F(Store, OnlyTheFirstUnseenAchievementIsShown) {
    tables().install("config_achievement", JsonMapper::ToObject(R"({"1":{"id":1},"2":{"id":2},"12":{"id":12}})"));
    std::vector<int> shown;
    PlayerHooks::showAchievement = [&](Row<config_achievement> row) { shown.push_back(row->id); };
    // "1" shows 1. "1,12,2" shows 12, the first new one in the order of the text, and 2 then
    // counts as seen, so repeating the text shows nothing. 99 has no row in the table and shows
    // nothing either.
    for (const char* reached : {"", "1", "1", "1,12,2", "1,12,2", "1,12,2,99"})
        store.reinstallUserInfo({.uid = 7, .level = 3, .achievements = reached});
    EXPECT_THAT(shown, ElementsAre(1, 12));
}

TEST_F(Store, OnlyARiseOfOneLevelIsAnnounced) {
    const HostRecorder host;
    // Taken before any reinstall, yet the hook reads the new level through it: the profile is
    // updated in place, and before the hook runs.
    const auto held = store.userInfo();
    std::vector<int> announced;
    PlayerHooks::levelGained = [&] { announced.push_back(held->level); };
    // Starting from 3, the steps to 4 and from 6 to 7 are announced; staying at 4 and jumping from
    // 4 to 6 are not.
    for (const int level : {4, 4, 6, 7})
        store.reinstallUserInfo({.uid = 7, .level = level});
    EXPECT_THAT(announced, ElementsAre(4, 7));
    EXPECT_EQ(store.oldInfo->level, 6);
    EXPECT_EQ(std::ranges::count(host.callsOf("trackRichEvent"), "af_user", [](const auto& call) { return call[0]; }),
              1);
}

TEST_F(Store, ScriptsReadItAndListenToIt) {
    ScriptState scripts;
    // Assigning a table replaces the listeners. A coin of 5 shows that the notice's type reached
    // the script as a value equal to UserChangeType.items; any other would give -1.
    scripts.run(R"(
        local store = UserModel.instance
        store.userChange = {function(type) store.userInfo.coin = type == UserChangeType.items and 5 or -1 end}
        store:updateItems({})
        store.facebookLike = store.userInfo.level
    )",
                "test");
    EXPECT_EQ(store.profile().coin, 5);
    EXPECT_EQ(store.facebookLike, 3);
}

TEST_F(Store, AScreenCanStillLeaveAfterAScriptHasJoinedTheListeners) {
    int screenHeard = 0;
    // Kept in a variable because remove needs the same callback to find its entry.
    const CallbackOf<UserChangeType> screen = [&](UserChangeType) { ++screenHeard; };
    store.userChange.clear();
    store.userChange.add(screen);
    store.facebookLike = 0;
    ScriptState scripts;
    // The script reads the list, appends to it and assigns it back, so the screen's callback makes
    // a round trip through Lua and must still be recognised by remove. Both hear the first update,
    // only the script the second.
    scripts.run(R"(
        local store = UserModel.instance
        local listeners = store.userChange
        listeners[#listeners + 1] = function() store.facebookLike = store.facebookLike + 1 end
        store.userChange = listeners
    )");
    store.updateItems({});
    store.userChange.remove(screen);
    store.updateItems({});
    EXPECT_EQ(screenHeard, 1);
    EXPECT_EQ(store.facebookLike, 2);
}

TEST_F(Store, ScriptsAreNotShownTheListenersOfClosedScreens) {
    struct Screen : Tracked {
        void hear(UserChangeType) {}
    };
    auto closed = std::make_unique<Screen>();
    store.userChange.clear();
    // The callback is bound to a Tracked object, so the list can tell when its screen is gone.
    store.userChange.add(bind(closed.get(), &Screen::hear));
    store.userChange.add([this](UserChangeType type) { notices.push_back(type); });
    closed.reset();
    ScriptState scripts;
    scripts.run(R"(
        local store = UserModel.instance
        local listeners = store.userChange
        store.facebookLike = #listeners
        listeners[#listeners + 1] = function() end
        store.userChange = listeners
    )");
    // The script sees only the fixture's live listener. Writing the list back adds the script's
    // own, making two, and does not revive the closed screen's.
    EXPECT_EQ(store.facebookLike, 1);
    EXPECT_EQ(store.userChange.handlers().size(), 2u);
}

TEST(UserOperations, ReadsItsTableAndHandsOverItsLog) {
    const TemporaryFolder folder;
    // A line without a dash names a section, and "-key-number" adds to the section above it. The
    // later gold of 7 replaces 5 despite its extra part, the blank line does not end the section,
    // and "-bad" and "-worse-x" add nothing.
    files::write(folder.path() / "ops/opSta.txt",
                 "a\nb\n-early-1\nshop\n-gold-5\n\n-gold-7-x\n-bad\n-worse-x\nfight\n");
    // The folder must be a root before the table is first read.
    Resources::instance().addRoot(folder.path());
    UserOperations& log = UserOperations::instance();
    EXPECT_EQ(*log.getOp("shop"), (UserOperations::Section{{"gold", 7}}));
    EXPECT_THAT(log.getOp("fight")->keys(), IsEmpty());
    // A name in the file's leading lines is not a section, whereas "fight" is one, only empty.
    EXPECT_FALSE(log.getOp("a"));

    log.addOp("a");
    log.addOp("b");
    EXPECT_EQ(log.getopsS(), "\na\nb\n");
    const auto earlier = log.getOps();
    log.clearOps();
    // The list handed out earlier keeps its two entries, so clearOps must start a new list and not
    // empty the one a caller may still hold.
    EXPECT_EQ(earlier->size(), 2u);
    EXPECT_EQ(log.getopsS(), "\n");
}

}  // namespace
}  // namespace velmora

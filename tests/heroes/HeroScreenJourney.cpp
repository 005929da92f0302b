#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/EconomyRows.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "heroes/RoleMercenaryAwards.h"
#include "heroes/RoleMercenaryController.h"
#include "heroes/RoleMercenaryView.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/list/UIList.h"
#include "support/Journey.h"
#include "support/RewardsBox.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr int kKaida = 3013, kFenn = 3014, kLiora = 2001, kSylvi = 1003;
constexpr int kTea = 21, kTonic = 22, kRecallCharm = 73, kHolyMote = 196;

class HeroScreenJourney : public VeteranJourney {
protected:
    void enterHeroes() {
        logIn();
        tap("btn_zhaomu");
        until("select_role");
        untilIdle();
    }

    /// Scrolls the list until the hero's card can be tapped, and taps it.
    void openHero(std::string_view name) {
        enterHeroes();
        const std::string card = fmt::format("\"{}\"", name);
        for (int drags = 0; drags < 8 && !canTap(card); ++drags)
            drag(Vec2{300, 27}, Vec2{-300, 27});
        tap(card);
        until("page_m");
        untilIdle();
    }

    std::vector<int> listed() {
        std::vector<int> ids;
        for (const Row<config_hero>& row : find("select_role").require<UIList>().items<Row<config_hero>>())
            ids.push_back(row->id);
        return ids;
    }

    json savedHero(int type) {
        for (const json& hero : json::parse(server().saved("heroes")))
            if (hero.at("heroType") == type) return hero;
        return {};
    }

    int savedCount(int item) {
        for (const json& stack : json::parse(server().saved("items")))
            if (stack.at("itemType") == item) return stack.at("num");
        return 0;
    }

    int savedGold() { return std::stoi(server().saved("user", "/coin")); }

    static int stackOf(int itemType) {
        for (const auto& stack : UserModel::instance().userItems)
            if (stack->itemType == itemType) return stack->id;
        return 0;
    }

    LocalServer::Fields last(std::string_view action) {
        const std::vector<LocalServer::Fields> posts = server().received(action);
        if (posts.empty()) ADD_FAILURE() << "Nothing was posted for " << action;
        return posts.empty() ? LocalServer::Fields{} : posts.back();
    }

    /// The first experience at which a hero has that level.
    static int experienceAt(int level) { return tables().levelDic.at(level)->heroExp; }

    RoleMercenaryModel& roster = RoleMercenaryModel::instance();
};

TEST_F(HeroScreenJourney, TheCollectionListsRecruitableHeroesFirstAndALockedOneIsRecruitedFromItsShards) {
    enterHeroes();
    EXPECT_EQ(posted("UserHero.getUserHero"), 2u) << "once by the town, once on opening";
    const std::vector<int> ids = listed();
    ASSERT_EQ(ids.size(), tables().heroDic.rows().size());
    // Those with all their shards, then the owned ones, strongest first, then the rest by rank.
    EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 8), (std::vector{1003, 1004, 1006, 1007, 2003, 2004, 2006, 2007}));
    EXPECT_EQ(std::vector(ids.end() - 4, ids.end()), (std::vector{3002, 3004, 3005, 3008}));
    for (std::size_t i = 9; i < 20; ++i) {
        const UserHeroVO &stronger = *roster.hero(ids[i - 1]), &weaker = *roster.hero(ids[i]);
        EXPECT_GE(std::tie(stronger.evolveLv, stronger.breakThrough, stronger.score),
                  std::tie(weaker.evolveLv, weaker.breakThrough, weaker.score));
    }
    EXPECT_EQ(text("select_role/render[0]/label_process"), "25/10");

    tap("select_role/render[0]");
    tap("btn_ok");
    until("GetHeroEffect");
    untilIdle();
    EXPECT_EQ(last("UserHero.composeOneHero").at("heroId"), std::to_string(kSylvi));
    until("got_hero");
    EXPECT_EQ(text("got_hero/label_name"), "Sylvi");
    EXPECT_TRUE(sees("got_hero/roles/sylvi")) << "the new hero stands in the pop-up";
    closeRewards(*this);
    EXPECT_EQ(text("label_role_name"), "Sylvi");
    EXPECT_EQ(savedCount(kSylvi), 25 - 10);

    tap("btn_return");
    until("select_role");
    const std::vector<int> after = listed();
    EXPECT_EQ(after.front(), 1004);
    EXPECT_NE(std::ranges::find(after.begin() + 7, after.begin() + 20, kSylvi), after.begin() + 20) << "now owned";
    tap("btn_return");
    until("MainPage");
    EXPECT_FALSE(sees("RoleMercenary"));
}

TEST_F(HeroScreenJourney, ACardLeavesTheItemsOfTheNextAdvanceThatAreShortUndimmed) {
    logIn();
    json items = json::parse(server().saved("items"));
    for (json& stack : items)
        stack["num"] = 0;
    server().patchSave("items", items.dump());
    PreLoaderController::instance().reloadGame();
    enterHeroes();
    int shortItems = 0;
    const std::function<void(SceneObject&)> look = [&](SceneObject& node) {
        if (node.name() == "not_enough" && node.isActiveSelf()) {
            ++shortItems;
            EXPECT_FALSE(node.require<Sprite>().isEnabled());
        }
        for (SceneObject* child : node.children())
            look(*child);
    };
    look(find("select_role"));
    EXPECT_GT(shortItems, 0) << "some hero of the sample lacks an item of its next advance";
}

TEST_F(HeroScreenJourney, ARefusedRosterLeavesThePlayerInTheTown) {
    logIn();
    server().refuse("UserHero.getUserHero", 1, "The heroes are resting.");
    tap("btn_zhaomu");
    until("\"The heroes are resting.\"");
    tap("btn_ok");
    untilIdle();
    until([&] { return canTap("btn_zhaomu"); });
    EXPECT_FALSE(sees("RoleMercenary"));
    tap("btn_zhaomu");
    until("select_role");
}

// A hero whose runes a reply emptied wears none: the roster opens with him in it, where it once broke as it opened.
TEST_F(HeroScreenJourney, AHeroWhoseRunesAReplyEmptiedIsInTheRoster) {
    logIn();
    json hero = savedHero(kFenn);
    hero["runes"] = json::array();
    server().replace(
        "UserHero.getUserHero",
        fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"heros": [{}]}}}})", server().time(), hero.dump()));
    tap("btn_zhaomu");
    until("select_role");
    untilIdle();
    ASSERT_TRUE(RoleMercenaryModel::instance().hero(kFenn));
    EXPECT_EQ(RoleMercenaryModel::instance().hero(kFenn)->GetRuneByPos(0), nullptr);
    tap("btn_return");
    until([&] { return canTap("btn_zhaomu"); });
}

TEST_F(HeroScreenJourney, ARosterReplyThatDoesNotReadLeavesTheRosterAsItWas) {
    logIn();
    RoleMercenaryModel& roster = RoleMercenaryModel::instance();
    const std::size_t held = roster.userHeros.size();
    ASSERT_GT(held, 1u);
    const int level = savedHero(kFenn).at("lv");
    ASSERT_GT(level, 1);
    const auto changed = [this](std::string_view member, std::optional<json> value) {
        json hero = savedHero(kFenn);
        value ? void(hero[member] = *value) : void(hero.erase(member));
        return "[" + hero.dump() + "]";
    };
    for (const auto& [heros, fault] : std::initializer_list<std::pair<std::string, std::string>>{
             {"7", "The reply holds no list"},
             {"[7]", "does not read: 7"},
             {"[null]", "The reply holds no record"},
             {"[]", "The reply holds none of the player's heroes"},
             {"[" + savedHero(kFenn).dump() + "," + savedHero(kFenn).dump() + "]",
              fmt::format("The list names {} twice", kFenn)},
             {changed("lv", std::nullopt), R"(It has no "lv")"},
             {changed("lv", -30), R"(Its "lv" is no count: -30)"},
             {changed("lv", std::int64_t(1) << 53), R"(Its "lv" is no count: 9007199254740992)"},
             {changed("exp", -1), R"(Its "exp" is no count)"},
             {"[" + savedHero(kFenn).dump() + "," + changed("heroType", -2009).substr(1), "of no known kind"}}) {
        SCOPED_TRACE(heros);
        server().replace(
            "UserHero.getUserHero",
            fmt::format(R"({{"code": 11, "currentTime": {}, "data": {{"heros": {}}}}})", server().time(), heros));
        roster.GetUserHeros();
        closeNotTaken();
        expectLogged(fault);
        EXPECT_EQ(roster.userHeros.size(), held);
        EXPECT_EQ(roster.userHeros.at(kFenn)->lv, level);
    }
    // What the server sends is taken.
    roster.userHeros.at(kFenn)->lv = 1;
    roster.GetUserHeros();
    untilIdle();
    EXPECT_EQ(roster.userHeros.size(), held);
    EXPECT_EQ(roster.userHeros.at(kFenn)->lv, level);
}

TEST_F(HeroScreenJourney, TheFilterKeepsOneElementAndNextAndBeforeStepThroughItsOwnedHeroes) {
    enterHeroes();
    EXPECT_EQ(RoleMercenaryView::rat, RoleAttackType::ALL) << "the first event only records the choice";
    tap("kind_ice");
    untilIdle();
    for (const int id : listed())
        EXPECT_EQ(tables().heroDic.at(id)->attrType, 3) << id;
    tap("\"Halvard\"");
    until("page_m");
    std::vector<std::string> shown{text("label_role_name")};
    for (int step = 0; step < 3; ++step) {
        tap("btn_next");
        shown.push_back(text("label_role_name"));
    }
    EXPECT_EQ(shown.at(0), shown.at(3)) << "three owned heroes of ice, the first again after the last";
    tap("btn_before");
    EXPECT_EQ(text("label_role_name"), shown.at(2));

    // The choice outlasts the screen.
    tap("btn_return");
    tap("btn_return");
    until("MainPage");
    tap("btn_zhaomu");
    until("select_role");
    untilIdle();
    EXPECT_EQ(RoleMercenaryView::rat, RoleAttackType::Ice);
    for (const int id : listed())
        EXPECT_EQ(tables().heroDic.at(id)->attrType, 3) << id;
}

TEST_F(HeroScreenJourney, AClosedGrowthPageShowsItsLockAloneAndSaysWhatOpensIt) {
    server().patchTable("config_module", R"({"3": {"lvOrId": 99}})");
    openHero("Kaida");
    EXPECT_TRUE(sees("btn_p2/Sprite_lock"));
    EXPECT_EQ(text("btn_p2/label_btn"), "") << "the lock stands in place of the name";
    EXPECT_FALSE(sees("btn_p6/Sprite_lock"));
    EXPECT_EQ(text("btn_p6/label_btn"), "Break-through");
    tap("btn_p2");
    expectFloated("Opens at level 99");
    EXPECT_FALSE(sees("p2"));
    EXPECT_TRUE(sees("p3"));
}

TEST_F(HeroScreenJourney, HoldingAnItemFeedsTheHeroAndARefusalPutsBackWhatWasShown) {
    openHero("Fenn");
    const int level = roster.hero(kFenn)->lv, experience = roster.hero(kFenn)->exp;
    press("a2/ItemPrefab");
    wait(1);
    release();
    untilIdle();
    const LocalServer::Fields levelUp = last("UserHero.levelUp");
    const int eaten = std::stoi(levelUp.at("itemNum")), newLevel = std::stoi(levelUp.at("newLevel"));
    const int expected = std::min(experience + 300 * eaten, experienceAt(41));
    EXPECT_GT(eaten, 20) << "more than one a frame once twenty are eaten";
    EXPECT_EQ(std::stoi(levelUp.at("exp")), expected);
    EXPECT_GT(newLevel, level);
    EXPECT_GE(expected, experienceAt(newLevel));
    EXPECT_TRUE(newLevel == 40 || expected < experienceAt(newLevel + 1));
    EXPECT_EQ(savedHero(kFenn).at("lv"), newLevel);
    EXPECT_EQ(savedHero(kFenn).at("exp"), expected);
    EXPECT_EQ(savedCount(kTonic), 40 - eaten);
    EXPECT_EQ(std::stoi(levelUp.at("itemId")), stackOf(kTonic));
    until("hero_up");
    closeRewards(*this);

    const auto before = roster.hero(kFenn);
    const std::string shownLevel = text("label_role_lv");
    server().refuse("UserHero.levelUp", 1, "Not now.");
    tap("a1/ItemPrefab");
    until("\"Not now.\"");
    tap("btn_ok");
    untilIdle();
    EXPECT_EQ(roster.hero(kFenn), before);
    EXPECT_EQ(before->lv, savedHero(kFenn).at("lv").get<int>());
    EXPECT_EQ(before->exp, savedHero(kFenn).at("exp").get<int>());
    EXPECT_EQ(text("label_role_lv"), shownLevel);
    tap("a1/ItemPrefab");
    untilIdle();
    EXPECT_EQ(last("UserHero.levelUp").at("itemNum"), "1") << "nothing of the refused feed is sent again";
    EXPECT_EQ(savedCount(kTea), 40 - 1);
}

TEST_F(HeroScreenJourney, FiveItemsAdvanceTheHeroAndItsWeekOfGiftsBegins) {
    openHero("Fenn");
    tap("btn_p2");
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(sees("btn_advance"));
        tap(fmt::format("p2/Grid/slot{}/ItemPrefab", slot));
        untilIdle();
        EXPECT_EQ(last("UserHero.composeRune").at("index"), std::to_string(slot + 1));
    }
    tap("btn_advance");
    untilIdle();
    EXPECT_EQ(savedHero(kFenn).at("evolveLv"), 4);
    EXPECT_EQ(text("label_role_name"), "Fenn + 4");
    until("hero_up");
    const int gold = savedGold();
    tap("GetSomething/btn_ok");
    until("RoleMercenaryAwards");
    EXPECT_THAT(text("label_title (1)"), testing::HasSubstr("Fenn"));
    EXPECT_EQ(text("day0/label_day (1)"), "Claim");
    EXPECT_EQ(text("day1/label_day (1)"), "Tomorrow");
    EXPECT_FALSE(sees("day2/label_day (1)"));
    tap("day0/label_day");
    untilIdle();
    const LocalServer::Fields claim = last("UserEvolveActivity.getEvolveActAward");
    EXPECT_EQ(std::tie(claim.at("heroid"), claim.at("awardid")), std::tuple("3014", "0"));
    EXPECT_EQ(savedGold(), gold + 20000);
    closeRewards(*this);
    EXPECT_FALSE(sees("RoleMercenaryAwards")) << "the only track has been shown";
    EXPECT_EQ(roster.evolveActData["3014"]["finish"].toText(), "0");
}

TEST_F(HeroScreenJourney, EachBookRaisesASkill) {
    openHero("Fenn");
    const auto levels = [&] {
        int sum = 0;
        const json hero = savedHero(kFenn);
        for (const auto& [id, level] : hero.at("skills").items())
            sum += level.get<int>();
        return sum;
    };
    const int before = levels();
    for (int book = 0; book < 3; ++book) {
        tap("btn_skill_up");
        until("SelectOne");
        tap(fmt::format("cell{}/item", book));
        tap("btn_select");
        untilGone("SelectOne");
        // The risen skill is shown until tapped.
        until([&] { return canTap("Panel_Achievement/Sprite"); });
        tap("Panel_Achievement/Sprite");
        untilGone("Panel_Achievement");
        EXPECT_EQ(last("UserHero.levelupOneSkill").at("useItemType"), std::to_string(book + 1));
    }
    EXPECT_EQ(levels(), before + 3);
    for (const int item : {30, 163, 162})
        EXPECT_EQ(savedCount(item), 40 - 1) << item;
}

TEST_F(HeroScreenJourney, ABookRaisesOnlyASkillBelowItsHighestLevel) {
    openHero("Fenn");
    const json skills = savedHero(kFenn).at("skills");
    // Each skill's highest level is where it stands, but the one named goes a level further.
    const auto topsAtTheirLevels = [&](const std::string& oneMore = "") {
        json rows = json::object();
        for (const auto& [id, level] : skills.items())
            rows[id] = {{"level", level.get<int>() + (id == oneMore ? 1 : 0)}};
        server().patchTable("config_skill", rows.dump());
    };
    const auto study = [&] {
        tap("btn_skill_up");
        until("SelectOne");
        tap("cell2/item");
        tap("btn_select");
        untilIdle();
    };

    // Every skill is as high as it goes: the book stays in the bag.
    topsAtTheirLevels();
    study();
    EXPECT_EQ(text("label_message"), "It cannot be raised any further.");
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(savedCount(162), 40);
    EXPECT_EQ(savedHero(kFenn).at("skills"), skills);
    tap("SelectOne/btn_close");
    untilGone("SelectOne");

    // Only the highest of them has a level left, so that one rises, though others are lower.
    std::string highest = skills.begin().key();
    for (const auto& [id, level] : skills.items())
        if (level > skills.at(highest)) highest = id;
    topsAtTheirLevels(highest);
    study();
    json risen = skills;
    risen[highest] = skills.at(highest).get<int>() + 1;
    EXPECT_EQ(savedHero(kFenn).at("skills"), risen);
    EXPECT_EQ(savedCount(162), 40 - 1);
}

TEST_F(HeroScreenJourney, ABreakThroughTakesItsMaterialsAndStartsTheHeroAgainAtLevelOne) {
    openHero("Kaida");
    tap("btn_p6");
    EXPECT_FALSE(sees("btn_tupo/sprite_flag")) << "the page lights no badge, even when all is there";
    EXPECT_EQ(text("row0"), "Break-through +3");
    EXPECT_EQ(text("row1/label_att_value1"), "50");
    const int gold = savedGold();
    tap("btn_tupo");
    untilIdle();
    EXPECT_EQ(posted("UserHero.breakThrough"), 1u);
    EXPECT_EQ(std::tuple(savedHero(kKaida).at("lv").get<int>(), savedHero(kKaida).at("breakThrough").get<int>()),
              std::tuple(1, 3));
    EXPECT_EQ(savedGold(), gold - 20000);
    EXPECT_EQ(text("label_role_lv"), "Lv.1");
    EXPECT_EQ(text("row0"), "Break-through +4");
    EXPECT_EQ(text("p1/label_process_p1"), fmt::format("0/{}", experienceAt(2) - experienceAt(1)));

    // Below its cap a hero may ask, and the server answers.
    tap("btn_tupo");
    untilIdle();
    EXPECT_TRUE(sees("\"Reach the highest level first.\""));
    tap("btn_ok");
}

TEST_F(HeroScreenJourney, MaterialsThatAreShortStopABreakThroughOnlyWhenNothingElseIs) {
    logIn();
    json items = json::parse(server().saved("items"));
    for (json& stack : items)
        if (stack.at("itemType") == kHolyMote) stack["num"] = 3;
    server().patchSave("items", items.dump());
    PreLoaderController::instance().reloadGame();
    openHero("Liora");
    tap("btn_p6");
    EXPECT_EQ(text("Grid_item4/item0/Label"), "3/10");
    tap("btn_tupo");
    until("\"You lack the materials for this break-through. Tap a material to see where it is found.\"");
    EXPECT_EQ(posted("UserHero.breakThrough"), 0u);
    tap("btn_ok");
}

TEST_F(HeroScreenJourney, SendingBackShowsWhatComesBackAndPaysItIntoTheBag) {
    openHero("Fenn");
    const json hero = savedHero(kFenn);
    const int gold = savedGold(), tonics = savedCount(23);
    tap("p4/btn_recover");
    until("recover_root/btn_recover");
    EXPECT_EQ(last("UserHero.backOneHero").at("noSave"), "1");
    EXPECT_EQ(text("label_t4"), "210");
    EXPECT_EQ(text("label_t5"), "7/40");
    EXPECT_EQ(text("recover_root/Grid/render[0]/label_s"), "Gold");
    EXPECT_EQ(text("recover_root/Grid/render[0]/label_e"), "15000");
    EXPECT_EQ(savedHero(kFenn), hero) << "a preview changes nothing";

    tap("toggle_cost1");
    tap("recover_root/btn_recover");
    untilIdle();
    const LocalServer::Fields sendBack = last("UserHero.backOneHero");
    EXPECT_EQ(std::tie(sendBack.at("heroType"), sendBack.at("itemType"), sendBack.at("noSave")),
              std::tuple("3014", "1", "0"));
    const json sent = savedHero(kFenn);
    EXPECT_EQ(std::tuple(sent.at("lv").get<int>(), sent.at("evolveLv").get<int>(), sent.at("breakThrough").get<int>()),
              std::tuple(1, 0, 0));
    EXPECT_EQ(savedGold(), gold + 15000);
    EXPECT_EQ(savedCount(kRecallCharm), 40 - 7);
    EXPECT_GT(savedCount(23), tonics) << "its experience comes back as elixirs";
    EXPECT_EQ(UserModel::instance().GetItemsCount(kRecallCharm), 40 - 7);
    EXPECT_FALSE(sees("recover_root"));
    EXPECT_EQ(text("label_role_lv"), "Lv.1");

    tap("p4/btn_recover");
    until("\"Needs level 10\"");
    EXPECT_EQ(posted("UserHero.backOneHero"), 2u);
}

TEST_F(HeroScreenJourney, AWalkOverTheGiftsThatRanDryStartsAgainFromTheFirstTrack) {
    logIn();
    const auto track = [&](int claimed) {
        return fmt::format(
            R"({{"finishtime": {}, "able": "", "finish": "{}", "config": [[{{"type": 0, "id": 4, "count": 5}}]]}})",
            TimeFormatUtil::serverTime() + 3 * 86400, claimed);
    };
    RoleMercenaryModel::instance().evolveActData =
        JsonMapper::ToObject(fmt::format(R"({{"3013": {}, "3014": {}}})", track(0), track(1)));
    RoleMercenaryController& controller = RoleMercenaryController::instance();
    controller.ShowAwardsView();
    EXPECT_THAT(text("label_title (1)"), testing::HasSubstr("Kaida"));
    RoleMercenaryModel::instance().evolveActData = JsonData();
    tap("RoleMercenaryAwards/btn_close");
    step();
    EXPECT_FALSE(sees("RoleMercenaryAwards"));

    RoleMercenaryModel::instance().evolveActData =
        JsonMapper::ToObject(fmt::format(R"({{"3013": {}, "3014": {}}})", track(0), track(1)));
    controller.ShowAwardsView();
    EXPECT_THAT(text("label_title (1)"), testing::HasSubstr("Kaida"));
    EXPECT_THAT(text("label_title (1)"), testing::HasSubstr("3 days left"));
    tap("RoleMercenaryAwards/btn_close");
    step();
    EXPECT_THAT(text("label_title (1)"), testing::HasSubstr("Fenn"));
    EXPECT_EQ(text("day1/label_day (1)"), "Claimed");
    EXPECT_EQ(text("day2/label_day (1)"), "Tomorrow");
}

TEST_F(HeroScreenJourney, TheHeroLeadsToItsStarsSublimationHandbookAndHiring) {
    openHero("Halvard");
    tap("btn_star");
    until("RoleMercenaryStars");
    tap("RoleMercenaryStars/btn_close");
    untilGone("RoleMercenaryStars");

    tap("btn_sublimation");
    until("RoleMercenaryAddAtt");
    EXPECT_EQ(text("RoleMercenaryAddAtt/label_title"), "Sublimation");
    tap("RoleMercenaryAddAtt/btn_close");
    untilGone("RoleMercenaryAddAtt");

    tap("btn_tujian");
    until("HandBook");
    EXPECT_FALSE(sees("page_m")) << "the hero screen steps aside for the handbook";
    tap("HandBook/btn_return");
    until("page_m");
    EXPECT_EQ(text("label_role_name"), "Halvard + 4");
}

}  // namespace
}  // namespace velmora

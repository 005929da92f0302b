#include <fmt/format.h>

#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "guild/TeamGroupModel.h"
#include "lineup/FightParterModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/Journey.h"
#include "support/LineUpPlaces.h"
#include "support/WireClient.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr double kLongFight = 900;

class GuildJourney : public VeteranJourney {
protected:
    void enterAndFound(const std::string& name = "Wolves") {
        logIn();
        tap("btn_group");
        until("search_team");
        tap("search_team/btn_create");
        tap("create/label_input_name");
        type(name);
        key(Key::Enter);
        tap("create/btn_sure");
        until("page_view/p2");
        untilIdle();
    }

    /// Another player, who plays by wire and is the server's alone.
    WireClient& newcomer(const std::string& name) {
        WireClient& client = *others.emplace_back(std::make_unique<WireClient>(server()));
        // On this server a newcomer starts far into the game, under a name of the server's choosing.
        client.logIn(name);
        WebForm rename;
        rename.AddField("name", name);
        EXPECT_EQ(client.post("User.changeName", rename)["code"], 11);
        return client;
    }

    json joinAs(WireClient& client) {
        WebForm form;
        form.AddField("guildId", model.guild->id);
        return client.post("UserGuild.joinGuild", form);
    }

    static int uidOf(WireClient& client) { return client.post("User.getUser")["data"]["uid"]; }

    /// The boss's page, once its boss and rankings have come and its header has settled.
    void openBossPage() {
        tap("page_4");
        untilIdle();
        wait(1.5);
    }

    /// A guild of the player's own founding, on the boss's page at an hour when the boss may be fought.
    void foundAndOpenTheBoss() {
        enterAndFound();
        server().advance(22 * 3600);
        reopen();
        openBossPage();
    }

    /// Leaves the screen and comes back, which fetches the guild again.
    void reopen() {
        tap("btn_return");
        untilGone("TeamGroup");
        tap("btn_group");
        until("page_view/p2");
        untilIdle();
    }

    /// The main character and the first heroes of the roster.
    static void fillLineUp() {
        FightParterModel& lineUp = FightParterModel::instance();
        if (!lineUp.find(*lineUp.role2hero())) lineUp.Add(lineUp.role2hero());
        for (const auto& [type, hero] : RoleMercenaryModel::instance().userHeros)
            if (lineUp.selectHeros().size() < FightParterModel::kMaxUnits && !lineUp.find(*hero)) lineUp.Add(hero);
    }

    /// A pop-up that slides up into its place runs past it before it settles there.
    void expectToRunPastItsPlace(const std::string& popUp) {
        float highest = find(popUp).localPosition().y;
        for (int frame = 0; frame < 12; ++frame, step())
            highest = std::max(highest, find(popUp).localPosition().y);
        EXPECT_GT(highest, 0) << popUp;
        EXPECT_EQ(find(popUp).localPosition().y, 0) << popUp;
    }

    int memberRows() { return count("p2/Scroll View/Grid/render"); }
    std::size_t posts(std::string_view action) { return server().received(action).size(); }

    TeamGroupModel& model = TeamGroupModel::instance();
    std::vector<std::unique_ptr<WireClient>> others;
};

TEST_F(GuildJourney, AFounderTakesInAnApplicantAndRunsTheGuildUntilHandingItOver) {
    enterAndFound();
    EXPECT_EQ(posts("UserGuild.createGuild"), 1u);
    EXPECT_EQ(memberRows(), 1);
    EXPECT_EQ(text("p2/label_team_name"), "Wolves");

    // Approval is needed from now on; the level stepper is left alone, so the level stays.
    tap("p2/btn_manager");
    tap("manager/condition_2/btn_left");
    tap("manager/btn_close");
    untilIdle();
    const LocalServer::Fields conditions = server().received("UserGuild.setCondition").back();
    EXPECT_EQ(conditions.at("level"), "0");
    ASSERT_EQ(conditions.at("needResponse"), "1");

    WireClient& tam = newcomer("Tam");
    WireClient& ode = newcomer("Ode");
    EXPECT_EQ(joinAs(tam)["code"], 12);
    EXPECT_EQ(joinAs(ode)["code"], 12);
    reopen();
    tap("p2/btn_manager");
    EXPECT_EQ(count("manager/Scroll View/Grid/render"), 2);
    tap("manager/Scroll View/Grid/render[0]/btn_sure");
    tap("manager/Scroll View/Grid/render[1]/btn_sure");
    untilIdle();
    EXPECT_EQ(text("manager/label_count"), "Members : 3/20");
    tap("manager/btn_close");
    untilIdle();
    EXPECT_EQ(posts("UserGuild.doRequest"), 2u);
    EXPECT_EQ(memberRows(), 3);

    // Ode is sent away; Tam becomes a manager and no longer one.
    tap("p2/Scroll View/Grid/render[2]");
    EXPECT_EQ(text("role_auth/label_name"), "Ode");
    tap("role_auth/btn_exit");
    untilIdle();
    EXPECT_EQ(memberRows(), 2);
    tap("p2/Scroll View/Grid/render[1]");
    tap("role_auth/btn_auth");
    untilIdle();
    EXPECT_TRUE(model.guild->IsOwnAuthority(uidOf(tam)));
    EXPECT_EQ(text("p2/Scroll View/Grid/render[1]/label_official"), "Manager");
    tap("p2/Scroll View/Grid/render[1]");
    EXPECT_EQ(text("role_auth/btn_auth"), "Dismiss Manager");
    tap("role_auth/btn_auth");
    untilIdle();
    EXPECT_FALSE(model.guild->IsOwnAuthority(uidOf(tam)));
    // A member's message button writes them a private mail.
    tap("p2/Scroll View/Grid/render[1]");
    tap("role_auth/btn_message");
    until("SecretMail");
    EXPECT_THAT(text("SecretMail/label_to"), testing::HasSubstr("Tam"));
    tap("SecretMail/btn_close1");
    untilGone("SecretMail");

    // A new name, a new flag and a notice.
    tap("p2/btn_manager");
    tap("manager/label_title");
    for (int i = 0; i < 6; ++i)
        key(Key::Backspace);
    type("Hounds");
    key(Key::Enter);
    tap("\"OK\"");
    untilIdle();
    EXPECT_EQ(server().received("UserGuild.changeGuildName").back().at("name"), "Hounds");
    tap("manager/btn_refresh");
    untilIdle();
    const int flag = std::stoi(server().received("UserGuild.changeFlag").back().at("flag"));
    EXPECT_EQ(model.guild->icon, flag);
    EXPECT_EQ(find("p2/icon").require<Sprite>().spriteName(), "d_0" + std::to_string(flag / 10));
    tap("manager/btn_close");
    untilIdle();
    EXPECT_EQ(text("p2/label_team_name"), "Hounds");
    tap("p2/label_input");
    type("Boss at eight!");
    key(Key::Enter);
    untilIdle();
    EXPECT_EQ(server().received("UserGuild.changeNotice").back().at("notice"), "Boss at eight!");

    // Handed over, the founder may leave, and sees the list of guilds again.
    tap("p2/Scroll View/Grid/render[1]");
    tap("role_auth/btn_changeAuth");
    untilIdle();
    EXPECT_EQ(model.guild->members["owner"].toInt(), uidOf(tam));
    tap("top_coin/btn_exit");
    tap("\"OK\"");
    untilIdle();
    EXPECT_TRUE(sees("search_team"));
    EXPECT_FALSE(sees("page_view"));
    // The founder's old guild stands among those that the realm began with.
    EXPECT_EQ(count("search_team/Scroll View/Grid/render"), 4);
}

TEST_F(GuildJourney, AJoinLevelBetweenTwoStepsOpensOnTheLowerOneAndClosingSendsIt) {
    enterAndFound();
    model.SetCondition(7, 0);
    untilIdle();
    tap("p2/btn_manager");
    EXPECT_EQ(text("manager/label_condition_1"), "5");
    tap("manager/btn_close");
    untilIdle();
    ASSERT_EQ(posts("UserGuild.setCondition"), 2u);
    EXPECT_EQ(server().received("UserGuild.setCondition").back().at("level"), "5");

    tap("p2/btn_manager");
    tap("manager/btn_close");
    untilIdle();
    EXPECT_EQ(posts("UserGuild.setCondition"), 2u) << "closing untouched sends nothing";

    tap("p2/btn_manager");
    tap("manager/condition_1/btn_left");
    EXPECT_EQ(text("manager/label_condition_1"), "10");
    tap("manager/btn_close");
    untilIdle();
    EXPECT_EQ(server().received("UserGuild.setCondition").back().at("level"), "10");
}

TEST_F(GuildJourney, DonationsSalaryScienceAndTheShopChangeWhatAMemberHas) {
    enterAndFound();
    const int exp = model.guild->exp;
    tap("p2/btn_donate");
    until("Panel_popUp");
    expectToRunPastItsPlace("Panel_popUp");
    tap("Panel_popUp/grid/row_0/btn_juanxian");
    untilIdle();
    EXPECT_EQ(model.guild->exp, exp + 10) << "fetched again after the donation";
    EXPECT_EQ(text("top_coin/label_coin_1"), "20");
    EXPECT_EQ(text("Panel_popUp/Label_kejuanxian"), "Donations left today: 0/1");
    tap("Panel_popUp/btn_close");
    untilGone("Panel_popUp");

    EXPECT_TRUE(sees("p2/Sprite_hongdian"));
    tap("p2/btn_gift");
    untilIdle();
    until(&GetSomethingView::isShowing);
    GetSomethingView::HideView();
    EXPECT_EQ(posts("UserGuild.getFengLu"), 1u);
    EXPECT_FALSE(sees("p2/Sprite_hongdian"));

    tap("page_1");
    tap("page_view/p1/btn_levelup");
    untilIdle();
    EXPECT_EQ(server().received("UserGuild.levelUpOneScience").back().at("scienceName"), "hpMaxR");
    EXPECT_EQ(model.guild->science["hpMaxR"]["lv"].toInt(), 2);
    EXPECT_EQ(text("page_view/p1/9grid/sci_0/Label_level11"), "2");

    tap("page_3");
    untilIdle();
    const int coins = UserModel::instance().GetItemsCount(TeamGroupModel::ITEM_ID_YLB);
    tap("\"Gold\"");
    until("want");
    expectToRunPastItsPlace("want");
    tap("want/btn_buy");
    untilIdle();
    EXPECT_EQ(server().received("UserGuild.buyOneItem").back().at("index"), "2");
    EXPECT_LT(UserModel::instance().GetItemsCount(TeamGroupModel::ITEM_ID_YLB), coins);
    EXPECT_EQ(count("page_view/p3/sellout"), 1);

    tap("page_0");
    EXPECT_EQ(count("page_view/p0/Grid/render"), 1);
    EXPECT_EQ(text("page_view/p0/Grid/render[0]/Label_t9"), "10");

    // The next campaign fight's team carries the science.
    tap("btn_return");
    untilGone("TeamGroup");
    RoleMercenaryModel::instance().GetUserHeros();
    untilIdle();
    fightPreference::kAutoUseSkill.set(true);
    FightController::instance().currFightType = FightType::Main;
    DungeonModel::instance().currConfigDungeon = tables().dungeonDic.at(1012);
    fillLineUp();
    DungeonModel::instance().StartFightDungeon(0, 1);
    const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
    until([&] { return scene && scene->hasBattle(); });
    EXPECT_FLOAT_EQ(scene->model().teamLeft->guildSc["hpMaxR"].toFloat(), TeamGroupModel::GetScienceValue("hpMaxR", 2));
}

TEST_F(GuildJourney, TheModelsRequestsThatNoScreenSendsStoreWhatTheServerAnswers) {
    enterAndFound();
    WireClient& other = newcomer("Tam");
    ASSERT_EQ(joinAs(other)["code"], 11);
    server().grant(R"([{"id": 5, "count": 1000}])");
    ASSERT_EQ(other.post("UserGuild.createHongBao")["code"], 11);

    const int diamonds = UserModel::instance().profile().rmb;
    model.BuyOneFightTime();
    model.RefreshShop();
    model.getMemberProgress();
    model.RefreshAllBoss();
    untilIdle();
    EXPECT_EQ(model.userGuild->boss["totalTime"].toInt(), 3);
    EXPECT_EQ(model.userGuild->todayRmbRefreshTimes, 1);
    EXPECT_EQ(model.memberProgress["list"].Count(), 2);
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds - 20 - 20 - 300);

    model.GetHongBao(1);
    untilIdle();
    until(&GetSomethingView::isShowing);
    GetSomethingView::HideView();
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds - 340 + 12);
    EXPECT_EQ(model.guild->hongbao["list"][0]["left"].toInt(), 9);

    tap("p2/btn_donate");
    until("Panel_popUp");
    tap("Panel_popUp/grid/row_0/btn_juanxian");
    untilIdle();
    const std::size_t fetched = posts("UserGuild.getUserGuild");
    model.GetJiFenAward(10);
    untilIdle();
    until(&GetSomethingView::isShowing);
    EXPECT_EQ(posts("UserGuild.getUserGuild"), fetched + 1) << "fetched again after the award";
}

TEST_F(GuildJourney, ALevelBelowTheTablesShowsTheFirstRowAndAnEmptyBar) {
    enterAndFound();
    // A guild that reports level 0, a science at level 0, one past the last threshold, and one the guild lacks.
    model.guild->level = 0;
    model.guild->science.set("atkR", JsonData::object({{"lv", 0}, {"exp", 0}}));
    model.guild->science.set("defenceR", JsonData::object({{"lv", 25}, {"exp", 99999}}));
    model.guild->science.set("criOddsR", JsonData());
    tap("page_3");
    untilIdle();
    EXPECT_EQ(text("p3/label_rank"), "Level 1");
    tap("page_2");
    EXPECT_THAT(text("p2/label_info"), testing::HasSubstr("Guild level: 1"));

    tap("page_1");
    const auto fill = [this](const std::string& slot) {
        return find("p1/9grid/" + slot + "/Sprite_fill11").require<Sprite>().fillAmount();
    };
    EXPECT_FLOAT_EQ(fill("sci_1"), 0);
    EXPECT_FLOAT_EQ(fill("sci_2"), 1);
    EXPECT_FLOAT_EQ(fill("sci_3"), 0);
    for (const auto& [slot, bar] :
         {std::pair{"sci_1", ""}, {"sci_2", "Highest level"}, {"sci_3", ""}, {"sci_0", "0/10"}}) {
        tap(std::string("p1/9grid/") + slot);
        EXPECT_EQ(text("p1/label_bar"), bar) << slot;
    }
    EXPECT_FLOAT_EQ(find("p1/exp_bar").require<Sprite>().fillAmount(), 0);
}

TEST_F(GuildJourney, AShopWhoseTimeHasPassedIsFetchedAgainOnceForThatTime) {
    enterAndFound();
    server().patchSave("guildMember", R"({"shop": {"refreshTime": 1}})");
    model.GetUserGuild();
    untilIdle();
    const std::size_t before = posts("UserGuild.getUserGuild");
    tap("page_3");
    wait(5);
    untilIdle();
    EXPECT_EQ(posts("UserGuild.getUserGuild"), before + 1);
    EXPECT_EQ(count("page_view/p3/Scroll View/render"), 4);
}

TEST_F(GuildJourney, TheShopsTimeComesWhileAnotherPageIsShown) {
    enterAndFound();
    server().patchSave("guildMember",
                       fmt::format(R"({{"shop": {{"refreshTime": {}}}}})", TimeFormatUtil::serverTime() + 20));
    model.GetUserGuild();
    untilIdle();
    tap("page_3");
    untilIdle();
    tap("page_2");
    const std::size_t before = posts("UserGuild.getUserGuild");
    wait(25);
    untilIdle();
    EXPECT_EQ(posts("UserGuild.getUserGuild"), before + 1) << "fetched from behind the guild's own page";
}

TEST_F(GuildJourney, ABossThatTheTablesLackIsFoughtAllTheSame) {
    // Its missing row threw before the challenge was wired, and the button stayed disabled for good.
    enterAndFound();
    server().advance(22 * 3600);
    reopen();
    model.guild->boss.set("bossId", 999999);
    // Nor do buffs that it lacks, or that are no number, keep the others from showing.
    std::vector<JsonData>& buffs = model.guild->boss["buffs"].asList();
    const int known = int(buffs.size());
    ASSERT_GT(known, 0);
    buffs.insert(buffs.begin(), {JsonData("boon"), JsonData(999998)});
    openBossPage();
    expectLogged(lineup::kUnknownSkill);
    EXPECT_EQ(count("p4/Grid_buff/render_buff"), known);
    EXPECT_TRUE(find("p4/btn_challenge").require<Button>().isInteractable());
    EXPECT_EQ(text("p4/btn_challenge"), "Challenge (2/2)");
    tap("p4/btn_challenge");
    until("FightParter");
}

// A fight's report that the server took, answered with records of the guild that do not read: they are named in the
// log and the ones before them kept, and the fight still ends on its result, where it waited for ever.
TEST_F(GuildJourney, ABossFightWhoseAnswerDoesNotReadStillEnds) {
    foundAndOpenTheBoss();
    const int guildId = model.userGuild->guildId;
    server().replace("UserGuild.finishBossFight",
                     R"({"code":11,"data":{"userGuild":{"todayRmbRefreshTimes":9007199254740992}}})");
    fightPreference::kAutoUseSkill.set(true);
    tap("p4/btn_challenge");
    until("FightParter");
    fillLineUp();
    tap("FightParter/btn_fight");
    until("TeamGroupFightResult", kLongFight);
    EXPECT_EQ(model.userGuild->guildId, guildId) << "the record before it is kept";
    expectLogged("does not fit an integer");
}

TEST_F(GuildJourney, TheBossIsFoughtInItsHoursAndRanksThePlayersDamage) {
    enterAndFound();
    // From noon to seven in the morning the boss rests; at ten it may be fought. A new day brings a new boss.
    server().advance(19 * 3600);
    reopen();
    openBossPage();
    EXPECT_FALSE(find("p4/btn_challenge").require<Button>().isInteractable());
    EXPECT_EQ(text("p4/Label_noRefreshBoss"), "The boss comes at 08:00.");
    server().advance(3 * 3600);
    // The client learns the time from the next reply.
    tap("page_0");
    openBossPage();
    EXPECT_TRUE(find("p4/btn_challenge").require<Button>().isInteractable());
    EXPECT_EQ(text("p4/btn_challenge"), "Challenge (2/2)");

    fightPreference::kAutoUseSkill.set(true);
    tap("p4/btn_challenge");
    until("FightParter");
    fillLineUp();
    tap("FightParter/btn_fight");
    until("TeamGroupFightResult", kLongFight);
    const LocalServer::Fields report = server().received("UserGuild.finishBossFight").back();
    EXPECT_FALSE(report.at("fightlog").empty());
    EXPECT_EQ(report.at("bossid"), std::to_string(model.guild->boss["bossId"].toInt()));
    const std::string place = text("Label_jifen");

    tap("TeamGroupFightResult/Sprite");
    until("page_view/p4");
    untilIdle();
    EXPECT_EQ(text("p4/btn_challenge"), "Challenge (1/2)");
    tap("p4/btn_2");
    // The realm's own players have fought the boss before; the player's place is the one the ranking gives.
    const std::string name = UserModel::instance().profile().name;
    const int myRank = model.allUserRank["myRank"].toInt();
    ASSERT_GE(myRank, 0);
    EXPECT_EQ(place, "Your rank : " + std::to_string(myRank + 1));
    EXPECT_EQ(text("p4/own/Label_1"), "No. " + std::to_string(myRank + 1) + " : " + name);
    EXPECT_TRUE(sees("p4/Grid/render[" + std::to_string(myRank) + "]/\"No. " + std::to_string(myRank + 1) + " : " +
                     name + "\""));
    EXPECT_EQ(count("p4/Grid/render"), 6) << "five of the realm's own players have fought it";

    // The awards by place, on the arena's award screen: one row a band, the guilds' first, then the members'.
    tap("p4/btn_desc");
    until("BattleAreaAward");
    const auto bands = [](const char* kind) { return TeamGroupModel::cfgBosses()[kind].Count(); };
    EXPECT_EQ(count("BattleAreaAward/Grid/award_render"), bands("guildAward"));
    EXPECT_EQ(text("award_render[0]/label_ranking"), "No. 1");
    tap("btn_award_2");
    EXPECT_EQ(count("BattleAreaAward/Grid/award_render"), bands("playerAward"));
    tap("btn_award_1");
    EXPECT_FALSE(sees("BattleAreaAward/Grid/award_render"));
    // The description grows to its length, and the line above the bands is held to its own again.
    const Label& caption = find("BattleAreaAward/label_dispatch").require<Label>();
    EXPECT_EQ(caption.overflow(), Overflow::GrowHeight);
    EXPECT_EQ(caption.height(), caption.printedSize().y);
    EXPECT_FALSE(sees("BattleAreaAward/list")) << "the list's frame goes with it";
    tap("btn_award_0");
    EXPECT_EQ(caption.overflow(), Overflow::Shrink);
    EXPECT_EQ(caption.height(), 42);
    tap("BattleAreaAward/btn_return");
    untilGone("BattleAreaAward");
    EXPECT_TRUE(sees("p4/btn_challenge"));
}

TEST_F(GuildJourney, ABossFightThatCannotBeBuiltLeadsBackToTheTown) {
    foundAndOpenTheBoss();
    tap("p4/btn_challenge");
    until("FightParter");
    fillLineUp();
    // Heroes whose skills a damaged reply spoilt build no fight, once the line-up has closed: before, nothing could be
    // touched.
    lineup::spoilTheChosenHeroesSkills();
    tap("FightParter/btn_fight");
    until("MainPage");
    expectLogged(lineup::kUnknownSkill);
    EXPECT_FALSE(FightController::instance().isFighting());
}

// A list of members far longer than any guild's built as many rows on both pages that list them.
TEST_F(GuildJourney, AListFarLongerThanAnyGuildsDrawsABoundedNumberOfMembers) {
    enterAndFound();
    ASSERT_EQ(model.guild->members["infos"].Count(), 1);
    std::string entries = model.guild->members["infos"][0].ToJson();
    for (int i = 1; i < 1000; ++i)
        entries += "," + model.guild->members["infos"][0].ToJson();
    model.guild->members.set("infos", JsonMapper::ToObject("[" + entries + "]"));
    tap("page_0");
    untilIdle();
    EXPECT_EQ(count("page_view/p0/Grid/render"), 100);
    tap("page_2");
    untilIdle();
    EXPECT_EQ(memberRows(), 100);

    // The boss's ranking of the guilds too.
    server().reshape("UserGuild.getGuildRank", "long-list");
    tap("page_4");
    untilIdle();
    EXPECT_EQ(model.allGuildRank["list"].Count(), 100'000);
    EXPECT_EQ(count("page_view/p4/Grid/render"), 100);
}

TEST_F(GuildJourney, RefusalsLeaveThePlayerOnAWorkingScreen) {
    logIn();
    untilIdle();
    server().refuse("UserGuild.getUserGuild", 1, "Not now.");
    tap("btn_group");
    until("\"Not now.\"");
    tap("\"Close\"");
    until("btn_group");
    EXPECT_FALSE(sees("TeamGroup")) << "the town comes back";

    tap("btn_group");
    until("search_team");
    EXPECT_FALSE(sees("page_view")) << "without a guild, only the search and the founding";
    server().refuse("UserGuild.createGuild", 1, "That name is taken.");
    tap("search_team/btn_create");
    tap("create/label_input_name");
    type("Wolves");
    key(Key::Enter);
    tap("create/btn_sure");
    until("\"That name is taken.\"");
    tap("\"Close\"");
    EXPECT_TRUE(sees("create"));
    tap("create/btn_sure");
    until("page_view/p2");
    untilIdle();

    server().refuse("UserGuild.juanxian", 1, "Not enough gold.");
    tap("p2/btn_donate");
    tap("Panel_popUp/grid/row_0/btn_juanxian");
    until("\"Not enough gold.\"");
    tap("\"Close\"");
    EXPECT_TRUE(sees("Panel_popUp"));
    EXPECT_EQ(text("Panel_popUp/Label_kejuanxian"), "Donations left today: 1/1");
}

}  // namespace
}  // namespace velmora

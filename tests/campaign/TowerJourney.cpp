/*
 * Plays the tower through its own screens against a local server and holds three things against
 * each other: the requests the server received, the climb kept in the model and what the screens
 * show. Tests on the fixture first call enter, and many then call reopen to plant a chosen climb
 * in the save and have it read back. From there they tap cells to fight or to use a building, and
 * read the finish request to learn what was sent. The model is a singleton, so what a test sees
 * depends on the last reopen and the steps taken since.
 */
#include <nlohmann/json.hpp>

#include "battle/core/Battle.h"
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/tower/SkyTowerController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "lineup/FightParterModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Widget.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/Journey.h"
#include "support/LineUpPlaces.h"

namespace velmora {
namespace {

// The limit passed to until while a whole fight plays out, in place of its default one.
constexpr double kLongFight = 900;
constexpr const char* kResultPage = "FightResultDungeon/Panel/Sprite";

TEST(TowerMap, ACellLeadsToThoseThatTouchItFromAbove) {
    // The cells stand in rows of 1, 2, 3, 2, 3 and so on up to a single cell, 24. Cell 3 ends the
    // second row and touches 5 and 6 in the third, while 4, at the edge of that row, touches only
    // 7. The number 0 leads nowhere, not even to the first cell.
    const std::pair<int, std::vector<int>> kMoves[] = {{0, {}},     {1, {2, 3}},    {3, {5, 6}}, {4, {7}},
                                                       {5, {7, 8}}, {18, {20, 21}}, {21, {23}},  {22, {24}},
                                                       {23, {24}},  {24, {}}};
    for (const auto& [from, expected] : kMoves) {
        std::vector<int> reached;
        for (int to = tower::kStartCell; to <= tower::kTopCell; ++to)
            if (tower::leadsTo(from, to)) reached.push_back(to);
        EXPECT_EQ(reached, expected) << "from " << from;
    }
}

class TowerJourney : public VeteranJourney {
protected:
    // Automatic skills are switched on before any fight, so the fights below run to their result
    // without a tap on the way.
    void enter() {
        logIn();
        fightPreference::kAutoUseSkill.set(true);
        tap("btn_tower");
        until("layer_root");
    }

    /// As after a restart: only the save and the device's preferences are left.
    void reopen(const char* climb = "{}") {
        // The view goes first and comes back last, so that it is built from the new model and the
        // patched save and shows nothing of the earlier climb.
        SkyTowerController::instance().HideTowerView();
        // Assigning into the singleton, instead of making another, drops what it had learnt and
        // keeps the fixture's reference to it good.
        model = SkyTowerModel();
        // The patch is merged into the save: the default of an empty climb changes nothing, and a
        // test that names only some fields leaves the others as they were.
        server().patchSave("tower", std::string(R"({"climb": )") + climb + "}");
        SkyTowerController::instance().ShowTowerView();
        untilIdle();
        step(2);
    }

    // Cells are numbered from 1, the children of the layer from 0.
    SceneObject& cell(int number) { return find("layer_root").childAt(number - 1); }
    void tapCell(int number) {
        untilIdle();
        // The tap goes to a point and not to the object, so the position is read only after
        // everything has come to rest.
        const Vec3 centre = cell(number).worldPosition();
        tap(Vec2{centre.x, centre.y});
    }

    // Heroes already in the line-up are taken out before the listed ones go in, so the party is
    // exactly the list. With an empty list the line-up stays open with nobody chosen.
    void openLineUpFor(int number, std::initializer_list<int> heroes) {
        tapCell(number);
        tap("btn_select");
        until("FightParter");
        FightParterModel& lineUp = FightParterModel::instance();
        for (const Unit& unit : lineUp.selectHeros())
            lineUp.Remove(*unit);
        for (const int type : heroes)
            lineUp.Add(RoleMercenaryModel::instance().hero(type));
    }

    // Returns with the result page still open, whether the fight was won or lost. The caller reads
    // the outcome from lastFinish and taps the page away.
    void fightAt(int number, std::initializer_list<int> heroes) {
        openLineUpFor(number, heroes);
        tap("FightParter/btn_fight");
        until("FightResultDungeon/go", kLongFight);
    }

    // Fights and buildings both end in this request, so the last one belongs to the step just
    // taken. At least one must have been sent before the call.
    LocalServer::Fields lastFinish() { return server().received("UserBabel.finishBabelFloor").back(); }

    SkyTowerModel& model = SkyTowerModel::instance();
};

TEST_F(TowerJourney, ALostCellMustBeFoughtAgainAndCardsActInTheNextFight) {
    // Two guards with a 0 between them. The health carried over from the lost fight has two keys
    // to match, 20 and 21.
    server().patchTable("config_monster_group", R"({"96020": {"monsterId": "12,0,12", "levels": "32,0,32"}})");
    enter();
    fightAt(2, {1008});
    EXPECT_EQ(lastFinish().at("win"), "0");
    // Each entry has a space in front and joins the hero's type to the health left, here 0 for a
    // hero who fell.
    EXPECT_EQ(lastFinish().at("herohp"), " 1008_0");
    EXPECT_TRUE(FightParterModel::instance().selectHeros().empty());
    tap(kResultPage);
    until("layer_root");

    // With no argument, all that is checked next has to come out of the save: the closed
    // neighbour, the guards' wounds and the cards on offer.
    reopen();
    // Trying cell 2 settles the choice between 2 and 3, even though the fight was lost.
    EXPECT_FALSE(cell(3).isActive());
    tapCell(2);
    const CarriedHp guards = model.climb().GetEnemyHp();
    EXPECT_EQ(guards.keys(), (std::vector{20, 21}));
    // Health is carried as a fraction of at most 1, so a sum under 2 means that at least one guard
    // kept a wound.
    EXPECT_LT(guards.at(20) + guards.at(21), 2);
    tap("btn_review");
    EXPECT_EQ(count("buff3_root/damage_type"), 3);
    tap("btn_return (1)");
    tap("btn_close");

    fightAt(2, {3013, 3007, 2005, 3006, 3014});
    ASSERT_EQ(lastFinish().at("win"), "1");
    tap(kResultPage);
    // Asks for the reward view while the cards are still waiting for a choice. It has to be held
    // back now and must turn up by itself after the choice, which the wait further down relies on.
    GetSomethingView::ShowView(Reward::PlayerLevel);
    EXPECT_FALSE(GetSomethingView::isShowing())
        << "a level reached is told once the card is chosen, not over the choice";
    // The index counts from 0, so this is the second card, the one looked up with at(1) below.
    tap("buff3_root/damage_type[1]");
    tap("btn_select");
    untilGone("SkyTowerSelect");
    untilIdle();
    until(&GetSomethingView::isShowing);
    GetSomethingView::HideView();
    EXPECT_EQ(cardsOf(model.climb().userdataJson()), std::vector{cardsOf(model.fightData).at(1)});
    tap(kResultPage);
    wait(1);
    tap(kResultPage);
    until("layer_root");
    EXPECT_EQ(text("Label_1"), "Tower : Floor 2");

    // The last two numbers of a history entry are a row and a place in it, both counted from 0.
    // The entry ending in 2_0 is therefore cell 4, from which only cell 7 can be reached, and that
    // is where the next fight is opened.
    reopen(R"({"floor": 2, "boxid": 0, "history": ["1_0_0", "1_1_0", "1_2_0"], "herohp": {"3013": 0.5},
               "cards": [16501, 16501, 16502, 17504, 18501]})");
    wait(1);
    tap("btn_own_buffs");
    tap("btn_return (1)");
    openLineUpFor(7, {3013});
    tap("FightParter/btn_fight");
    // A reference to the controller's own handle, not a copy, so the polling below notices when
    // the scene is filled in.
    const Ref<FightSceneVL>& scene = FightController::instance().fsvl;
    until([&] { return scene && scene->hasBattle(); });
    const TeamModel& party = *scene->model().teamLeft;
    const FightRoleModel& hero = *party.fightRoles.at(0);
    EXPECT_EQ(party.initMp, 2);
    EXPECT_NEAR(hero.hpPrecent(), 0.5, 0.01);
    // Card 16501 is in the save twice and counts twice on the hero.
    EXPECT_EQ(hero.getBuffCount(16501), 2);
    EXPECT_TRUE(hero.haveBuff("16551")) << "the pair of cards";
    EXPECT_TRUE(hero.haveBuff("16553") && !hero.haveBuff("16552")) << "two of a kind, not four";

    // Set while the fight is already running, so the start goes through and only the report of the
    // result is turned down. The player must still get back to the tower.
    server().refuse("UserBabel.finishBabelFloor", 1, "Too late.");
    until("\"Too late.\"", kLongFight);
    tap("\"Close\"");
    until("layer_root");
}

TEST_F(TowerJourney, BuildingsHealAndImproveHeroesUntilAReset) {
    enter();
    // Rows of the map follow the cell numbers: the second row holds cells 2 and 3, and the third
    // begins with cell 4. So cell 2 heals and cell 4 improves a rune. Hero 1002 has a health of 0
    // and counts as dead.
    reopen(R"({"herohp": {"3013": 0.5, "1002": 0}, "map": [
        [{"type": 0}], [{"type": 2, "buildid": 1, "hpAttType": 2}, {"type": 2, "buildid": 4}],
        [{"type": 2, "buildid": 2}, {"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}],
        [{"type": 0}, {"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}, {"type": 0}],
        [{"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}], [{"type": 0}]]})");
    tapCell(2);
    tap("btn_select");
    wait(1.2);
    untilIdle();
    // The building adds 0.3 to the 0.5 from the save and does not fill the hero up.
    EXPECT_FLOAT_EQ(model.climb().GetDieHerosHp().at(3013), 0.8f);

    tapCell(4);
    EXPECT_EQ(count("Grid/render"), 11) << "all but the dead";
    tap("Grid/render[1]/image");
    tap("btn_select");
    wait(1.2);
    untilIdle();
    // The hero was picked by place in the grid, so the type is taken from the request instead of
    // being assumed.
    const int type = std::stoi(lastFinish().at("heroid"));
    // The tower keeps its own changed copy of the hero. The rune reaches 15 there, while the hero
    // in the roster must stay below that.
    const auto improved = model.GetChangeUserHeroVO(type)->GetRuneByPos(0);
    const auto owned = RoleMercenaryModel::instance().hero(type)->GetRuneByPos(0);
    EXPECT_EQ(improved->l, 15);
    EXPECT_LT(owned->l, 15);
    EXPECT_GT(improved->m["v"].toDouble(), owned->m["v"].toDouble());

    tap("btn_reset");
    tap("btn_ok");
    untilIdle();
    // This label counts the resets that are left. The one reset used it up, so the second attempt
    // below must not reach the server.
    EXPECT_EQ(text("Label_1 (4)"), "0");
    EXPECT_TRUE(model.climb().GetDieHerosHp().empty());
    EXPECT_TRUE(cell(3).isActive());
    EXPECT_EQ(cell(3).require<Widget>().alpha(), 1) << "it had faded";
    tap("btn_reset");
    tap("btn_ok");
    untilIdle();
    EXPECT_EQ(server().received("UserBabel.refreshBabel").size(), 1u);
}

// The upper eight rows, cells 7 to 24, with nothing in them. The text has no outer brackets: a
// test writes the first three rows in front of it and closes the list behind it.
constexpr const char* kEmptyFloors = R"([{"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}, {"type": 0}],
    [{"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}],
    [{"type": 0}, {"type": 0}, {"type": 0}], [{"type": 0}, {"type": 0}], [{"type": 0}])";

TEST_F(TowerJourney, TheOtherHealsRestoreOneElementOrTheMainCharacter) {
    enter();
    // 3013 and 1008 share the element that both heal buildings name; 3007 does not.
    reopen((R"({"herohp": {"-1": 0.2, "3013": 0.5, "1008": 0, "3007": 0.6}, "map": [[{"type": 0}],
        [{"type": 2, "buildid": 1, "hpAttType": 4}, {"type": 0}],
        [{"type": 2, "buildid": 1, "hpAttType": 4}, {"type": 0}, {"type": 0}], )" +
            std::string(kEmptyFloors) + "]}")
               .c_str());
    tapCell(2);
    // Three choices are offered. The third heals the heroes of the named element and is sent as
    // build type 1, the second heals the main character and is sent as -1.
    EXPECT_EQ(count("Texture_3blood/sprite_bg"), 3);
    tap("Texture_3blood/sprite_bg[2]");
    tap("btn_select");
    wait(1.2);
    untilIdle();
    EXPECT_EQ(lastFinish().at("buildtype"), "1");
    CarriedHp hp = model.climb().GetDieHerosHp();
    EXPECT_FLOAT_EQ(hp.at(3013), 1);
    // This one had fallen, with a health of 0, and the building brings it back to full as well.
    EXPECT_FLOAT_EQ(hp.at(1008), 1);
    EXPECT_FLOAT_EQ(hp.at(3007), 0.6f);
    EXPECT_FLOAT_EQ(hp.at(-1), 0.2f);

    tapCell(4);
    tap("Texture_3blood/sprite_bg[1]");
    tap("btn_select");
    wait(1.2);
    untilIdle();
    EXPECT_EQ(lastFinish().at("buildtype"), "-1");
    hp = model.climb().GetDieHerosHp();
    EXPECT_FLOAT_EQ(hp.at(-1), 1);
    EXPECT_FLOAT_EQ(hp.at(3007), 0.6f);
}

TEST_F(TowerJourney, LevelAndSkillBuildingsTrainTheChosenHeroForTheTowerOnly) {
    enter();
    // The joined string is a temporary that lives until the whole statement ends, so the pointer
    // from c_str stays good for the length of the call.
    reopen((R"({"skilled": [3013], "map": [[{"type": 0}], [{"type": 2, "buildid": 3}, {"type": 0}],
        [{"type": 2, "buildid": 4}, {"type": 0}, {"type": 0}], )" +
            std::string(kEmptyFloors) + "]}")
               .c_str());
    tapCell(2);
    // Counted at the level building, where nobody is left out, to compare with the skill
    // building's shorter list.
    const int everyone = count("Grid/render");
    tap("Grid/render[0]/image");
    tap("btn_select");
    wait(1.2);
    untilIdle();
    const int trained = std::stoi(lastFinish().at("heroid"));
    EXPECT_EQ(trained, 3013) << "the highest rank, then the lowest element, comes first";
    const auto tower = model.GetChangeUserHeroVO(trained);
    const auto owned = RoleMercenaryModel::instance().hero(trained);
    EXPECT_EQ(std::tuple(tower->lv, tower->breakThrough, tower->evolveLv), std::tuple(40, 5, 6));
    // The tuples differ as soon as one of the three values does, which is enough to show that the
    // roster's hero was not given the tower's training.
    EXPECT_NE(std::tuple(owned->lv, owned->breakThrough, owned->evolveLv), std::tuple(40, 5, 6));

    tapCell(4);
    EXPECT_EQ(count("Grid/render"), everyone - 1) << "3013 has had its skills trained already";
    tap("Grid/render[0]/image");
    tap("btn_select");
    wait(1.2);
    untilIdle();
    const int skilled = std::stoi(lastFinish().at("heroid"));
    EXPECT_NE(skilled, 3013);
    const auto master = model.GetChangeUserHeroVO(skilled);
    const auto student = RoleMercenaryModel::instance().hero(skilled);
    bool learnedMore = false;
    // Every skill of the tower's copy must stand at the level its table row gives. For the
    // roster's hero one lower level is enough, since some skills may be equal in both.
    for (const auto& [id, level] : master->skills.members()) {
        EXPECT_EQ(level.toInt(), tables().skillDic.at(std::stoi(id))->level) << "skill " << id;
        learnedMore |= student->skills[id].toInt() < level.toInt();
    }
    EXPECT_TRUE(learnedMore) << "the roster keeps the hero's own skill levels";
    EXPECT_TRUE(model.IsAddedBuff(skilled, tower::Building::Skill));
}

TEST_F(TowerJourney, HigherVipRanksMayStartOverMoreOften) {
    enter();
    // The rank is changed in the save, so the tower has to be reopened before the label can count
    // by it.
    server().patchSave("vip", R"({"level": 3})");
    reopen();
    EXPECT_EQ(text("Label_1 (4)"), "2");
    for (const char* left : {"1", "0"}) {
        tap("btn_reset");
        tap("btn_ok");
        untilIdle();
        EXPECT_EQ(text("Label_1 (4)"), left);
    }
    // A third try with none left: the server must still have seen two resets and no more.
    tap("btn_reset");
    tap("btn_ok");
    untilIdle();
    EXPECT_EQ(server().received("UserBabel.refreshBabel").size(), 2u);
}

TEST_F(TowerJourney, TheTopGivesACardThenItsBoxThenTheNextLevel) {
    enter();
    // Floor 10, counted from 0, is the eleventh and last row, and the entry ending in 10_0 is cell
    // 24.
    reopen(R"({"floor": 10, "boxid": 0, "status": 1, "history": ["1_0_0", "1_9_0", "1_10_0"]})");
    tap("btn_next");
    tapCell(24);
    // The first tap on the next button must not claim the box, because the card of the top cell
    // has not been chosen yet.
    EXPECT_TRUE(server().received("UserBabel.getLevelAward").empty());
    tap("btn_select");
    untilGone("SkyTowerSelect");
    untilIdle();

    // Read after the card and before the box, so that the 50 added are the box's alone.
    const int diamonds = UserModel::instance().profile().rmb;
    tap("btn_next");
    untilIdle();
    EXPECT_EQ(UserModel::instance().profile().rmb, diamonds + 50);
    EXPECT_TRUE(GetSomethingView::isShowing());
    GetSomethingView::HideView();
    wait(1);
    tap("btn_next");
    untilIdle();
    // A level has eleven floors and the label counts on from one level to the next, so the second
    // level opens at 12.
    EXPECT_EQ(text("Label_1"), "Tower : Floor 12");
    tap("Sprite (2)");
    tap("btn_desc");
    tap("btn_ok");
    tap("btn_parter");
    tap("FightParter/btn_return");
    tap("SkyTower/btn_return");
    until("btn_tower");
}

// A cell whose awards were far more than any built an icon for each, rows of them over the challenge's buttons.
TEST_F(TowerJourney, ACellOfVeryManyAwardsShowsARowOfThemAndCanBeChallenged) {
    enter();
    nlohmann::json map = nlohmann::json::parse(server().saved("tower", "/climb/map"));
    // Second row, first place: the awards of cell 2.
    nlohmann::json& awards = map.at(1).at(0).at("awards");
    // With round brackets this is an array of 1000 copies of the first award; braces would make a
    // list of two values. The right side is finished before the assignment, so the award it copies
    // from is still there.
    awards = nlohmann::json(1000, awards.at(0));
    reopen(nlohmann::json{{"map", map}}.dump().c_str());
    tapCell(2);
    until("SkyTowerSelect");
    // Only five icons are built for the 1000 awards, which leaves the buttons below free to be
    // tapped.
    EXPECT_EQ(find("items_root").childCount(), 5);
    EXPECT_TRUE(canTap("btn_select"));
    EXPECT_TRUE(canTap("SkyTowerSelect/btn_close"));
}

TEST_F(TowerJourney, AFightThatCannotBeBuiltLeadsBackToTheTower) {
    enter();
    openLineUpFor(2, {3013});
    // Heroes whose skills a damaged reply spoilt build no fight, once the line-up has closed: before, nothing could be
    // touched.
    lineup::spoilTheChosenHeroesSkills();
    tap("FightParter/btn_fight");
    until("layer_root");
    expectLogged(lineup::kUnknownSkill);
    // Seeing the map again does not prove that the controller has given the fight up, so it is
    // asked as well.
    EXPECT_FALSE(FightController::instance().isFighting());
}

TEST_F(TowerJourney, ARefusedRecordLeadsBackToTheTown) {
    enter();
    // Nobody needs to be chosen, as the line-up is opened only to be left again.
    openLineUpFor(2, {});
    // The tower has loaded its record once by now. The refusal meets the next request for it, made
    // on the way back from the line-up.
    server().refuse("UserBabel.getUserBabelData", 1, "Closed.");
    tap("FightParter/btn_return");
    tap("\"Close\"");
    until("btn_tower");
}

}  // namespace
}  // namespace velmora

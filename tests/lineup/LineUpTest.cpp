/*
 * Tests the screen where a line-up is chosen, for the kinds of fight that use it: campaign, hard
 * stages, arena and sky defence, tower, random dungeon and mines. A test usually writes a stored
 * line-up, opens the view for a fight type, then taps or drags cards, and checks the line-up
 * model, the preferences or the request sent. The models are singletons shared with the view, so a
 * stored line-up is read again after the model's fight type has been cleared. In the line-up's
 * text the main character is -1, and a borrowed unit is its negated hero type.
 */
#include "battle/core/model/FightRoleModel.h"
#include "battle/scene/FightController.h"
#include "battle/scene/flow/FightPreferences.h"
#include "campaign/DungeonModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/json/JsonMapper.h"
#include "lineup/FightParterController.h"
#include "lineup/FightParterModel.h"
#include "lineup/LentFighter.h"
#include "lineup/RuneAdvice.h"
#include "lineup/TrialHooks.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Widget.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "pvp/mine/MineData.h"
#include "social/friends/FriendsModel.h"
#include "support/Journey.h"
#include "support/LineUpPlaces.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using lineup::kAddFriend, lineup::kFirstCard, lineup::kStart, lineup::place;

class LineUpJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        chooseStage(1014);
    }

    // Stage and chapter are set together so that the chapter is the one the stage belongs to.
    static void chooseStage(int id) {
        DungeonModel::instance().currConfigDungeon = tables().dungeonDic.at(id);
        DungeonModel::instance().currConfigChapter = tables().getChapterForDungeon(id);
    }

    // Writes the line-up under the key that the model reads, "Parter" plus the type's name and the
    // player's id, such as ParterMain followed by the id. It therefore needs a logged-in player.
    // Clearing ftState makes the next show read the preferences instead of keeping the line-up in
    // memory.
    static void store(FightType type, std::string_view units) {
        const int uid = UserModel::instance().profile().uid;
        Preferences::instance().setString(fmt::format("Parter{}{}", nameOf(type), uid), units);
        lineUp().ftState = FightType::None;
    }

    // The view takes no argument: it learns its kind from currFightType, which has to be set
    // first.
    void show(FightType type) {
        FightController::instance().currFightType = type;
        FightParterController::instance().ShowView();
        step(3);
    }

    static FightParterModel& lineUp() { return FightParterModel::instance(); }
    // Waits for pending requests before looking, and returns a field of the latest one. The action
    // must have been sent at least once, and the field must be part of it.
    std::string lastSent(std::string_view action, const std::string& field) {
        untilIdle();
        return server().received(action).back().at(field);
    }
};

TEST_F(LineUpJourney, CardsJoinMoveAndLeaveAndTheStoreKeepsUp) {
    show(FightType::Main);
    EXPECT_EQ(lineUp().HeroIds(), "-1");
    EXPECT_EQ(count("grid/render"), 13);
    tap(place(0));
    EXPECT_EQ(lineUp().HeroIds(), "-1") << "the main character stays in the campaign";

    tap("tab_fire");
    EXPECT_LT(count("grid/render"), 6);
    tap("tab_all");
    for (int card = 0; card < 7; ++card)
        tap(kFirstCard + Vec2{120 * float(card), 0});
    // Seven cards are tapped but the line-up has five places, so the surplus taps add nobody.
    ASSERT_EQ(lineUp().selectHeros().size(), 5u);
    const std::vector<Unit> before = lineUp().selectHeros();

    // Dropping one card on another's place swaps the two. From units 0,1,2,3,4 this gives
    // 2,1,0,3,4, and the tap on the last place further down removes unit 4, which leaves the
    // 2,1,0,3 expected after reopening.
    drag(place(2), place(0));
    drag(place(1), kFirstCard);
    EXPECT_EQ(find("slot1").worldPosition().x, place(1).x) << "a card dropped elsewhere goes back";
    tap(place(4));
    // A unit without a chosen first skill counts as 40. One tap makes it 0 and a second makes it
    // 1, which is the leading 1 expected below for the unit now in slot 0.
    tap("slot0/sprite_skill");
    tap("slot0/sprite_skill");

    // Both the model's line-up and the unit's own choice are cleared, so what the reopened view
    // shows has to come from the preferences.
    lineUp().ftState = FightType::None;
    before[2]->normalFirst = UserHeroVO::kNoFirstSkill;
    show(FightType::Main);
    EXPECT_EQ(lineUp().selectHeros(), (std::vector{before[2], before[1], before[0], before[3]}));
    EXPECT_EQ(lineUp().Mine_HeroIds_Skills(), "1,40,40,40");
    // What the next run of the game starts from.
    const Preferences saved(dataFolder.path() / "veteran" / "preferences.txt");
    EXPECT_EQ(saved.getString(fmt::format("ParterMain{}", UserModel::instance().profile().uid)), lineUp().HeroIds());
    EXPECT_EQ(saved.getInt(FightParterModel::getRoleKey(before[2].get(), nullptr)), 1);

    const std::string campaign = lineUp().HeroIds();
    show(FightType::Hard);
    // The hard stages open with the campaign's units but not with its skill choices: the 1 of the
    // first unit is 40 again here.
    EXPECT_EQ(lineUp().HeroIds(), campaign);
    EXPECT_EQ(lineUp().Mine_HeroIds_Skills(), "40,40,40,40");
}

TEST_F(LineUpJourney, TheRuneWarningOffersTheFightAnyway) {
    // Each advice row covers the stages from "s" to "e" with level "l". Stage 1014 lies in both
    // rows and is held to level 5, while 1015 lies in the first one alone, whose level 0 gives no
    // warning.
    tables().install(
        "config_base",
        JsonData::array({JsonData::object(
            {{"id", "recommedRunes"}, {"value", R"([{"s":1011,"e":1030,"l":0},{"s":1014,"e":1014,"l":5}])"}})}));
    store(FightType::Main, "3013,1008,-1");
    show(FightType::Main);
    EXPECT_FALSE(runeWarning(1015, lineUp().selectHeros()));

    tap(kStart);
    EXPECT_EQ(text("label_message"), "Runes of level 5 are advised for this stage. These fall short: Pip");
    // The warning does not block the fight: confirming it sends the line-up unchanged.
    tap("\"Fight anyway\"");
    EXPECT_EQ(lastSent("UserDungeon.startFight", "useHeros"), "3013,1008,-1");
    untilGone("FightParter");
}

TEST_F(LineUpJourney, AFriendsUnitFightsAndThenRests) {
    DungeonModel::instance().progress().dungeon = 1074;
    TutorialGuideController::Instance().SavePrefsValue("add_friend_dungeon");
    store(FightType::Main, "-1,3013");
    show(FightType::Main);
    tap(kAddFriend);
    tap("friends_list/render[0]/cell0/bg");
    tap("friends_list/render[0]/cell1/bg");
    // The second friend's unit replaces the first, so a single one stays marked.
    EXPECT_EQ(count("friends_list/sprite_selected"), 1);
    // This is a copy on purpose. Starting the fight empties the selection in the model, and the
    // checks after it still need the lender's id.
    const FriendsModel::Partner loan = FriendsModel::instance().selectedFriends;
    tap("btn_help");
    EXPECT_EQ(lineUp().HeroIds(), fmt::format("-1,3013,-{}", loan.heroType));

    tap(kStart);
    EXPECT_EQ(lastSent("UserDungeon.startFight", "helpFriendUid"), std::to_string(loan.uid));
    // The borrowed unit is shown in the line-up but not sent among the player's own. The server
    // learns of it through the lender's id.
    EXPECT_EQ(lastSent("UserDungeon.startFight", "useHeros"), "-1,3013");
    until([] { return FightController::instance().isFighting(); });
    EXPECT_TRUE(FriendsModel::instance().selectedFriends.record.isAbsent());
    FightController::instance().hideFight();

    show(FightType::Main);
    // After the fight the loan is gone from the line-up, and the lender's row shows when he can
    // help again.
    EXPECT_EQ(lineUp().HeroIds(), "-1,3013");
    tap(kAddFriend);
    untilIdle();
    step(2);
    EXPECT_TRUE(text("friends_list/label_black").starts_with("Can help again"));
}

TEST_F(LineUpJourney, AStrangersUnitsLeaveTheirSkillsBehind) {
    FriendsModel::instance().GetFriendsList();
    untilIdle();
    JsonData lender = FriendsModel::instance().friendsList.at(0);
    // Type 0 asks for the lender's main character, and the other value for the first hero in his
    // record, so both ways of building a fighter are covered.
    for (const int heroType : {0, lender["roleData"]["heros"][0]["heroType"].toInt()}) {
        // The same record is tried with and without the stranger mark. With it one skill is left,
        // and without it there are more, which shows that the mark alone makes the difference.
        lender.set("stranger", 1);
        EXPECT_EQ(lentFighter(lender, heroType)->getSkills().size(), 1u);
        lender.Remove("stranger");
        EXPECT_GT(lentFighter(lender, heroType)->getSkills().size(), 1u);
    }
    // A hero type that the lender does not have gives an empty result, which callers must check.
    EXPECT_FALSE(lentFighter(lender, 9999));
}

TEST_F(LineUpJourney, ALendersSkillOrPieceOfNoKnownKindIsLeftOut) {
    // A changed digit in a friend's record gave his main character a skill of kind 0: the list of lenders then failed
    // halfway through his row, and a tap on the row's last faces asked for fighters that it had not taken in.
    FriendsModel::instance().GetFriendsList();
    untilIdle();
    JsonData lender = FriendsModel::instance().friendsList.at(0);
    const int pieces = lender["roleData"]["equips"].Count();
    // Passing through text makes a separate value, so changing the kind leaves the lender's first
    // skill as it was.
    JsonData skill = JsonMapper::ToObject(lender["roleData"]["skills"][0].ToJson());
    skill.set("skillType", 0);
    lender["roleData"]["skills"].Add(skill);
    JsonData piece = JsonMapper::ToObject(lender["roleData"]["equips"][0].ToJson());
    piece.set("equipType", 999999);
    lender["roleData"]["equips"].Add(piece);

    LogCapture warnings{log::Level::Warning};
    EXPECT_EQ(std::ssize(equipmentOf(lender)), pieces);
    EXPECT_NO_THROW(mainCharacterOf(lender)->useSkills());
    EXPECT_NO_THROW(lentFighter(lender, 0));
    // Six is the sum over the three calls above. A change in how often one of them reads the
    // skills or the pieces changes this number.
    EXPECT_EQ(warnings.countSaying("of no known kind"), 6);
}

TEST_F(LineUpJourney, TheArenaDefenceStartsAsTheCampaignsLineUp) {
    store(FightType::Main, "-1,1002");
    show(FightType::Main);
    tap("slot1/sprite_skill");
    show(FightType::Defend);
    // Opening the defence already sends it. The text holds the units, a semicolon, then their
    // first skills in the same order: -1 has 40 and 1002 has the 0 chosen by one tap. Unlike the
    // hard stages, the defence takes over the campaign's choices.
    EXPECT_EQ(lastSent("Arena.setDefence", "defenceHeros"), "-1,1002;40,0");

    tap(place(0));
    tap(kStart);
    // In the defence the main character may leave, which the campaign does not allow. The next tap
    // removes the last unit, and an empty defence is answered with a message.
    EXPECT_EQ(lastSent("Arena.setDefence", "defenceHeros"), "1002;40");
    tap(place(0));
    tap(kStart);
    EXPECT_EQ(text("label_message"), "Choose at least one defender.");
}

TEST_F(LineUpJourney, SkyDefenceGroupsKeepTheirOwnUnitsAndChoices) {
    store(FightType::SkyBattleDefend, "3013");
    // A hero since lost, whose number holds the digits of one that is free.
    store(FightType::SkyBattleDefend_2, "13013");
    store(FightType::SkyBattleDefend_3, "1002,-1");
    show(FightType::SkyBattleDefend);
    // The two labels belong to 1002 and the main character, both in group 3. Hero 3013 has none:
    // he is in the group on view, and 13013 in group 2 must not be taken for him.
    EXPECT_EQ(texts("grid/Txt_Hold"), (std::vector<std::string>{"Team 3", "Team 3"}));
    tap("tog_3");
    tap("slot0/sprite_skill");
    tap("tog_1");
    // As after a restart, the record no longer holds the choice.
    RoleMercenaryModel::instance().hero(1002)->normalFirst = UserHeroVO::kNoFirstSkill;

    tap(kStart);
    // Groups are joined by underscores. Group 2 holds just the lost hero, so nothing stands
    // between the two underscores. Hero 1002 is sent with 0 although his record was cleared above,
    // so the choice comes from the group.
    EXPECT_EQ(lastSent("SkyArena.changeSkyArenaTeam", "heros"), "3013;40__1002,-1;0,40");
    EXPECT_EQ(lineUp().HeroIds(), "3013");
}

TEST_F(LineUpJourney, AUnitThatTwoOtherGroupsHoldIsMarkedWithTheFirstOfThem) {
    store(FightType::SkyBattleDefend, "3013");
    store(FightType::SkyBattleDefend_2, "3013");
    show(FightType::SkyBattleDefend_3);
    EXPECT_EQ(texts("grid/Txt_Hold"), (std::vector<std::string>{"Team 2"}));
}

TEST_F(LineUpJourney, TheTowersDeadCannotBeFielded) {
    // The hook gives the health left for each hero type. At 0 hero 3013 is dropped from the stored
    // line-up, while 1002 with 0.5 stays. It has to be set before the view opens.
    TrialHooks::towerHp = [] { return TrialHooks::HpLeft{{3013, 0.f}, {1002, 0.5f}}; };
    store(FightType::SkyTower, "3013,1002");
    show(FightType::SkyTower);
    EXPECT_EQ(lineUp().HeroIds(), "1002");
    for (int card = 0; card < 3; ++card)
        tap(kFirstCard + Vec2{120 * float(card), 0});
    EXPECT_EQ(lineUp().selectHeros().size(), 3u);
    const auto rectOf = [this](std::string_view part) { return find(part).require<Widget>().worldRect(); };
    EXPECT_FALSE(rectOf("grid/render[0]/Sprite_hp").overlaps(rectOf("grid/render[0]/image")))
        << "the bar leaves the face in sight";

    show(FightType::Review);
    EXPECT_FALSE(sees("FightParter/btn_fight"));
    tap("btn_return");
    // Showing the review overwrote the fight type, so finding the tower here means that leaving
    // the view put the earlier type back.
    EXPECT_EQ(FightController::instance().currFightType, FightType::SkyTower);
}

TEST_F(LineUpJourney, TheRandomDungeonTakesOnlyFriends) {
    store(FightType::Random, "3013");
    show(FightType::Random);
    // Equal counts mean that each card shown is marked as taken, not just the hero who is stored
    // in the line-up.
    EXPECT_EQ(count("grid/sprite_selected"), count("grid/render"));
    tap(kFirstCard);
    until("\"Only friends can fight in this stage.\"", 1);
    EXPECT_EQ(lineUp().HeroIds(), "3013");
}

TEST_F(LineUpJourney, AMinesGuardsComeFromItsRecord) {
    MineData& mines = MineData::instance();
    // The record writes the main character as 1, while the line-up uses -1: "1002,1" becomes
    // "1002,-1" on screen and turns back into "1002,1" for the mine. "defence" gives the first
    // skills in the same order.
    mines.RefreshMyPitInfo(JsonMapper::ToObject(R"({"maxoccupynum": 3, "user": {"occupy": "2", "plunder": "4"},
        "kuangdata": {"7": {"id": 7, "heros": "1002,1", "defence": "1,40"}, "8": {"id": 8, "heros": "3013", "defence": "40"}}})"),
                           false);
    mines.setCur_Pit_Config(std::make_shared<pit_config>(7, 1, "", 0, 0, ""));
    show(FightType::MineDefend);
    EXPECT_EQ(lineUp().HeroIds(), "1002,-1");
    EXPECT_EQ(lineUp().Mine_HeroIds(), "1002,1");
    EXPECT_EQ(lineUp().Mine_HeroIds_Skills(), "1,40");
    // The record's other mine, 8, is guarded by one hero, 3013, and one card is masked.
    EXPECT_EQ(count("grid/Mask"), 1);

    show(FightType::MineRob);
    EXPECT_EQ(lineUp().HeroIds(), "");
    // The 4 is the record's "plunder" count. Robbing opens with an empty line-up instead of taking
    // the guards of mine 7.
    EXPECT_EQ(text("label_num"), "4/5");
}

}  // namespace

}  // namespace velmora

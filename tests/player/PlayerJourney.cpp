#include <nlohmann/json.hpp>

#include <optional>

#include "battle/core/model/FightRoleModel.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "net/SideChannel.h"
#include "player/FreeRunes.h"
#include "player/GemStock.h"
#include "player/PlayerHooks.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "player/records/RuneAttributes.h"
#include "screen/badges/RedPointModel.h"
#include "support/HostRecorder.h"
#include "support/Journey.h"
#include "support/LogCapture.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kTea = 21, kSkillBook = 30, kSoulShard = 45, kPip = 1008, kSylvi = 1003;

/// The veteran's models, loaded with no screen open.
class PlayerState : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        installSampleTables();
        PlayerHooks::showAchievement = nullptr;
        PlayerHooks::outdateLineUp = [this] { ++lineUpChanges; };
        SideChannel::instance().showPowerChange = [this](const std::string& text, float, int) { powerText = text; };
        enterAs("ann");
        roster.GetUserHeros();
        runes.GetUserRunes();
        untilIdle();
    }

    void enterAs(const std::string& device) {
        post(ActionConfig::LOGIN_LOGINWITHSID, {{"imei", device}, {"sid", R"({"uid":")" + device + R"("})"}});
        untilIdle();
        store.getUserInfo();
        store.getUserRoles();
        store.getUserEquips();
        store.getUserSkills();
        store.getUserItems();
        untilIdle();
    }

    /// The player's first rune, as the server keeps it.
    nlohmann::json savedRune() { return nlohmann::json::parse(server().saved("runes")).at(0); }

    int stackOf(int itemType) const {
        return (*std::ranges::find(store.userItems, itemType, [](const auto& stack) { return stack->itemType; }))->id;
    }
    /// Closes the box that a failure brings.
    std::string complaint() {
        untilIdle();
        const std::string message = text("label_message");
        tap("btn_ok");
        untilGone("label_message");
        return message;
    }

    UserModel& store = UserModel::instance();
    RoleMercenaryModel& roster = RoleMercenaryModel::instance();
    RuneModel& runes = RuneModel::instance();
    int lineUpChanges = 0;
    std::string powerText;
};

TEST_F(PlayerState, EverythingTheVeteranOwnsCanBeWorkedOut) {
    const UserRoleVO& role = store.mainRole();
    EXPECT_EQ(role.getRoleClass(), 2);
    EXPECT_GT(role.GetRoleAttJson()["hpMaxV"].toDouble(), 1000);
    EXPECT_THAT(role.GetRunes(), testing::AllOf(testing::SizeIs(6), testing::Each(testing::NotNull())));
    for (const auto& piece : store.userEquips)
        EXPECT_EQ(piece->GetAttJson().Count() > 0, !piece->config()->isForHeroes()) << piece->name();
    ASSERT_EQ(roster.userHeros.size(), 12u);
    for (const auto& [type, hero] : roster.userHeros) {
        EXPECT_GT(hero->GetHeroAttJson()["atkV"].toDouble(), 100) << type;
        EXPECT_NE(RunesCoordToAtt(hero->GetRunes())["buffers"].toText(), "") << type;
        EXPECT_GE(hero->GetSkills().size(), 2u) << type;
    }
    EXPECT_EQ(GetUnEquipRunes().size(), runes.myRune.size() - 13 * 6);
    EXPECT_EQ(store.GetMaxLevel(), 100);
}

TEST_F(PlayerState, ModelsOutlastAReloadButNotAChangeOfPlayer) {
    store.GetUserTimes();
    enterAs("ann");
    EXPECT_TRUE(store.timesVO && roster.hero(kPip) && !runes.myRune.empty());
    enterAs("bob");
    EXPECT_TRUE(!store.timesVO && roster.userHeros.empty() && runes.myRune.empty());
    EXPECT_EQ(store.mainRole().uid, store.profile().uid);
}

TEST_F(PlayerState, FailuresLeaveTheStoreAsItWas) {
    int reloads = 0;
    reloadGameHook = [&] { ++reloads; };
    const auto unexpected = [](auto&&...) { ADD_FAILURE() << "A failure called back"; };

    server().refuse("UserRole.addStar", 0, "Gone.");
    store.AddStar(unexpected);
    EXPECT_EQ(complaint(), "Gone.");
    EXPECT_EQ(store.mainRole().star, 3.4);
    EXPECT_EQ(reloads, 1);

    const auto pip = roster.hero(kPip);
    roster.DoEvolve(kPip, unexpected);
    EXPECT_EQ(complaint(), "Fill every slot first.");
    EXPECT_EQ(roster.hero(kPip), pip);

    // These two hear of their failures.
    std::vector<int> codes;
    store.LevelUp(41, 0, stackOf(kTea), 1, [&](int code) { codes.push_back(code); });
    EXPECT_EQ(complaint(), "Break through to reach higher levels.");
    server().refuse("UserRole.changeRolePosition", -3, "Gone.");
    store.changeRolePosition([&](const Response& reply) { codes.push_back(reply.code); }, store.userRoles[0],
                             store.userRoles[0]);
    complaint();
    EXPECT_THAT(codes, ElementsAre(1, -3));
}

TEST_F(PlayerState, ALoaderHandsTheCharacterItsListAndTellsOnlyItsCallerOfAFailure) {
    store.getUserSkills();
    untilIdle();
    EXPECT_NE(std::ranges::find(store.userSkills, store.mainRole().useSkills().at(0)), store.userSkills.end());

    const std::size_t stacks = store.userItems.size();
    server().refuse("UserItem.getUserItems", 205, "Busy.");
    int calls = 0;
    store.getUserItems([&](auto) { ++calls; });
    untilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sees("label_message"));
    EXPECT_EQ(store.userItems.size(), stacks);
}

TEST_F(PlayerState, TheProfileChangesByTheSideChannel) {
    const HostRecorder host;
    const UserVO& profile = store.profile();
    const UserVO before = profile;
    PlayerHooks::energyPrice = [](int timesBought) { return 700 + timesBought; };

    store.ChangeName("Ann");
    store.ChangeName("安妮");
    store.ChangeHeadIcon("3");
    store.ChangeUseAchievement("2");
    store.BuyEnergy([] {});
    store.GetStarAppAward();
    store.ChangeLanguage("zh_CN");
    untilIdle();
    EXPECT_EQ(std::tie(profile.name, profile.headIcon, profile.useAchievement), std::tuple("安妮", "3", "2"));
    EXPECT_EQ(profile.energy, before.energy + 120);
    EXPECT_EQ(profile.rmb, before.rmb - 100 - 50 + 100);
    EXPECT_EQ(store.timesVO->changeNameTime, 2);
    EXPECT_THAT(host.callsOf("trackRichEvent"), Contains(ElementsAre("energy_buy", HasSubstr(":700"))));

    store.GetStarAppAward();
    EXPECT_EQ(complaint(), "该奖励已领取。");
}

TEST_F(PlayerState, AProfileOfNoLevelIsLeftOutWhereItEnters) {
    // A changed byte in the member's name leaves the level out, and the town could no longer be built on it.
    const UserVO before = store.profile();
    const std::string damaged = fmt::format(R"({{"uid":{},"levZl":{},"rmb":1,"coin":2}})", before.uid, before.level);
    server().replace("User.changeName", fmt::format(R"({{"code":11,"data":{{}},"sys":{{"user":{}}}}})", damaged));
    store.ChangeName("Ann");
    untilIdle();

    server().replace("User.getUser", fmt::format(R"({{"code":11,"data":{}}})", damaged));
    int failures = 0;
    store.getUserInfo([](auto) { ADD_FAILURE() << "A profile of no level was taken"; },
                      [&](const Response&) { ++failures; });
    untilIdle();
    EXPECT_EQ(failures, 1);
    expectLogged("of level 0");
    EXPECT_EQ(std::tie(store.profile().level, store.profile().rmb, store.profile().coin),
              std::tie(before.level, before.rmb, before.coin));

    // The next reply that reads is taken.
    store.getUserInfo();
    untilIdle();
    EXPECT_EQ(store.profile().level, before.level);
}

TEST_F(PlayerState, AProfileOfNoPlayerOrWithoutItsDiamondsIsLeftOutWhereItEnters) {
    // A member left out, or a count made negative, in the uid: the player's stores and the push socket's login would
    // have been those of nobody, and a side channel's profile would have made him nobody. Without its diamonds, the
    // loading's profile showed none.
    const UserVO before = store.profile();
    const std::string own = fmt::format(R"("uid":{})", before.uid);
    for (const std::string& uid : {std::string(R"("uiZ":1,"rmb":1)"), std::string(R"("uid":0,"rmb":1)"),
                                   std::string(R"("uid":-10001,"rmb":1)"), own}) {
        const std::string damaged = fmt::format(R"({{{},"level":{},"exp":1,"coin":2,"energy":3}})", uid, before.level);
        server().replace("User.getUser", fmt::format(R"({{"code":11,"data":{}}})", damaged));
        int failures = 0;
        store.getUserInfo([&](auto) { ADD_FAILURE() << "A profile with " << uid << " was taken"; },
                          [&](const Response&) { ++failures; });
        untilIdle();
        EXPECT_EQ(failures, 1) << uid;

        server().replace("User.changeName", fmt::format(R"({{"code":11,"data":{{}},"sys":{{"user":{}}}}})", damaged));
        store.ChangeName("Ann");
        untilIdle();
        EXPECT_EQ(std::tie(store.profile().uid, store.profile().rmb), std::tie(before.uid, before.rmb)) << uid;
    }
    expectLogged("of no player");
    expectLogged("without its rmb");
}

TEST_F(PlayerState, AListThatTheReplyDoesNotHoldLeavesTheOneBeforeIt) {
    // A changed byte in the reply's "data" left it without the list, which then read as empty: the main character went
    // missing and every screen that shows him failed, or the bag showed nothing, until the next login.
    const auto rolesBefore = store.userRoles;
    const auto stacksBefore = store.userItems.size(), piecesBefore = store.userEquips.size(),
               skillsBefore = store.userSkills.size();
    ASSERT_GT(stacksBefore, 0u);
    const struct {
        const char* action;
        std::string reply;
    } damaged[] = {
        {"UserRole.getUserRoles", R"({"code":11,"dZta":[]})"},
        {"UserRole.getUserRoles", R"({"code":11,"data":[]})"},
        {"UserRole.getUserRoles", R"({"code":11,"data":{"id":1}})"},
        {"UserItem.getUserItems", R"({"code":11,"dat%":[]})"},
        {"UserEquip.getUserEquips", R"({"code":11,"daya":[]})"},
        {"UserSkill.getUserSkills", R"({"code":11,"d4ta":[]})"},
    };
    for (const auto& [action, reply] : damaged)
        server().replace(action, reply);
    int failures = 0;
    const auto failed = [&](const Response&) { ++failures; };
    const auto taken = [](auto) { ADD_FAILURE() << "A reply without its list was taken"; };
    for (int attempt = 0; attempt < 3; ++attempt) {
        store.getUserRoles(taken, failed);
        untilIdle();
    }
    store.getUserItems(taken, failed);
    store.getUserEquips(taken, failed);
    store.getUserSkills(taken, failed);
    untilIdle();
    EXPECT_EQ(failures, 6);
    expectLogged("The reply holds no list");
    expectLogged("The reply holds no main character");
    EXPECT_EQ(store.userRoles, rolesBefore);
    EXPECT_EQ(store.userItems.size(), stacksBefore);
    EXPECT_EQ(store.userEquips.size(), piecesBefore);
    EXPECT_EQ(store.userSkills.size(), skillsBefore);
    EXPECT_NO_THROW(store.mainRole());

    // During the play, a bag emptied where the player holds some took them all away until the next reload: the store
    // keeps no stack that is used up, so the server lists some. A reload takes it, as the store may have missed what
    // used them up.
    server().replace("UserItem.getUserItems", R"({"code":11,"data":[]})");
    store.getUserItems();
    untilIdle();
    EXPECT_EQ(store.userItems.size(), stacksBefore);
    expectLogged("none of the player's stacks");
}

TEST_F(PlayerState, APieceOfNoKnownKindIsLeftOutWhereItEnters) {
    // A changed byte in a member's name gives the piece the kind 0, which the hero screens would fail on each time. The
    // list is then short of a piece, and the store keeps those it held.
    const UserEquipVO worn = *store.userEquips.at(0);
    const std::size_t held = store.userEquips.size();
    server().replace("UserEquip.getUserEquips",
                     fmt::format(R"({{"code":11,"data":[{{"id":{0},"uid":{1},"equipType":{2},"level":3}},
                                 {{"id":{3},"uid":{1},"eq{{ipType":{2}}},{{"id":{4},"uid":{1},"equipType":999999,"level":1}}]}})",
                                 worn.id, worn.uid, worn.equipType, worn.id + 1, worn.id + 2));
    LogCapture warnings{log::Level::Warning};
    store.getUserEquips();
    untilIdle();
    ASSERT_EQ(store.userEquips.size(), held);
    EXPECT_EQ(store.userEquips[0]->level, worn.level);
    // The one whose kind's name is spoilt lacks what every piece holds.
    EXPECT_EQ(warnings.countSaying("no known kind"), 1);
    EXPECT_EQ(warnings.countSaying("It has no \"equipType\""), 1);
    expectLogged("do not read");
    for (const auto& role : store.userRoles)
        EXPECT_NO_THROW(std::make_shared<FightRoleModel>()->initRole(role, store.userEquips, false));
}

TEST_F(PlayerState, APieceWhoseAttributesDoNotReadIsLeftOutWhereItEnters) {
    // A changed byte in the text of attributes of a piece that the main character wore, or in an attribute's number,
    // made every fight of his fail to begin, and the line-up's veil then stayed. The list is then short of pieces, and
    // the store keeps those it held.
    const UserEquipVO worn = *store.userEquips.at(0);
    const std::size_t held = store.userEquips.size();
    server().replace("UserEquip.getUserEquips",
                     fmt::format(R"({{"code":11,"data":[{{"id":{3},"uid":{1},"equipType":{2},"level":3}},
                                 {{"id":{0},"uid":{1},"equipType":{2},"level":1,"baseAtt":"[{{\"id\":15,\"v\":15.0}},$,{{\"id\":8}}]"}},
                                 {{"id":{4},"uid":{1},"equipType":{2},"level":1,"randomAtt":"[{{\"i"}},
                                 {{"id":{5},"uid":{1},"equipType":{2},"level":1,"baseAtt":"[{{\"id\":145,\"v\":1}}]"}}]}})",
                                 worn.id, worn.uid, worn.equipType, worn.id + 1, worn.id + 2, worn.id + 3));
    LogCapture warnings{log::Level::Warning};
    store.getUserEquips();
    untilIdle();
    ASSERT_EQ(store.userEquips.size(), held);
    EXPECT_EQ(store.userEquips[0]->id, worn.id);
    EXPECT_EQ(warnings.countSaying("attributes do not read"), 3);
    expectLogged("entries do not read");
    for (const auto& role : store.userRoles)
        EXPECT_NO_THROW(std::make_shared<FightRoleModel>()->initRole(role, store.userEquips, false));
}

TEST_F(PlayerState, ASkillOfNoKnownKindIsLeftOutWhereItEnters) {
    // A changed digit gives the skill the kind 0, on which every fight of the main character failed to begin. The list
    // is then short of a skill, and the store keeps those it held.
    const UserSkillVO known = *store.userSkills.at(0);
    const std::size_t held = store.userSkills.size();
    server().replace("UserSkill.getUserSkills",
                     fmt::format(R"({{"code":11,"data":[{{"id":{0},"uid":{1},"skillType":{2},"level":2}},
                                 {{"id":{3},"uid":{1},"skillType":0,"level":1}}]}})",
                                 known.id, known.uid, known.skillType, known.id + 1));
    LogCapture warnings{log::Level::Warning};
    store.getUserSkills();
    untilIdle();
    ASSERT_EQ(store.userSkills.size(), held);
    EXPECT_EQ(store.userSkills[0]->level, known.level);
    expectLogged("do not read");
    EXPECT_TRUE(std::ranges::any_of(warnings.messages(), [](const std::string& message) {
        return message.find("A skill of no known kind") != message.npos;
    }));
    store.mainRole().setSkills(store.userSkills);
    for (const auto& role : store.userRoles)
        EXPECT_NO_THROW(std::make_shared<FightRoleModel>()->initRole(role, store.userEquips, false));
}

TEST_F(PlayerState, RunesThatDoNotReadAreWornAsNone) {
    // A changed byte in the text of the worn runes made every fight of the main character fail to begin, the first
    // fight after the opening story too, which left a new player before the story for good.
    UserRoleVO& role = store.mainRole();
    role.runes = R"(\A0","0"])";
    LogCapture warnings{log::Level::Warning};
    const auto held = std::ranges::find(store.userRoles, &role, &std::shared_ptr<UserRoleVO>::get);
    ASSERT_NE(held, store.userRoles.end());
    EXPECT_NO_THROW(std::make_shared<FightRoleModel>()->initRole(*held, store.userEquips, false));
    EXPECT_THAT(role.GetRunes(), testing::Each(testing::IsNull()));
    EXPECT_EQ(warnings.countSaying("do not read"), 1);
}

TEST_F(PlayerState, TheMainCharacterGrowsAndItsPowerIsSaved) {
    const UserRoleVO& role = store.mainRole();
    const int power = store.GetTop5Power();
    store.AddStar();
    untilIdle();
    EXPECT_EQ(role.star, 3.5);
    EXPECT_EQ(store.GetItemsCount(kSoulShard), 40 - 7);
    EXPECT_THAT(powerText, HasSubstr("+" + std::to_string(store.GetTop5Power() - power)));
    EXPECT_EQ(server().received("User.saveFightScore").at(0).at("score"), std::to_string(store.GetTop5Power()));

    const auto canBreakThrough = [] {
        RedPointModel::instance().Update(RedPointFunction::role_breakthrough);
        return RedPointModel::instance().GetState(RedPointFunction::role_breakthrough);
    };
    EXPECT_TRUE(canBreakThrough());
    store.profile().coin = 19'999;
    EXPECT_FALSE(canBreakThrough());

    store.BreakThrough();
    // A break-through starts again at level 1, from which 6,000 experience lead to 17.
    store.LevelUp(17, 0, stackOf(23), 4);
    for (int slot = 1; slot <= 5; ++slot)
        store.ComposeRune(slot);
    store.DoEvolve();
    store.ChangeRoleAtkType(3);
    untilIdle();
    EXPECT_EQ(std::tie(role.breakThrough, role.level, role.evolveLv, role.fuwen, role.atkType),
              std::tuple(3, 17, 6, "", 3));
    EXPECT_FALSE(canBreakThrough());
    EXPECT_TRUE(role.GetRuneByPos(0));
}

TEST_F(PlayerState, ASkillBookRaisesOneSkill) {
    std::vector<int> levels;
    store.LevelupOneSkill(kSkillBook, [&](auto skill) { levels.push_back(skill->level); });
    roster.LevelupOneSkill(kPip, 1, [&](auto skill) { levels.push_back(skill.value().level); });
    untilIdle();
    EXPECT_THAT(levels, ElementsAre(4, 2));
    EXPECT_EQ(store.mainRole().useSkills().at(0)->level, 4);
    EXPECT_EQ(roster.hero(kPip)->GetSkills().at(0).level, 2);
    EXPECT_EQ(store.GetItemsCount(kSkillBook), 38);
}

TEST_F(PlayerState, AHeroIsRecruitedAndGrown) {
    roster.ComposeOneHero(kSylvi);
    untilIdle();
    EXPECT_EQ(lineUpChanges, 0);
    // 120 experience: levels 2, 3 and 4 begin at 20, 55 and 111.
    roster.LevelUp(kSylvi, 4, 120, stackOf(kTea), 2);
    roster.AddStar(kSylvi);
    untilIdle();
    EXPECT_EQ(std::tuple(roster.hero(kSylvi)->lv, roster.hero(kSylvi)->star), std::tuple(4, 1.1));
    EXPECT_EQ(store.GetItemsCount(kSylvi), 25 - 10 - 3);
    EXPECT_EQ(lineUpChanges, 2);

    const int piece = store.userEquips.front()->id;
    roster.ChangeHeroEquips(kPip, std::to_string(piece));
    roster.ChangeHeroEquips(kSylvi, std::to_string(piece));
    untilIdle();
    EXPECT_THAT(roster.hero(kPip)->getEquips(), testing::IsEmpty());
    EXPECT_THAT(roster.hero(kSylvi)->getEquips(), ElementsAre(piece));

    const auto held = roster.hero(kPip);
    server().replace("UserHero.backOneHero",
                     R"({"code": 111, "data": {"hero": {"heroType": 1008, "lv": 1, "star": 1}}})", 2);
    roster.BackOneHero(kPip, 0, 1);
    untilIdle();
    EXPECT_EQ(roster.hero(kPip), held);
    roster.BackOneHero(kPip, 0, 0);
    untilIdle();
    EXPECT_EQ(roster.hero(kPip)->lv, 1);
}

TEST_F(PlayerState, AHeroOfNoKnownKindIsLeftOutWhereItEnters) {
    // A count made negative gave a hero the kind -1008: the roster took it, and the first screen that read its row
    // through a null ended the game.
    const auto held = roster.hero(kPip);
    const std::size_t heroes = roster.userHeros.size();
    server().replace("UserHero.addStar", R"({"code": 11, "data": {"heroType": -1008, "lv": 4, "star": 1.1}})");
    roster.AddStar(kPip);
    untilIdle();
    expectLogged("The reply's hero is of no known kind");
    EXPECT_EQ(roster.userHeros.size(), heroes);
    EXPECT_EQ(roster.hero(kPip), held);

    // Another player's heroes: the others are still shown.
    RankVO rival;
    rival.heros = JsonMapper::ToObject(R"([{"heroType": 1008, "lv": 3, "star": 1}, {"heroType": -1008, "lv": 3,
                                            "star": 1}])");
    LogCapture warnings{log::Level::Warning};
    ASSERT_EQ(rival.GetUserHeros().size(), 1u);
    EXPECT_EQ(rival.GetUserHeros()[0]->heroType, kPip);
    EXPECT_EQ(warnings.countSaying("A hero of no known kind"), 1);
}

TEST_F(PlayerState, AHeroWhoseSkillsDoNotReadIsLeftOutWhereItEnters) {
    // A changed byte in a skill's id ("2000w2") was taken with the hero, and every row that showed the hero failed.
    const auto held = roster.hero(kPip);
    for (const char* skills : {R"({"2000w2": 1})", R"({"999999": 1})"}) {
        server().replace(
            "UserHero.addStar",
            fmt::format(R"({{"code": 11, "data": {{"heroType": {}, "lv": 4, "star": 1.1, "skills": {}}}}})", kPip,
                        skills));
        roster.AddStar(kPip);
        untilIdle();
        expectLogged("The reply's hero has skills that do not read");
        EXPECT_EQ(roster.hero(kPip), held) << skills;
    }
    LogCapture warnings{log::Level::Warning};
    JsonData spoilt = JsonMapper::ToObject(held->getHeroJsonStr());
    EXPECT_EQ(heroOfKnownKind(spoilt)->heroType, kPip);
    spoilt.set("skills", JsonMapper::ToObject(R"({"1x": 1})"));
    EXPECT_EQ(heroOfKnownKind(spoilt), nullptr);
    EXPECT_EQ(warnings.countSaying("A hero whose skills do not read was left out"), 1);
}

TEST_F(PlayerState, ARuneMovesFromTheMainCharacterToAHero) {
    const auto rune = store.mainRole().GetRuneByPos(2);
    runes.UnloadRunes(0, 2, rune->i);
    untilIdle();
    EXPECT_FALSE(store.mainRole().GetRuneByPos(2) || IsSomeBodyEquiped(rune.get()));
    EXPECT_THAT(GetUnEquipSuitRunes(rune->t, 2), Contains(rune));
    EXPECT_THAT(GetUnEquipSuitRunes(rune->t, 1), testing::Not(Contains(rune)));

    runes.EquipRunesToHero(kPip, 2, rune->i);
    untilIdle();
    const UserHeroVO* pip = roster.hero(kPip).get();
    EXPECT_EQ(pip->GetRuneByPos(2), rune);
    EXPECT_TRUE(IsSomeBodyEquiped(rune.get()));
    EXPECT_THAT(GetUnEquipRunes(pip), Contains(rune));
    EXPECT_EQ(lineUpChanges, 2);

    runes.addAwarded(std::make_shared<RuneVO>(RuneVO{.t = rune->t, .p = 3, .s = rune->s}));
    EXPECT_FALSE(runes.GetRuneRed(pip, nullptr, 2));
    runes.addAwarded(std::make_shared<RuneVO>(RuneVO{.t = rune->t, .p = 3, .s = rune->s + 1}));
    EXPECT_TRUE(runes.GetRuneRed(pip, nullptr, 2));
    runes.SetRuneRed(rune.get());
    EXPECT_FALSE(runes.GetRuneRed(pip, nullptr, 2));
}

TEST_F(PlayerState, StrengtheningARuneNeedsNoDialogAndFailsSilently) {
    std::vector<bool> outcomes;
    const auto note = [&](bool success) { outcomes.push_back(success); };
    server().refuse("UserRunes.strengthRunes", 12010, "Bad luck.");
    runes.StrengthRunes(5, note);
    untilIdle();
    EXPECT_FALSE(sees("label_message"));

    Callback endOfAnimation;
    PlayerHooks::playRuneStrengthening = [&](bool, Callback finished) { return bool(endOfAnimation = finished); };
    nlohmann::json strengthened = savedRune();
    strengthened["i"] = 5;
    strengthened["l"] = 3;
    server().replace("UserRunes.strengthRunes",
                     nlohmann::json{{"code", 12011}, {"data", {{"runes", "[" + strengthened.dump() + "]"}}}}.dump());
    runes.StrengthRunes(5, note);
    untilIdle();
    EXPECT_EQ(runes.rune(5)->l, 3);
    EXPECT_THAT(outcomes, ElementsAre(false));
    endOfAnimation();
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(PlayerState, TheSideChannelReachesTheRunesAndTheRoster) {
    nlohmann::json sys =
        nlohmann::json::parse(R"({"evolveActivity": true, "evolveActivityData": {"1008": {"able": "0"}},
        "score": {"h_1008": 1}})");
    sys["runes"] = "[" + savedRune().dump() + "]";
    server().addSys("User.finishSpecialFT", sys.dump());
    store.finishSpecialFT();
    untilIdle();
    EXPECT_EQ(runes.myRune.size(), 1u);
    EXPECT_TRUE(roster.evolveActivity && roster.evolveActData.Contains("1008"));
    EXPECT_EQ(roster.hero(kPip)->score, 1);
    EXPECT_THAT(powerText, HasSubstr("[ff0000]-"));
}

TEST_F(PlayerState, AListThatReplacesTheStacksOrTheRunesIsTakenWholeOrNotAtAll) {
    // A null in a reply's list of stacks, runes or gems became a null record, on which the bag, the merge of the side
    // channel's stacks and every look-up of a rune or gem by id crashed the game. An entry without one of its members,
    // or with a count below 0 or past any count, showed the player -30 of an item or a rune of level 0 until the next
    // reload; passed over, the entry went missing instead.
    const UserItemVO stack = *store.userItems.at(0);
    const std::size_t stacks = store.userItems.size(), held = runes.myRune.size();
    ASSERT_GT(held, 1u);
    const std::string item = fmt::format(R"("id":{},"uid":{},"itemType":{})", stack.id, stack.uid, stack.itemType);
    const nlohmann::json rune = savedRune();
    const auto runeWith = [&rune](std::string_view member, std::optional<nlohmann::json> value) {
        nlohmann::json changed = rune;
        value ? void(changed[member] = *value) : void(changed.erase(member));
        return changed.dump();
    };
    const struct {
        std::string stacks, runes, fault;
    } damaged[] = {
        {fmt::format(R"([null,{{{},"num":2}}])", item), "[null," + rune.dump() + "]",
         "The reply holds no record: null"},
        {fmt::format("[{{{}}}]", item), "[" + runeWith("l", std::nullopt) + "]", "It has no"},
        {fmt::format(R"([{{{},"num":-30}}])", item), "[" + runeWith("l", -3) + "]", "is no count: -"},
        {fmt::format(R"([{{{},"num":9007199254740992}}])", item), "[" + runeWith("s", std::int64_t(1) << 53) + "]",
         "is no count: 9007199254740992"},
        {fmt::format(R"([{{"id":-{},"uid":{},"itemType":{},"num":2}}])", stack.id, stack.uid, stack.itemType),
         "[" + runeWith("i", -rune.at("i").get<int>()) + "]", "is no count: -"},
    };
    for (const auto& [stackList, runeList, fault] : damaged) {
        SCOPED_TRACE(fault);
        server().replace("UserItem.getUserItems", fmt::format(R"({{"code":11,"data":{}}})", stackList));
        store.getUserItems();
        server().addSys("User.finishSpecialFT", nlohmann::json{{"runes", runeList}}.dump());
        store.finishSpecialFT();
        untilIdle();
        expectLogged(fault);
        EXPECT_EQ(store.userItems.size(), stacks);
        EXPECT_EQ(store.GetItemsCountById(stack.id), stack.num);
        EXPECT_EQ(runes.myRune.size(), held);
    }

    // The side channel's stacks change those they name, each that reads, and leave the others.
    const nlohmann::json entry = nlohmann::json::parse("{" + item + "}");
    nlohmann::json negative = entry, unnamed = entry, honest = entry;
    negative["num"] = -30;
    unnamed.erase("id");
    unnamed["num"] = 7;
    honest["num"] = 5;
    server().addSys(
        "User.finishSpecialFT",
        nlohmann::json{{"userItems", {nullptr, negative, unnamed, honest}}, {"runes", "[" + rune.dump() + "]"}}.dump());
    store.finishSpecialFT();
    untilIdle();
    EXPECT_EQ(store.GetItemsCountById(stack.id), 5);
    EXPECT_EQ(store.userItems.size(), stacks);
    ASSERT_EQ(runes.myRune.size(), 1u);
    EXPECT_EQ(runes.rune(rune.at("i")), runes.myRune[0]);

    // So is a list that replaces the gems, where the server keeps a stack of none as well.
    GemStock& gems = GemStock::instance();
    gems.replace(JsonMapper::ToObject(R"([{"t":1,"l":2,"n":3},{"t":1,"l":3,"n":0}])"));
    for (const char* damagedGems : {R"([null,{"t":1,"l":2,"n":3}])", R"([{"t":1,"l":2}])", R"([{"l":2,"n":3}])",
                                    R"([{"t":1,"l":2,"n":-3}])", R"({"t":1,"l":2,"n":3})"}) {
        SCOPED_TRACE(damagedGems);
        EXPECT_THROW(gems.replace(JsonMapper::ToObject(damagedGems)), FormatError);
        EXPECT_EQ(gems.userGems.size(), 2u);
        EXPECT_EQ(gems.userGemsList.size(), 3u);
    }
}

TEST_F(PlayerState, APieceOrASkillWithoutWhatEachHoldsIsNotTakenWithItsDefaults) {
    // A piece without its level read as a new one, with a negative advance as one that no screen can show, and a skill
    // without its level as one of level 0; an equipment award without its id was added as a piece 0.
    const nlohmann::json piece = nlohmann::json::parse(server().saved("equips")).at(0);
    const nlohmann::json skill = nlohmann::json::parse(server().saved("skills")).at(0);
    const auto changed = [](nlohmann::json record, std::string_view member, std::optional<nlohmann::json> value) {
        value ? void(record[member] = *value) : void(record.erase(member));
        return record;
    };
    const EquipList pieces = store.userEquips;
    const SkillList skills = store.userSkills;
    const struct {
        const char* action;
        nlohmann::json entry;
        const char* fault;
    } damaged[] = {
        {"UserEquip.getUserEquips", changed(piece, "id", std::nullopt), "It has no \"id\""},
        {"UserEquip.getUserEquips", changed(piece, "level", std::nullopt), "It has no \"level\""},
        {"UserEquip.getUserEquips", changed(piece, "evolveLevel", -1), "\"evolveLevel\" is no count: -1"},
        {"UserEquip.getUserEquips", changed(piece, "exp", std::int64_t(1) << 53), "\"exp\" is no count"},
        {"UserEquip.getUserEquips", changed(piece, "id", -196), "\"id\" is no count: -196"},
        {"UserSkill.getUserSkills", changed(skill, "level", std::nullopt), "It has no \"level\""},
        {"UserSkill.getUserSkills", changed(skill, "level", -2), "\"level\" is no count: -2"},
    };
    for (const auto& [action, entry, fault] : damaged) {
        SCOPED_TRACE(entry.dump());
        server().replace(action, nlohmann::json{{"code", 11}, {"data", {entry}}}.dump());
        LogCapture warnings{log::Level::Warning};
        std::string_view(action) == "UserEquip.getUserEquips" ? store.getUserEquips() : store.getUserSkills();
        untilIdle();
        EXPECT_EQ(warnings.countSaying(fault), 1);
        expectLogged("1 of the list's 1 entries do not read");
        EXPECT_EQ(store.userEquips, pieces);
        EXPECT_EQ(store.userSkills, skills);
    }

    // Among awards such a piece is passed over, and the others are taken.
    nlohmann::json awarded = piece;
    awarded["id"] = 900001;
    const nlohmann::json awards{{"awards",
                                 {{{"type", 1}, {"data", changed(piece, "id", std::nullopt)}},
                                  {{"type", 1}, {"data", changed(awarded, "evolveLevel", -3)}},
                                  {{"type", 1}, {"data", awarded}}}}};
    store.doWithAward(JsonMapper::ToObject(awards.dump()), "");
    ASSERT_EQ(store.userEquips.size(), pieces.size() + 1);
    EXPECT_EQ(store.userEquips.back()->id, 900001);
    EXPECT_EQ(std::ranges::count(store.userEquips, 0, [](const auto& held) { return held->id; }), 0);
}

TEST_F(PlayerState, AHugeStackOfGemsIsCountedWhole) {
    // A changed digit made a stack of two hundred million gems, which the list of gems one by one could not hold: the
    // game ran out of memory.
    GemStock& gems = GemStock::instance();
    gems.replace(JsonMapper::ToObject(R"([{"t":1,"l":2,"n":200000000},{"t":1,"l":3,"n":4}])"));
    ASSERT_EQ(gems.userGems.size(), 2u);
    EXPECT_EQ(gems.userGems[0]->n, 200000000);
    EXPECT_EQ(gems.userGemsList.size(), 999u + 4u);
    // Two such stacks of one kind overflowed their sum.
    gems.replace(JsonMapper::ToObject(R"([{"t":1,"l":2,"n":2000000000},{"t":1,"l":2,"n":2000000000}])"));
    ASSERT_EQ(gems.userGems.size(), 1u);
    EXPECT_EQ(gems.userGems[0]->n, std::numeric_limits<int>::max());
}

TEST_F(PlayerState, APowerThatNamesNoHeroLeavesTheOthersCounted) {
    // A changed byte in a hero's key under "score" threw out of the side channel, so that no power of that reply was
    // kept or saved.
    LogCapture warnings{log::Level::Warning};
    server().addSys("User.finishSpecialFT", R"({"score": {"h1008": 5, "h_x": 6, "h_1008": 7}})");
    store.finishSpecialFT();
    untilIdle();
    EXPECT_EQ(roster.hero(kPip)->score, 7);
    EXPECT_EQ(warnings.countSaying("names no hero"), 2);
}

}  // namespace
}  // namespace velmora

/*
 * Puts the equipment rules to the test without opening a screen: what an advance lacks, which
 * pieces can pay for it, when a commission is ready, how the filters combine, and what two replies
 * do to the store. The tests install a small table, fill the UserModel singleton by hand and then
 * change the pieces through the pointers they kept. CheckAllEquips leaves its findings on the
 * pieces and on the role, so it has to run again after a change before they are read.
 */
#include <chrono>

#include "activities/WeiTuoTaskModel.h"
#include "equipment/EquipStrengthenModel.h"
#include "equipment/EquipsFilter.h"
#include "equipment/StrengthCheckUtil.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "support/InstallTable.h"
#include "support/ModelJourney.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Equipment = ModelJourney;

/// A kind whose one advance needs level 5, two of item 900, and a piece of its own kind at grade 2.
constexpr int kKind = 990;

// The store and the caller share one record, so a level or grade set through the returned pointer
// is what the next check sees. New pieces go to the end of the list, which the tests that read
// back() count on.
std::shared_ptr<UserEquipVO> addPiece(int id, int grade) {
    auto piece = std::make_shared<UserEquipVO>();
    piece->id = id;
    piece->equipType = kKind;
    piece->evolveLevel = grade;
    return UserModel::instance().userEquips.emplace_back(piece);
}

std::vector<int> idsOf(const EquipList& pieces) {
    std::vector<int> ids;
    for (const auto& piece : pieces)
        ids.push_back(piece->id);
    return ids;
}

void installKind() {
    installTable("config_equip", R"([{"id":990,"type":7,"lv":3,"evolveCS":"5_990"}])");
    installTable("config_strength",
                 R"({"990":{"id":990,"needMoney":100,"itemID1":"0_900","count1":2,"itemID2":"1_990_1_2","count2":1}})");
}

TEST_F(Equipment, AnAdvanceIsRefusedForTheFirstThingThatLacks) {
    installKind();
    UserModel& store = UserModel::instance();
    StrengthCheckUtil& checks = StrengthCheckUtil::instance();
    store.userEquips.clear();
    const auto piece = addPiece(9001, 0);
    store.mainRole().equipWeapon = piece->id;
    // Wearing the piece as the weapon ties the role's flag to it: the flag must be set exactly
    // when the piece lacks nothing, which an empty text says.
    const auto verdict = [&] {
        checks.CheckAllEquips();
        EXPECT_EQ(store.mainRole().state, piece->stateAdvance.empty());
        return piece->stateAdvance;
    };

    // A grade 2 piece is paid for with four of grade 0, and a grade 1 piece counts as two of them.
    // 9002 and 9003 make 1 + 2 = 3, too few, so no list comes back; 9004 brings the fourth. The
    // higher grade is listed first, and 9001 is left out as the piece to be advanced.
    addPiece(9002, 0);
    addPiece(9003, 1);
    EXPECT_FALSE(checks.EquipsWithRingAdvance(kKind, 1, 2, piece->id));
    addPiece(9004, 0);
    EXPECT_THAT(idsOf(*checks.EquipsWithRingAdvance(kKind, 1, 2, piece->id)), ElementsAre(9003, 9002, 9004));

    // The fee is 300, three times the row's needMoney of 100, so 299 is one coin short. With the
    // coins there the verdict moves on to the level, and names the level needed as a bare number.
    store.profile().coin = 299;
    EXPECT_EQ(verdict(), checks.ADVANCE_2());
    store.profile().coin = 300;
    EXPECT_EQ(verdict(), "5");
    piece->level = 5;
    EXPECT_EQ(verdict(), checks.ADVANCE_3());
    store.userItems.push_back(std::make_shared<UserItemVO>(UserItemVO{.itemType = 900, .num = 2}));
    EXPECT_EQ(verdict(), "");
    // Taking 7 from a stack of 2 stops at 0 instead of going down to -5.
    EXPECT_EQ(checks.UpdateItemCount(900, -7)->num, 0);
    EXPECT_EQ(verdict(), checks.ADVANCE_3());
    // The items are still used up here, so this also shows that a piece past its one advance is
    // told so before its materials are looked at.
    piece->evolveLevel = 1;
    EXPECT_EQ(verdict(), checks.ADVANCE_1());
}

TEST_F(Equipment, EveryPieceIsLookedAtInATimeThatGrowsWithTheirNumber) {
    // Each spare piece is one that the others' advance may take: looked for anew for each piece, the look at a hundred
    // thousand of them (a damaged reply's list) took hours.
    installKind();
    UserModel& store = UserModel::instance();
    store.userEquips.clear();
    store.profile().coin = 1'000'000;
    store.userItems.push_back(std::make_shared<UserItemVO>(UserItemVO{.itemType = 900, .num = 2}));
    constexpr int kPieces = 100'000;
    // Level, coins and items are all sufficient, so no piece drops out early and each check gets
    // as far as the search for spare pieces.
    for (int id = 1; id <= kPieces; ++id)
        addPiece(id, 0)->level = 5;
    store.mainRole().equipWeapon = 1;

    const auto start = std::chrono::steady_clock::now();
    StrengthCheckUtil::instance().CheckAllEquips();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(store.mainRole().state);
    EXPECT_EQ(store.userEquips.back()->stateAdvance, "");
    // The piece looked at is never its own material.
    EXPECT_THAT(idsOf(*StrengthCheckUtil::EquipsWithRingAdvance(kKind, 1, 2, 1)), ElementsAre(2, 3, 4, 5));
}

TEST_F(Equipment, ACommissionIsReadyUnlessItIsUnderWay) {
    const config_weituo_task commission{.id = 4, .need_time = 60};
    EXPECT_TRUE(StrengthCheckUtil::IsWeituoOk(commission));
    for (const int elapsed : {59, 60}) {
        // The tasks are keyed by the commission's id, and st is the second it began. With 60
        // seconds needed, 59 elapsed is still under way and 60 is ready.
        const std::string tasks = fmt::format(R"({{"4":{{"st":{}}}}})", TimeFormatUtil::serverTime() - elapsed);
        WeiTuoTaskModel::instance().wttVO = std::make_shared<WeiTuoTaskVO>(WeiTuoTaskVO{tasks});
        EXPECT_EQ(StrengthCheckUtil::IsWeituoOk(commission), elapsed == 60);
    }
}

TEST_F(Equipment, FiltersNest) {
    installKind();
    const EquipList pieces{addPiece(9001, 0), addPiece(9002, 0), addPiece(9003, 0)};
    UserModel::instance().mainRole().equipWeapon = 9001;
    const auto hero = JsonMapper::ToObject<UserHeroVO>(R"({"heroType":1001,"equips":[9002]})");
    RoleMercenaryModel::instance().userHeros.set(1001, hero);

    // The player wears 9001 and the hero 9002, so just 9003 is free.
    EXPECT_THAT(idsOf(EquipsFilter::FilterEquips(EquipsFilter::FilterUnequipedEquips(pieces))), ElementsAre(9003));
    EXPECT_EQ(EquipsFilter::FilterHerosEquips(pieces, hero.get()), pieces);
    // The colours are a bit mask. The three pieces are of one kind and share bit 2, so 0b100 keeps
    // them all, and 0b1011, which has the bits around it, keeps none.
    EXPECT_EQ(EquipsFilter::FilterEquipsByColor(pieces, 0b100), pieces);
    EXPECT_TRUE(EquipsFilter::FilterEquipsByColor(pieces, 0b1011).empty());
}

TEST_F(Equipment, LevellingUsesUpThePiecesThatWereSentAndSocketingMovesAGem) {
    installKind();
    const auto piece = addPiece(9001, 0);
    addPiece(9002, 0);
    addPiece(9003, 0);
    answer("UserEquip.levelUpOneEquip", R"({"level":4,"exp":70})", 211);
    answer("UserEquip.insertOneGem",
           R"({"gems":{"data":"[{\"t\":1,\"l\":2,\"n\":2}]"},"equip":{"gems":"{\"p1\":{\"t\":1,\"l\":3}}"}})");
    EquipStrengthenModel::Instance().LevelUpOneEquip(9001, "9003", counted);
    EquipStrengthenModel::Instance().insertOneGem(9001, 1, 3, 1, counted);
    untilIdle();

    EXPECT_EQ(calls, 2);
    EXPECT_EQ(piece->level, 4);
    // 9003 was added last, so 9002 at the end shows that the fed piece has left the list.
    EXPECT_EQ(UserModel::instance().userEquips.back()->id, 9002);
    EXPECT_EQ(piece->gems_Json()["p1"]["l"].toInt(), 3);
    // One entry with n of 2 becomes two gems in the list.
    EXPECT_EQ(GemStock::instance().userGemsList.size(), 2u);
}

}  // namespace
}  // namespace velmora

/*
 * Plays the forge and its bar games from the town, checking the store, the requests the server
 * received and the labels together. Forging and tempering are tied by ForgeModel, which holds the
 * chosen recipe and the token that the tempering request must carry. The alchemy game keeps its
 * turns left and its results in static members, so they outlast the closed screen, and a test that
 * closes and reopens it picks up where it stopped.
 */
#include <algorithm>

#include "crafting/BarGame.h"
#include "crafting/ForgeGamesView.h"
#include "crafting/ForgeModel.h"
#include "crafting/ForgeView.h"
#include "platform/engine/SceneObject.h"
#include "player/UserModel.h"
#include "player/records/UserRoleVO.h"
#include "shop/GoldenTouchModel.h"
#include "support/Journey.h"

namespace velmora {
namespace {

constexpr int kKnightsSword = 10002, kWeaponPlans = 2107;

class Forge : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
    }

    void openForge() {
        tap("btn_compose");
        until("Compose");
        tap("btn_forge");
        until("Forge/page_0");
        untilIdle();
    }

    // Looked up at each call, because a test may close the screen and open it again.
    ForgeGamesView& games() { return *find("ForgeGames").getInChildren<ForgeGamesView>(); }

    /// Presses the forge button until the marker halts, and waits for the next turn or the end.
    void playTurn() {
        tap("btn_forge");
        step(3);
        tap("btn_forge");
        // isStoping drops once the marker has halted. After the fifth turn that halt also sends
        // the sale, which untilIdle waits for.
        until([&] { return !games().bar().isStoping; });
        untilIdle();
    }

    int held(int item) const { return UserModel::instance().GetItemsCount(item); }
    UserModel& store = UserModel::instance();
};

TEST_F(Forge, EachSlotsRecipeDressesTheLeaderAndForgingPutsThePieceInTheBag) {
    openForge();
    ForgeView& forge = *find("Forge").getInChildren<ForgeView>();
    // groupIndex turns a page into a slot: 7 is the weapon, 4 the hair, 5 the top, and the rest go
    // to equipLow.
    for (int page = 0; page < int(ForgeView::groupIndex.size()); ++page) {
        tap("page_" + std::to_string(page));
        const auto recipe = ForgeModel::instance().currSelected;
        ASSERT_TRUE(recipe) << "page " << page;
        const int slot = ForgeView::groupIndex[std::size_t(page)];
        const int dressed = slot == 7   ? forge.avator_vo->equipWeapon
                            : slot == 4 ? forge.avator_vo->equipHair
                            : slot == 5 ? forge.avator_vo->equipTop
                                        : forge.avator_vo->equipLow;
        EXPECT_EQ(dressed, recipe->id) << "the preview wears the chosen piece";
    }

    tap("page_0");
    ASSERT_EQ(ForgeModel::instance().currSelected->id, kKnightsSword);
    const std::size_t pieces = store.userEquips.size();
    const int plans = held(kWeaponPlans);
    EXPECT_EQ(text("label_need_material"), " 3/3");
    tap("btn_compound");
    untilIdle();
    EXPECT_EQ(server().received("UserForge.forgeOneEquip").back().at("forgeId"), std::to_string(kKnightsSword));
    EXPECT_EQ(store.userEquips.size(), pieces + 1);
    // The first forging takes 5 plans and the next asks for 10, so the label ends as what is left
    // over 10 while the stock falls by the old price.
    EXPECT_EQ(held(kWeaponPlans), plans - 5);
    EXPECT_EQ(text("label_need_material"), " 2/3") << "the day's count falls";
    EXPECT_EQ(text("label_compound"), std::to_string(plans - 5) + "/10") << "the next costs more";
    until("GetSomething/btn_ok");
    tap("GetSomething/btn_ok");

    // A refusal changes nothing.
    server().refuse("UserForge.forgeOneEquip", 112, "Not now.");
    // With the refusal in place neither the bag nor the day's count may move, which shows that the
    // store changes on the reply and not on the tap.
    tap("btn_compound");
    untilIdle();
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(store.userEquips.size(), pieces + 1);
    EXPECT_EQ(text("label_need_material"), " 2/3");

    // The forge sells nothing: no forge of the day is bought back, and the energy's plus does nothing.
    EXPECT_FALSE(canTap("btn_buy"));
    tap("btn_forge_energy");
    untilIdle();
    EXPECT_EQ(posted("UserForge.buyForgeEnergy"), 0u);
    EXPECT_EQ(posted("UserForge.buyForgeTime"), 0u);
}

TEST_F(Forge, TheFigureGoesThroughTheCharactersAndStopsAtBothEnds) {
    // Three characters, told apart by their skins.
    while (store.userRoles.size() < 3) {
        // A copy, so that the first character keeps its skin. From a single character the skins
        // run +0, +1 and +2, as the list grows by one each time round.
        auto another = std::make_shared<UserRoleVO>(*store.userRoles.front());
        another->skin = store.userRoles.front()->skin + int(store.userRoles.size());
        store.userRoles.push_back(another);
    }
    store.userRoles.resize(3);
    openForge();
    const ForgeView& forge = *find("Forge").getInChildren<ForgeView>();
    const auto skinOf = [&](int role) { return store.userRoles[std::size_t(role)]->skin; };
    EXPECT_EQ(forge.avator_vo->skin, skinOf(0));
    EXPECT_FALSE(canTap("btn_role_left")) << "the first character has none before it";
    tap("btn_role_right");
    EXPECT_EQ(forge.avator_vo->skin, skinOf(1));
    tap("btn_role_right");
    EXPECT_EQ(forge.avator_vo->skin, skinOf(2));
    EXPECT_FALSE(canTap("btn_role_right")) << "nor does the last turn round to the first";
    tap("btn_role_left");
    EXPECT_EQ(forge.avator_vo->skin, skinOf(1));
    EXPECT_EQ(forge.avator_vo->equipWeapon, ForgeModel::instance().currSelected->id) << "still wearing the recipe";
}

TEST_F(Forge, TemperingTakesTheTokenOfThePreForgeAndTheGradeOfOneTurn) {
    openForge();
    // Forging comes first: it brings the token that tempering must send back.
    tap("btn_compound");
    untilIdle();
    until("GetSomething/btn_ok");
    tap("GetSomething/btn_ok");
    tap("btn_suffix");
    until("ForgeGames/btn_forge");
    const std::string token = ForgeModel::instance().kord;
    ASSERT_FALSE(token.empty());
    // Its colours are told by the grade that each brings, not by coins.
    EXPECT_EQ(count("legend/key2/grade/Sprite"), 3);
    EXPECT_THAT(texts("legend"), testing::Each(testing::IsEmpty()));
    tap("btn_forge");
    // Stopped on its way right a little short of the best stretch, the marker slows down into it.
    until([&] { return games().bar().isright && games().bar().markerX() >= 196; });
    // The wait asks for the direction as well, since the marker passes 196 on its way left too and
    // would then slow down away from the stretch.
    tap("btn_forge");
    untilGone("ForgeGames");
    untilIdle();
    const auto rolled = server().received("UserForge.doForgeSuffix").back();
    EXPECT_EQ(rolled.at("kord"), token);
    EXPECT_TRUE(rolled.at("type") == "0" || rolled.at("type") == "1" || rolled.at("type") == "2");
    // Whatever the roll brought, the forge shows the material now held.
    const int plans = held(kWeaponPlans);
    EXPECT_NE(text("label_compound").find(std::to_string(plans) + "/"), std::string::npos) << text("label_compound");
    EXPECT_EQ(rolled.at("type"), "2") << "this stop lands on the game's best stretch";
}

TEST_F(Forge, AlchemysFiveTurnsAreSoldForCoinsAndMorePlaysAreBought) {
    auto& gold = GoldenTouchModel::instance();
    tap("btn_lianjin");
    until("ForgeGames/btn_start");
    ASSERT_TRUE(gold.goldVO) << "the record comes first";
    const int coins = store.profile().coin;
    tap("btn_start");
    EXPECT_EQ(games().pressState(), ForgeGamesView::kReady);
    EXPECT_FALSE(games().bar().segments().empty()) << "the bar is shown before the first turn";
    EXPECT_THAT(texts("legend"), testing::ElementsAre("×1", "×2", "×5")) << "the coin table's multipliers";
    EXPECT_FALSE(sees("legend/key0/grade"));
    EXPECT_FALSE(games().bar().isRunning());
    for (int turn = 0; turn < ForgeGamesView::kTurns; ++turn)
        playTurn();
    const auto sold = server().received("UserBuyCoin.buyCoin").back();
    until("GetSomething/btn_ok");
    // times adds up the turns' multipliers. Five turns at the lowest, ×1, make 5, hence the lower
    // bound.
    const int times = std::stoi(sold.at("times"));
    EXPECT_GE(times, ForgeGamesView::kTurns);
    EXPECT_GT(store.profile().coin, coins);
    EXPECT_EQ(ForgeGamesView::gameCount, ForgeGamesView::kTurns);
    EXPECT_TRUE(ForgeGamesView::pow.empty());
    tap("GetSomething/btn_ok");
    EXPECT_EQ(games().pressState(), ForgeGamesView::kStartPage);

    // With no plays left, the start button offers one more at the VIP price.
    gold.goldVO->buyCoinTime = 99;
    // The 99 plays just set exceed the day's allowance, so the button leads to a purchase, and the
    // reply brings buyTime to 1.
    tap("btn_start");
    tap("MessageBox1/btn_ok");
    untilIdle();
    EXPECT_EQ(posted("UserBuyCoin.buyTime"), 1u);
    EXPECT_EQ(gold.goldVO->buyTime, 1);
}

TEST_F(Forge, ClosingDuringATurnGivesItBackAndARefusedSaleIsSentAgain) {
    tap("btn_lianjin");
    until("ForgeGames/btn_start");
    tap("btn_start");
    playTurn();
    playTurn();
    EXPECT_EQ(ForgeGamesView::pow.size(), 2u);
    // The next turn runs already; closing gives it back.
    tap("btn_return");
    step(2);
    // Of five turns two are played and a third is running, which leaves 2. Closing puts the third
    // back, giving 3, and the two results stay.
    EXPECT_EQ(ForgeGamesView::gameCount, 3);
    tap("btn_lianjin");
    until("ForgeGames/btn_start");
    tap("btn_start");
    playTurn();
    playTurn();
    // Set before the fifth turn, because the sale goes out as soon as that turn ends.
    server().refuse("UserBuyCoin.buyCoin", 112, "Not now.");
    playTurn();
    tap("MessageBox1/btn_ok");
    EXPECT_EQ(ForgeGamesView::gameCount, 0);
    EXPECT_EQ(ForgeGamesView::pow.size(), 5u);
    // With no turns left and five results waiting, the forge button sends the sale again. Both
    // requests carry the same times, so the refusal neither loses nor adds a result.
    tap("btn_forge");
    untilIdle();
    EXPECT_EQ(posted("UserBuyCoin.buyCoin"), 2u);
    EXPECT_EQ(server().received("UserBuyCoin.buyCoin").at(0).at("times"),
              server().received("UserBuyCoin.buyCoin").at(1).at("times"));
    EXPECT_EQ(ForgeGamesView::gameCount, ForgeGamesView::kTurns);
}

TEST_F(Forge, ATurnWhoseTimeRanOutIsGivenBackWhenTheScreenClosesBeforeTheMarkerHalts) {
    tap("btn_lianjin");
    until("ForgeGames/btn_start");
    tap("btn_start");
    tap("btn_forge");
    EXPECT_EQ(ForgeGamesView::gameCount, ForgeGamesView::kTurns - 1);
    // No second tap is made. The countdown stops the marker, so the limit has to be longer than
    // the countdown, and the screen is then closed between stopping and halting.
    until([&] { return games().bar().isStoping; }, ForgeGamesView::kCountdown + 5);
    ASSERT_TRUE(games().bar().isRunning()) << "the marker is still slowing down";
    tap("btn_return");
    step(2);
    // The turn was taken at its start, 5 to 4; with no result noted for it, it comes back.
    EXPECT_EQ(ForgeGamesView::gameCount, ForgeGamesView::kTurns);
    EXPECT_TRUE(ForgeGamesView::pow.empty());
}

TEST_F(Forge, TheForgesAlchemyGoesBackToTheForge) {
    openForge();
    tap("btn_generate");
    until("ForgeGames/btn_start");
    tap("btn_return");
    untilGone("ForgeGames");
    // The way back depends on where the game was opened, so the town's own alchemy button must
    // stay out of reach.
    EXPECT_TRUE(canTap("Forge/page_0")) << "the forge, not the town";
    EXPECT_FALSE(canTap("btn_lianjin"));
}

TEST_F(Forge, TheCampaignMapsCoinsOpenTheSmallAlchemyPopUp) {
    tap("btn_fight");
    until("btn_addCoin");
    tap("btn_addCoin");
    until("GoldenTouch/btn_one");
    untilIdle();
    tap("btn_one");
    until("ForgeGames/btn_start");
    // The game takes the pop-up's place, so one tap on return leads to the map.
    EXPECT_FALSE(sees("GoldenTouch"));
    tap("btn_return");
    untilGone("ForgeGames");
    EXPECT_TRUE(canTap("btn_addCoin")) << "back on the map";
    EXPECT_FALSE(canTap("btn_lianjin")) << "not in the town";
}

}  // namespace
}  // namespace velmora

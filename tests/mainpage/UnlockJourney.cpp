/*
 * Puts the campaign at a known stage, gives the game a small unlock table, and checks both what
 * the player sees on the main page and what the unlock controller answers when asked directly. The
 * save is written on the server first, and a reload with a second login brings it into the game
 * before the page is built. The other two tests reach the same controller from a script, to open a
 * feature by name and to rebuild or remove the town.
 */
#include "campaign/DungeonModel.h"
#include "foundation/text/Lan.h"
#include "login/PreLoaderController.h"
#include "mainpage/MainPageController.h"
#include "mainpage/ModuleOpenController.h"
#include "platform/script/ScriptManager.h"
#include "support/InstallTable.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class UnlockJourney : public VeteranJourney {};

// The second chapter of the campaign runs from stage 1035 at its fifth place; its second hard stage is 2038.
TEST_F(UnlockJourney, StagesOfTheCampaignUnlockFeatures) {
    logIn();
    server().patchSave("campaign", R"({"dungeon": 1035, "dungeon_hard": 2038})");
    PreLoaderController::instance().reloadGame();
    logIn();
    // A row whose stage equals the current one is still locked, as with 1035 and 2038 here, while
    // 1034 lies behind the player and is open.
    installTable("config_module", R"([
        {"id": 1, "type": 2, "lvOrId": 1035, "name": "Battle", "openDesc": "Arena"},
        {"id": 2, "type": 3, "lvOrId": 2038, "name": "SkyTower", "openDesc": "Tower"},
        {"id": 3, "type": 2, "lvOrId": 31001, "name": "Expedition", "openDesc": "Only in a trial"},
        {"id": 4, "type": 5, "lvOrId": 1, "name": "Mine", "openDesc": "Never locked"},
        {"id": 5, "type": 2, "lvOrId": 1034, "name": "TeamGroup", "openDesc": "Passed"},
        {"id": 6, "type": 1, "lvOrId": 99, "name": "shop", "openDesc": "Names are told apart by case"}])");
    MainPageController::instance().showMainPage();
    untilIdle();

    EXPECT_TRUE(sees("btn_jjc/Sprite_lock"));
    EXPECT_TRUE(sees("btn_tower/Sprite_lock"));
    // An exact count, so that the passed stage, the type 5 row and the trial stage 31001 are shown
    // to add no lock of their own.
    EXPECT_EQ(count("Sprite_lock"), 2);
    tap("btn_jjc");
    expectFloated("Opens after stage 2-5");
    tap("btn_tower");
    expectFloated("Opens after hard stage 2-2");
    EXPECT_TRUE(sees("MainPage"));

    ModuleOpenController& unlocks = ModuleOpenController::instance();
    EXPECT_EQ(unlocks.ModelOpenCondition(ModuleName::Battle), "Needs stage 2-5");
    EXPECT_EQ(unlocks.ModelOpenCondition(ModuleName::SkyTower), "Needs hard stage 2-2");
    EXPECT_EQ(unlocks.ModelOpenCondition(ModuleName::Expedition), "");
    // The level 99 row is named "shop" and locks that name alone; "Shop" matches no row and so
    // counts as open.
    EXPECT_FALSE(unlocks.IsModelOpen(ModuleName::Shop, true));
    EXPECT_TRUE(unlocks.IsModelOpen("Shop", true));

    // The stage is changed in the model without a reload, so the answers below must be worked out
    // afresh at each question: 1036 is past 1035.
    DungeonModel::instance().userDungeonVO->dungeon = 1036;
    EXPECT_TRUE(unlocks.IsModelOpen(ModuleName::Battle, true));
    EXPECT_EQ(unlocks.ModelOpenCondition(ModuleName::Battle), "");
}

TEST_F(UnlockJourney, AScriptOpensAFeatureByName) {
    logIn();
    ScriptState& scripts = ScriptManager::instance().state();
    scripts.run(R"(ModuleOpenController.instance:ShowModuleView("nothing", {a = "1"}))");
    // Leaves a second for a wrongly opened screen to appear before the main page is looked for.
    wait(1);
    EXPECT_TRUE(sees("MainPage"));

    scripts.run(R"(ModuleOpenController.instance:ShowModuleView("shop", {a = "2"}))");
    until("yueka", 3);
    tap("btn_return");
    untilGone("yueka");

    scripts.run(R"(ModuleOpenController.instance:ShowModuleView("Activity", {a = "6", b = "37001"}))");
    until("\"The Charm Meadow: Novice\"", 3);
    EXPECT_FALSE(sees("MainPage"));
}

TEST_F(UnlockJourney, AScriptRebuildsOrPutsAwayTheTown) {
    logIn();
    ScriptState& scripts = ScriptManager::instance().state();
    const Ref<MainPageVL> first = MainPageController::instance().mp;
    scripts.run("ModuleOpenController.instance:CtrlMainScene(true)");
    step();
    EXPECT_TRUE(sees("MainPage"));
    // The reference turns empty once its page is destroyed, which shows that a new page was built
    // and the old one not merely kept.
    EXPECT_FALSE(first);
    scripts.run("ModuleOpenController.instance:CtrlMainScene(false)");
    // Checked before the frame is stepped: the controller lets go of the page at once, and the
    // screen is looked at one frame later.
    EXPECT_FALSE(MainPageController::instance().mp);
    step();
    EXPECT_FALSE(sees("MainPage"));
}

}  // namespace
}  // namespace velmora

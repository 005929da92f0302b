/*
 * Tests scripts that live on scene objects: the reload scene that moves on by itself, and
 * AutoResize, which scales a page to the screen and also carries hooks that set a player's
 * progress directly.
 */
#include "campaign/DungeonModel.h"
#include "platform/engine/Scene.h"
#include "player/UserModel.h"
#include "screen/scenes/AutoResize.h"
#include "support/Journey.h"

namespace velmora {

namespace {

using SceneScripts = Journey;

TEST_F(SceneScripts, TheReloadSceneWaitsASecond) {
    Scene::instance().load("Scenes/Reload");
    wait(0.9);
    EXPECT_EQ(Scene::instance().name(), "Scenes/Reload");
    wait(0.3);
    EXPECT_NE(Scene::instance().name(), "Scenes/Reload");
}

TEST_F(SceneScripts, AutoResizeFitsOnceItIsOnTheScreen) {
    SceneObject& page = SceneObject::create("page");
    AutoResize& fitter = page.add<AutoResize>();
    fitter.manualHeight = 1280;
    // The page hangs under no screen yet, so this attempt leaves only a log line.
    step();
    expectLogged("autorezie");
    page.attachTo(SceneObject::findActive("anchor_main"));
    // Fitting twice must give 0.5 both times; a fit that built on the last scale would end at
    // 0.25.
    for (int trigger = 0; trigger < 2; ++trigger) {
        fitter.DoAuoto = true;
        step();
        EXPECT_EQ(page.localScale().x, 0.5f);
    }
}

using DeveloperHooks = VeteranJourney;

TEST_F(DeveloperHooks, AutoResizeJumpsToATutorialStepOrALevel) {
    logIn();
    AutoResize& fitter = SceneObject::create("page").add<AutoResize>();
    UserVO& player = UserModel::instance().profile();
    JsonData& fight = DungeonModel::instance().dungeonFightData;
    fitter.step = 35;
    // With no finished stage set, the hook changes the tutorial step alone; the second call also
    // records a won fight.
    fitter.test2();
    EXPECT_EQ(player.tutorialStep, 35);
    EXPECT_FALSE(fight.IsObject()) << "no stage was named";
    fitter.finishedID = 1030;
    fitter.test2();
    EXPECT_EQ(fight.ToJson(), R"({"dungeonId":1030,"win":1})");
    fitter.level = 12;
    fitter.test3();
    EXPECT_EQ(player.level, 12);
}

}  // namespace

}  // namespace velmora

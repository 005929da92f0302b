#include "platform/engine/Scene.h"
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
    step();
    expectLogged("autorezie");
    page.attachTo(SceneObject::findActive("anchor_main"));
    for (int trigger = 0; trigger < 2; ++trigger) {
        fitter.DoAuoto = true;
        step();
        EXPECT_EQ(page.localScale().x, 0.5f);
    }
}

}  // namespace

}  // namespace velmora

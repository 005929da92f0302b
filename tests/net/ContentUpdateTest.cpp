/*
 * Runs content updates against the local server and checks what they leave in the loader's folder,
 * and how pictures and scripts are then taken from it. The folder's own "bundleInfo" records what
 * has been applied, and an update fetches what the server's manifest lists differently. A download
 * that failed is left out of that record, which is why the next update tries it again. The last
 * tests run downloaded and built-in scripts through the shared script manager.
 */
#include "foundation/json/JsonMapper.h"
#include "net/UrlConfig.h"
#include "net/content/DynamicLoader.h"
#include "net/content/DynamicScript.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/engine/Folders.h"
#include "platform/engine/graphics/Image.h"
#include "screen/ResUtil.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using std::filesystem::exists;

class Content : public Journey {
protected:
    void update() {
        // Set by the loader's callback, so the helper returns once the update has reported its
        // end, within a limit of 60 seconds.
        bool isOver = false;
        DynamicLoader::instance().loadNewRes([&] { isOver = true; });
        until([&] { return isOver; }, 60);
    }

    static std::filesystem::path file(std::string_view name) { return DynamicLoader::folder() / name; }
    // Reads the client's record on disk, not the manifest that the server offers.
    static JsonData applied() { return JsonMapper::ToObject(files::read(file("bundleInfo"))); }
    static Value run(std::string_view source) { return DynamicScript::lua().state().run(source); }
    std::size_t fetches(std::string_view name) { return server().received(name).size(); }
};

TEST_F(Content, OnlyAChangedBundleIsFetchedAndItsPictureReplacesTheBuiltInOne) {
    update();
    update();
    const Vec2 builtIn = Image::load("Sprites/coin")->size();

    server().setContent("bundles/Sprites/coin.svg", R"(<svg width="7" height="9"><circle r="3"/></svg>)");
    update();
    // The counts span all three updates, so a single fetch of "Lanud" shows that the later two
    // left it alone.
    EXPECT_EQ(fetches("Lanud"), 1u);
    EXPECT_EQ(fetches("Spritesud"), 1u);
    EXPECT_EQ(Image::load("Sprites/coin")->size(), Vec2(7, 9));
    EXPECT_TRUE(Image::load("Sprites/diamond"));

    DynamicLoader::instance().clearAllRes();
    EXPECT_EQ(Image::load("Sprites/coin")->size(), builtIn);
}

TEST_F(Content, WhatFailedOrWasInterruptedIsFetchedNextTime) {
    // Five refusals are enough for this update to give up on "Lanud", while the script beside it
    // is still applied and recorded.
    server().refuse("Lanud", 0, "", 5);
    update();
    expectLogged("Lanud");
    EXPECT_FALSE(applied().Contains("Lanud"));
    EXPECT_TRUE(applied().Contains("scripts/edition.lua.txt"));

    // A cancelled update must not call back, so the callback fails the test. The wait below makes
    // sure that the cancel falls in the middle of loading.
    DynamicLoader::instance().loadNewRes([] { FAIL(); });
    until([] { return DynamicLoader::instance().isLoadingRes(); });
    DynamicLoader::instance().cancelUpdate();
    update();
    EXPECT_TRUE(DynamicLoader::instance().assetBundleExist("Lan"));
    // The script was recorded by the first update, so neither the cancelled run nor the last one
    // asks for it again.
    EXPECT_EQ(fetches("scripts/edition.lua.txt"), 1u);
}

TEST_F(Content, AHostileOrGarbledManifestTouchesNothingOutside) {
    files::write(folders::data() / "precious", "mine");
    // Both entries are missing from the new manifest and so are due for removal, but the first one
    // points out of the folder and its file must survive.
    files::write(file("bundleInfo"), R"({"../precious":"1_1","old/file":"1_1"})");
    files::write(file("old/file"), "withdrawn");
    // Listed neither in the old record nor in the new manifest, and still deleted.
    files::write(file("stray"), "unlisted");
    server().serve("bundleInfo", R"({"../escape":"1_1","/tmp/escape":"1_1","a/res/kept":"1_4"})");
    server().serve("a/res/kept", "kept");
    update();
    expectLogged("escape");
    expectLogged("delete file : stray");
    EXPECT_TRUE(exists(folders::data() / "precious"));
    EXPECT_FALSE(exists(folders::data() / "escape") || exists(file("old")) || exists(file("stray")));

    // The added space changes the manifest's text but not the entry, so "a/res/kept" must not be
    // fetched again.
    server().serve("bundleInfo", R"({"a/res/kept":"1_4" })");
    update();
    // A manifest that does not parse is dropped as a whole: the record and the files of the last
    // good update stay.
    server().serve("bundleInfo", "<html>Please sign in</html>");
    update();
    expectLogged("manifest is unreadable");
    EXPECT_THAT(applied().Keys(), testing::ElementsAre("a/res/kept"));
    EXPECT_EQ(files::read(file("a/res/kept")), "kept");
    EXPECT_EQ(fetches("a/res/kept"), 1u);
}

TEST_F(Content, ScriptsAreNotTakenFromAnUntrustedHost) {
    // This address reaches the local server too, but is not one of loopback.
    UrlConfig::CDN_ROOT = text::replaceAll(UrlConfig::CDN_ROOT, "127.0.0.1", "0.0.0.0");
    update();
    expectLogged("scripts/edition.lua.txt");
    // The host matters for scripts alone: the ordinary bundle still arrives from this address.
    EXPECT_TRUE(exists(file("Lanud")));
    EXPECT_FALSE(exists(file("scripts")));
}

TEST_F(Content, ADownloadedModuleRunsOncePerState) {
    // Each run of the module adds one to a global, so count() tells how often it has been
    // executed.
    server().setContent("scripts/a/counter.lua", "runs = (runs or 0) + 1 function count() return runs end");
    update();
    EXPECT_TRUE(files::read(file("scripts/a/counter.lua.txt")).starts_with("zj"));
    // Dots in a module's name stand for folders and the case of its extension does not matter; the
    // reader returns the decrypted text.
    EXPECT_EQ(DynamicScript::ReadLuaFile("a.counter.LUA"),
              DynamicScript::simpleDecrypt(files::read(file("scripts/a/counter.lua.txt"))));

    ScriptManager& lua = DynamicScript::lua();
    // A second load in the same state is skipped, so the count stays at 1. The restart clears the
    // functions and the memory of loaded modules, and the second pass begins again from 1.
    for (int state = 0; state < 2; ++state) {
        EXPECT_FALSE(lua.IsFuncExists("count"));
        lua.DoFile("a.counter");
        lua.DoFile("a.counter");
        EXPECT_EQ(run("return count()").toText(), "1");
        lua.restart();
    }
    EXPECT_THROW(lua.DoFile("absent"), ScriptError);
    // The name has been tried in this state already, so the second load is skipped like that of a
    // module that was found.
    EXPECT_NO_THROW(lua.DoFile("absent"));
}

TEST_F(Content, AScriptBuildsAScreen) {
    run(R"(local screen = DynamicScript.LoadAndAdd("Preloader/Preloader", SceneObject.findActive("anchor_main"))
           local line = screen:find("label_desc")
           line:getComponent("Label").text = DateTime.Parse("2024-02-28"):AddDays(1):ToString("MM-dd")
           line:addComponent("Button"):setOnClick(function() screen:destroy() end)
           assert(Time.scale == 1 and Display.instance.width == 1136))");
    // 2024 is a leap year, so the day after 02-28 is 02-29. The tap finds the line by this text
    // and runs the script's click handler, which destroys the screen.
    tap("\"02-29\"");
    untilGone("Preloader");
}

}  // namespace
}  // namespace velmora

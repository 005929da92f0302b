/*
 * Tests the loading veil, which counts shows against hides and covers the screen until they
 * balance. The tests read the veil that a show returns, let time pass for its delayed dimming, and
 * watch the display's frame rate, which some veils change while they are up. Clearing drops the
 * whole count at once, however many shows are open.
 */
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "platform/engine/graphics/Display.h"
#include "platform/widgets/Sprite.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/loading/LoadingController.h"
#include "screen/loading/LoadingVL.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class Loading : public Journey {
protected:
    LoadingController& loading = LoadingController::instance();
};

TEST_F(Loading, BlocksTapsUntilTheHidesCatchUp) {
    MessageBox::showMessage("Beneath");
    loading.showLoading();
    loading.showLoading();
    loading.hideLoading();
    EXPECT_FALSE(canTap("btn_ok"));
    loading.hideLoading();
    EXPECT_TRUE(canTap("btn_ok"));

    // A hide too many must not be remembered. If the count fell to -1, the two shows and one hide
    // that follow would bring it to 0, and the veil would be gone while one show is still open.
    loading.hideLoading();
    loading.showLoading();
    loading.showLoading();
    loading.hideLoading();
    EXPECT_TRUE(loading.isLoading());
    loading.clear();
    EXPECT_FALSE(loading.isLoading());
}

TEST_F(Loading, DimsOnlyAfterASecond) {
    const LoadingVL& veil = loading.showLoading({.text = "Joining"});
    wait(0.9);
    EXPECT_EQ(veil.widget("bg").alpha(), 0.01f);
    wait(0.2);
    EXPECT_EQ(veil.widget("bg").alpha(), 0.8f);
    EXPECT_THAT(text("label_ing"), testing::MatchesRegex("Joining\\.{0,4}"));

    loading.showLoading({.allBlack = true});
    // A second show starts the delay anew: the veil goes from 0.8 back to 0.01 and a second later
    // reaches full black instead of the usual dimness.
    EXPECT_EQ(veil.widget("bg").alpha(), 0.01f);
    wait(1.1);
    EXPECT_EQ(veil.widget("bg").alpha(), 1);
}

TEST_F(Loading, AHurriedVeilLiftsTheFrameCapWhileItCoversTheScreen) {
    // A reference, so that the checks below read the current rate and not the one from the start.
    const int& frameRate = Display::instance().targetFrameRate;
    loading.showLoading({.hurries = true});
    EXPECT_EQ(frameRate, Display::kDefaultFrameRate) << "the dim look shows what goes on beneath";
    loading.clear();

    loading.showLoading({.showTexture = true, .gameLoading = true, .hurries = true});
    // This show asks for no hurry, yet the cap stays lifted after one hide and returns only with
    // the last.
    loading.showLoading({.showTexture = true, .gameLoading = true});
    loading.hideLoading();
    EXPECT_LE(frameRate, 0);
    loading.hideLoading();
    EXPECT_EQ(frameRate, Display::kDefaultFrameRate);

    loading.showLoading({.showTexture = true, .gameLoading = true, .hurries = true});
    loading.clear();
    EXPECT_EQ(frameRate, Display::kDefaultFrameRate);
}

TEST_F(Loading, ShowsAHeroATipAndProgress) {
    std::string rows;
    // Gives 27 heroes, 1001 to 1009, 2001 to 2009 and 3001 to 3009, alike but for their ids, so
    // that the number of stars does not depend on which one the veil shows.
    for (const int first : {1000, 2000, 3000})
        for (int id = first + 1; id < first + 10; ++id)
            rows += fmt::format(R"({{"id":{},"name":"Hero","rank":3,"nengli":"3,5,x"}},)", id);
    // Takes off the last comma, which JSON does not allow before the closing bracket.
    rows.pop_back();
    ConfigManager::instance().install("config_hero", JsonMapper::ToObject("[" + rows + "]"));

    const LoadingVL& veil = loading.showLoading({.showTexture = true, .outTip = "Mind the boss"});
    loading.setPro(0.5f);
    EXPECT_EQ(text("Loading/Label"), "Mind the boss");
    EXPECT_EQ(veil.sprite("Sprite_progressBar").width(), 568);
    EXPECT_EQ(veil.object("jihuocao").localPosition().x, 566);
    EXPECT_EQ(count("Sprite_star"), 3 + 5 + 1 + 1);

    loading.showLoading({.showTexture = true, .gameLoading = true});
    wait(8.1);
    EXPECT_NE(text("Loading/Label"), "Mind the boss");
    EXPECT_FALSE(sees("Label_HeroName"));
}

}  // namespace
}  // namespace velmora

/*
 * Opens the comparing tips on the left and the right and checks which closes which, that a
 * button's action runs once, and that long text scrolls. The fixture takes over the hook that
 * reports the height of a tip's button, so a test can tell where the button stands, or by a 0 that
 * there is none.
 */
#include "common/CommonHooks.h"
#include "common/tooltips/EquipCompareTipsLeft.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/ScrollView.h"
#include "support/Journey.h"

namespace velmora {
namespace {

class EquipTipsJourney : public VeteranJourney {
protected:
    void SetUp() override {
        VeteranJourney::SetUp();
        logIn();
        // In place of the lessons, which the game wires to it.
        TooltipHooks::equipButtonHeight = [this](int height) { buttonHeight = height; };
    }

    // Starts at -1 to tell a hook that never ran from the 0 it is given when no button is left.
    int buttonHeight = -1;
    int replaced = 0, changed = 0;
};

TEST_F(EquipTipsJourney, TheReplaceActionRunsOnceAndTheLessonsKnowWhereItsButtonStands) {
    SceneObject& anchor = find("anchor_main");
    EquipCompareTipsLeft::ShowTips_Hero(
        anchor, "Sword", {}, [this] { ++replaced; }, 22, 0);
    wait(0.1);
    // Ruled out first, because 0 stands for no button and the comparison below should be with a
    // real place.
    EXPECT_NE(buttonHeight, 0);
    EXPECT_EQ(buttonHeight, int(find("btn_normal").worldPosition().y));
    tap("btn_normal");
    EXPECT_EQ(replaced, 1);
    EXPECT_FALSE(EquipCompareTipsLeft::isShown());
}

TEST_F(EquipTipsJourney, ALeftTipClosesTheRightOneAndTheRightOneKeepsTheLeftUntilItCloses) {
    SceneObject& anchor = find("anchor_main");
    EquipCompareTips::ShowTips(
        anchor, "Worn", [this] { ++changed; }, 22, 0);
    EquipCompareTipsLeft::ShowTips(anchor, "Other", {}, 22, 0);
    // Replacing the first left tip must not count as closing it, since closing a left tip takes
    // the right one with it, as the tap on the background shows.
    EquipCompareTipsLeft::ShowTips(anchor, "Another", {}, 22, 0);
    EXPECT_TRUE(EquipCompareTips::isShown()) << "a second left tip replaces the first and leaves the right one";
    wait(0.1);
    // The left tip's background.
    tap(Vec2{70, 0});
    EXPECT_FALSE(EquipCompareTipsLeft::isShown());
    EXPECT_FALSE(EquipCompareTips::isShown());
    EXPECT_EQ(buttonHeight, 0) << "no tip's button stands anywhere any more";

    EquipCompareTips::ShowTips(
        anchor, "Worn", [this] { ++changed; }, 22, 0);
    wait(0.1);
    tap("\"Change\"");
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(EquipCompareTips::isShown());
}

TEST_F(EquipTipsJourney, TextTallerThanTheTipScrollsInsideIt) {
    // Forty-one lines in all, enough to go past the greatest height, so the background has to stop
    // there.
    std::string tall = "First line";
    for (int line = 0; line < 40; ++line)
        tall += "\nAttack +" + std::to_string(line);
    EquipCompareTipsLeft::ShowTips(find("anchor_main"), tall, {}, 22, 0);
    wait(0.1);
    EXPECT_FLOAT_EQ(find("Background").require<Sprite>().size().y, EquipTip::kMaxHeight);
    EXPECT_TRUE(sees("Scroll View/label_tips"));
    EXPECT_FLOAT_EQ(find("Scroll View").require<ScrollView>().getDragAmount().y, 0) << "it opens at the top";
}

}  // namespace
}  // namespace velmora

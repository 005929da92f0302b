/*
 * Tests the small widgets on one shared screen: pagers, a masked sprite, a carousel, a long press,
 * a pinned panel, inline pictures and puzzle tiles. The tests work them by taps, drags and
 * waiting, then compare what the widget holds with what the screen shows. Several widgets act only
 * on a later frame, hence the steps between a change and its check.
 */
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "screen/widgets/ChangePage.h"
#include "screen/widgets/CustomAlphaSprite.h"
#include "screen/widgets/LongPress.h"
#include "screen/widgets/PageChangeList.h"
#include "screen/widgets/PanelTop.h"
#include "screen/widgets/SudokuRender.h"
#include "support/ScreenJourney.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class SmallWidgets : public ScreenJourney {
protected:
    SmallWidgets() : ScreenJourney("Lists/SmallWidgets") {}
};

TEST_F(SmallWidgets, ThePagerStopsAtItsEnds) {
    auto& pager = the<ChangePage>("pager");
    pager.setData(std::vector{10, 20, 30});
    step();
    // The left button leads to higher pages, so on the first page it is the right one that is
    // disabled.
    EXPECT_FALSE(pager.right->isInteractable());
    tap("btn_left");
    tap("btn_left");
    EXPECT_EQ(text("pager"), "3/3");
    EXPECT_EQ(pager.currData().as<int>(), 30);
    EXPECT_FALSE(pager.left->isInteractable());

    // An empty list still reads as one page, but holds no current item.
    pager.setData(std::vector<int>());
    EXPECT_EQ(text("pager"), "1/1");
    EXPECT_FALSE(pager.currData());
}

TEST_F(SmallWidgets, ACircularPagerWraps) {
    auto& pager = screen->find("pager")->clone(screen.get()).require<ChangePage>();
    pager.Init(true);
    pager.setData(std::vector{10, 20, 30});
    // The clone shares its name with the original, so the index picks the second of the two. From
    // page 0 right wraps to 2, and from there left wraps to 0.
    tap("pager[1]/btn_right");
    EXPECT_EQ(pager.currIndex(), 2);
    tap("pager[1]/btn_left");
    EXPECT_EQ(pager.currIndex(), 0);
}

TEST_F(SmallWidgets, AMaskedSpriteToleratesAnUnknownNameAndTakesItsSpritesSize) {
    auto& sprite = the<CustomAlphaSprite>("masked");
    EXPECT_FALSE(sprite.isValid());
    sprite.setSpriteName("coin");
    sprite.makePixelPerfect();
    EXPECT_EQ(sprite.size(), (Vec2{40, 40}));
}

TEST_F(SmallWidgets, TheCarouselTurnsByItselfAndOnASwipe) {
    std::vector<int> shown;
    auto& picture = the<Picture>("carousel");
    the<PageChangeList>("carousel")
        .install(
            picture, {"Backgrounds/login", "Backgrounds/town", "Backgrounds/world"},
            [&](int index) { shown.push_back(index); }, 5);
    wait(16);
    drag("carousel", {21, 0});
    // With a turn every 5 seconds, pages 0, 1, 2 and 0 have come by second 16. The swipe goes back
    // to 2 and starts the interval anew; otherwise another turn would fall due at second 20,
    // within this wait.
    wait(4.5);
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 0, 2));
    EXPECT_EQ(picture.pictureName(), "Backgrounds/world");
    EXPECT_EQ(picture.alpha(), 1);
}

TEST_F(SmallWidgets, ALongPressStepsOnceForATapAndEveryFrameWhileHeldStill) {
    int steps = 0, ends = 0;
    the<LongPress>("more").Init([&] { ++steps; }, [&] { ++ends; }, LongPress::Type::Quick, true);
    tap("more");
    EXPECT_EQ(steps, 1);

    press("more");
    wait(1);
    EXPECT_NEAR(steps, 26, 2);
    // Sliding off the button stops the steps although the press goes on.
    moveTo({0, 0});
    const int beforeWaiting = steps;
    wait(1);
    release();
    EXPECT_EQ(steps, beforeWaiting);
    // One end for the tap and one for the long press.
    EXPECT_EQ(ends, 2);
}

TEST_F(SmallWidgets, APinnedPanelReturnsToTheTop) {
    SceneObject& pinned = SceneObject::create("pinned", screen.get());
    Panel& panel = pinned.add<Panel>();
    pinned.add<PanelTop>();
    step();
    // A depth set from outside lasts only until the next frame.
    panel.setDepth(3);
    step();
    EXPECT_EQ(panel.depth(), Panel::kTopDepth);
}

TEST_F(SmallWidgets, InlinePicturesBecomeSpritesAndFollowTheText) {
    auto& label = the<Label>("price");
    // The number after a picture's name sets its width.
    label.setText("[pic=coin]5 [pic=diamond 30]7");
    step(2);
    EXPECT_EQ(label.object().childCount(), 2);
    EXPECT_NEAR(the<Widget>("price/diamond").worldRect().width(), 30, 0.01);
    label.setText("[pic=coin]");
    step(2);
    EXPECT_EQ(label.object().childCount(), 1);
}

TEST_F(SmallWidgets, PuzzleTilesArePlacedSwappedAndTakenBack) {
    using enum SudokuRender::State;
    // Cells 0 and 1 offer the tiles 4 and 7, cells 2 and 3 are free places on the board, and cell
    // 4 is a fixed 9.
    const std::pair<SudokuRender::State, int> setUp[] = {{Tile, 4}, {Tile, 7}, {Board, 0}, {Board, 0}, {Given, 9}};
    const std::vector<SudokuRender*> cells = screen->getAllInChildren<SudokuRender>();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index]->setValue(setUp[index].second);
        cells[index]->setState(setUp[index].first);
    }
    // Drags one cell onto another and returns what the two board cells hold afterwards.
    const auto move = [&](std::size_t from, std::size_t to) {
        drag(cells[from]->object().worldPosition().xy(), cells[to]->object().worldPosition().xy());
        return std::pair{cells[2]->value(), cells[3]->value()};
    };

    // In turn: a given number cannot be moved, a tile fills a free place, a tile is refused by a
    // taken place, two board cells swap, and a board tile dropped on a given cell leaves the
    // board.
    EXPECT_EQ(move(4, 2), std::pair(0, 0));
    EXPECT_EQ(move(0, 2), std::pair(4, 0));
    EXPECT_EQ(move(1, 2), std::pair(4, 0));
    EXPECT_EQ(move(1, 3), std::pair(4, 7));
    EXPECT_EQ(move(2, 3), std::pair(7, 4));
    EXPECT_EQ(move(2, 4), std::pair(0, 4));
    // The 7 has gone back to its tile, while the 4 is still on the board.
    EXPECT_TRUE(sees("cell1/Label"));
    EXPECT_FALSE(sees("cell0/Label"));
    untilGone("effect", 1);
}

}  // namespace
}  // namespace velmora

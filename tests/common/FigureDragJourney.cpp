/*
 * Drags a card diagonally across the screen and checks that it moves only sideways and that its
 * start and stop callbacks each run once.
 */
#include "common/figures/DragRole.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Panel.h"
#include "player/records/UserRoleVO.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using FigureDrag = Journey;

TEST_F(FigureDrag, ACardFollowsThePointerSidewaysOnly) {
    SceneObject& layer = SceneObject::create("layer", SceneObject::findActive("anchor_main"));
    layer.add<Panel>().setStartingRenderQueue(5000);
    SceneObject& card = SceneObject::create("card", &layer);
    card.setLocalPosition({0, 50, 0});
    int starts = 0, stops = 0;
    // The stop callback comes first. The start callback adds one only if the card already counts
    // as dragged when it is called.
    card.add<DragRole>().init(
        std::make_shared<UserRoleVO>(), [&](DragRole&) { ++stops; },
        [&](DragRole& drag) { starts += drag.isDragging(); });

    // The pointer goes 200 to the right and 200 in height; the card takes over the first and stays
    // at 50.
    drag(Vec2{10, 100}, {210, 300});
    EXPECT_NEAR(card.localPosition().x, 200, 1);
    EXPECT_EQ(card.localPosition().y, 50);
    EXPECT_EQ(std::pair(starts, stops), std::pair(1, 1));
    EXPECT_FALSE(card.require<DragRole>().isDragging());
}

}  // namespace
}  // namespace velmora

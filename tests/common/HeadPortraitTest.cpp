/*
 * Fills one portrait repeatedly from a one-row achievement table; the first match makes a frame
 * one depth above the portrait, and a repeat returns that frame.
 */
#include <gtest/gtest.h>

#include "common/HeadPortrait.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "support/InstallTable.h"

namespace velmora {
namespace {

TEST(HeadPortrait, GetsOneFrameHoweverOftenItIsFilled) {
    installTable("config_achievement", R"([{"id":1,"icon":"green"}])");
    Picture& portrait = SceneObject::create("head").add<Picture>();
    portrait.setDepth(4);
    SceneObject::create("plate", &portrait.object()).add<Sprite>();
    // None matches the installed row, and none may leave a child: the count below allows the plate
    // and one frame.
    for (const char* none : {"", "2", "x"})
        EXPECT_EQ(AddHeadAchievement(portrait, none), nullptr);

    const Picture* frame = AddHeadAchievement(portrait, "1");
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->image(), nullptr);
    EXPECT_EQ(frame->depth(), 5);
    EXPECT_EQ(AddHeadAchievement(portrait, "1"), frame);
    EXPECT_EQ(portrait.object().childCount(), 2);
    EXPECT_NE(GetHeadIcon("5", 2, 1), nullptr);
}

}  // namespace
}  // namespace velmora

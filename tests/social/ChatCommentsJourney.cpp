/*
 * Sends two lines through ChatModify and follows the label that carries the first until it has
 * moved left and been switched off, then expects the second line to take up that same label.
 */
#include "platform/widgets/Label.h"
#include "social/chat/ChatModify.h"
#include "support/Journey.h"

namespace velmora {
namespace {

TEST_F(Journey, CommentsFlyAcrossAndTheirLabelsAreUsedAgain) {
    SceneObject& screen = open("ChatComments/ChatComments");
    auto& comments = screen.require<ChatModify>();
    comments.init();
    // Labels that are switched off are counted too, so a total still at 1 after the second line
    // means that no new label was made.
    const auto labels = [&] {
        int count = 0;
        for (const SceneObject* child : screen.children())
            count += child->get<Label>() && child->name() != "label_msg" && child->name() != "Label";
        return count;
    };
    comments.RefreshTucao("First!");
    ASSERT_EQ(labels(), 1);
    const SceneObject* flying = nullptr;
    for (const SceneObject* child : screen.children())
        if (child->get<Label>() && child->isActiveSelf() && child->name() != "Label") flying = child;
    ASSERT_TRUE(flying);
    const float start = flying->localPosition().x;
    step(10);
    EXPECT_LT(flying->localPosition().x, start);
    until([&] { return !flying->isActiveSelf(); }, 120);

    comments.RefreshTucao("Second");
    EXPECT_EQ(labels(), 1);
    EXPECT_TRUE(flying->isActiveSelf());
}

}  // namespace
}  // namespace velmora

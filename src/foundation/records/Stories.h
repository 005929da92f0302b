#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/TypeInfo.h"

namespace velmora {

enum class StoryEvent { None, Scroll, Dialogue, Choice, Shake };

/// One step of a story scene.
struct CardStoryAction {
    StoryEvent eventType = StoryEvent::None;
    std::string image1, image2, image3, bg;
    int speaker = 0;
    std::string name;
    /// "{skill}" stands for a text that the caller gives.
    std::string content;
    /// The first answer of a choice. In a file's last action of any other kind, the id of the story that follows.
    std::string option1;
    int groupID1 = 0;
    std::string option2;
    int groupID2 = 0;

    static void describe(Members<CardStoryAction>& members);
};

struct CardStoryVO {
    std::vector<std::shared_ptr<CardStoryAction>> actions;

    static void describe(Members<CardStoryVO>& members);
};

/// One step of a story that figures act out.
struct storyAction {
    int objType = 0, strPos = 0, posX = 0, posY = 0, eventType = 0;
    std::string eventContent;
};

struct StoryVO {
    std::string roles;
    std::vector<storyAction> actions;
};

}  // namespace velmora

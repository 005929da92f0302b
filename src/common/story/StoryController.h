#pragma once

#include <string_view>

#include "platform/base/Callback.h"

namespace velmora {

class StroyView;

/// Opens and closes the story player.
class StoryController {
public:
    static StoryController& instance();

    /// `finishCb` runs when the scene ends, is skipped or cannot be loaded, and is to call `hideStory`. `change` takes
    /// the place of "{skill}" in the first file.
    void playStory(int storyId, Callback finishCb, std::string_view change = "");
    void hideStory();

private:
    /// False when the story is missing or malformed, or its screen cannot be built.
    bool startStory(int storyId, const Callback& finishCb, std::string_view change);

    Ref<StroyView> view;
};

}  // namespace velmora

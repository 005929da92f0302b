/*
 * Runs one story player at a time: `playStory` loads a story and opens a fresh player for it, or
 * calls `finishCb` itself when that fails, so that the caller goes on either way.
 */
#include "common/story/StoryController.h"

#include "common/story/StoryFiles.h"
#include "common/story/StroyView.h"
#include "platform/base/Text.h"
#include "screen/Screens.h"

namespace velmora {

StoryController& StoryController::instance() {
    static StoryController controller;
    return controller;
}

void StoryController::playStory(int storyId, Callback finishCb, std::string_view change) {
    if (startStory(storyId, finishCb, change)) return;
    log::debug("剧情错误：{}{}", storyLanguage(), storyId);
    finishCb();
}

bool StoryController::startStory(int storyId, const Callback& finishCb, std::string_view change) try {
    const auto story = loadStory(storyId);
    if (!story) return false;
    for (const auto& action : story->actions)
        action->content = text::replaceAll(action->content, "{skill}", change);
    // Comes after the load, so that a missing or malformed story leaves the present player open.
    hideStory();
    view = openScreen<StroyView>("Storys/Story");
    view->init();
    view->doStory(story, finishCb);
    return true;
} catch (const Error&) {
    return false;
}

void StoryController::hideStory() {
    closeScreen(view);
}

}  // namespace velmora

/*
 * Finds a story's file by language and number and parses it, letting through only a story with at
 * least one action and no null among them, as the player uses each unasked.
 */
#include "common/story/StoryFiles.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"

namespace velmora {

std::string storyLanguage() {
    const auto& profile = UserModel::instance().userInfo();
    // The game's own language serves until a profile that names one is there.
    return profile && !profile->language.empty() ? profile->language : Lan::instance().nowLan;
}

std::shared_ptr<CardStoryVO> loadStory(int storyId) {
    const auto file = ResUtil::getTextAsset(fmt::format("Storys/{}/{}", storyLanguage(), storyId));
    if (!file) return nullptr;
    auto story = JsonMapper::ToObject<CardStoryVO>(file->text);
    if (!story || story->actions.empty() || std::ranges::count(story->actions, nullptr) > 0)
        throw FormatError(fmt::format("Story {} has no actions to play", storyId));
    return story;
}

}  // namespace velmora

#pragma once

#include "foundation/records/Stories.h"

namespace velmora {

/// The language that stories are looked for in: the profile's.
std::string storyLanguage();

/// Null when there is no such story. Throws for a malformed one.
std::shared_ptr<CardStoryVO> loadStory(int storyId);

}  // namespace velmora

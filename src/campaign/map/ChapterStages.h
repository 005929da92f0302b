#pragma once

#include <string>
#include <vector>

#include "foundation/config/Row.h"

namespace velmora {

struct config_chapter;

/// A chapter's stages on the normal or the hard track.
struct ChapterStages {
    ChapterStages() = default;
    ChapterStages(Row<config_chapter> chapter, bool isHard);

    /// The numbers of a comma list.
    static std::vector<int> idsOf(const std::string& list);
    /// The next stage to clear on that track.
    static int progressOn(bool isHard);

    bool holds(int stageId) const;
    /// The stars earned on the main stages.
    int stars() const;
    int openLevel() const;

    Row<config_chapter> chapter;
    bool isHard = false;
    /// On the normal track three sub-stages lead up to each main stage. The hard track has none.
    std::vector<int> mainStages, subStages;
};

}  // namespace velmora

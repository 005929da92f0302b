#pragma once

#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

struct ChapterStages;
struct config_chapter;

/// The chapters' buttons on the world map, with their locks, their star marks and the flag on the furthest.
class WorldMap : public View {
public:
    /// Gives the id of the chapter that holds the track's next stage, or 0 when none does.
    int showChapters(bool isHard);

    CallbackOf<Row<config_chapter>> onChoose;

private:
    void showChapter(const std::string& name, const config_chapter& chapter, bool isOpen, bool isReleased);
    void showStarMark(const std::string& name, const ChapterStages& stages, bool isBehind);
    void raiseFlagSoon(bool isHard);
};

}  // namespace velmora

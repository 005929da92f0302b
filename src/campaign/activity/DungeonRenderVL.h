#pragma once

#include <string>

#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

struct config_chapter;
struct config_dungeon;

/// One stage of an activity chapter, with its cost, its drops and the way into its fight.
class DungeonRenderVL : public View {
public:
    void init();
    void install(Row<config_dungeon> stage, Row<config_chapter> chapter);
    /// Covers the row, buttons and all, with why it is locked.
    void LockBlack(const std::string& lockStr);

private:
    void showDrops();
    void showElement();
    void start();
    void playback();

    Row<config_dungeon> cd;
    Row<config_chapter> cp;
};

}  // namespace velmora

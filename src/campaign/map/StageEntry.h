#pragma once

#include "foundation/config/Row.h"

namespace velmora {

struct config_chapter;
struct config_dungeon;

/// The way from a stage on the map to the line-up: its condition, its energy, its story and its track's limit.
struct StageEntry {
    void TriggerStartStory() const;

    Row<config_chapter> chapter;
    Row<config_dungeon> stage;

private:
    void tellStory() const;
    /// Tells the player when the chapter's easier track has to be finished first.
    bool isTrackOpen() const;
    void OnClickFight() const;
};

}  // namespace velmora

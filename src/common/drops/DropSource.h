#pragma once

#include <string>
#include <string_view>

#include "platform/base/Callback.h"

namespace velmora {

/// What an entry of an item's `drops` begins with. A stage goes on "_chapter_stage", and `Other` "_text_text".
enum class DropKind {
    Normal = 1,
    Hard,
    Hero,
    Special,
    ArenaShop,
    Summons,
    Other,
    Tower,
    LuckyChest,
    Expedition,
};

/// One place where an item is found, as the drop list tells of it.
struct DropSource {
    std::string type, chapter, detail;
    /// Opens the place; empty while the player cannot go there.
    Callback go;

    static DropSource of(const std::string& entry, int itemId);
};

/// How many of the item a stage's `showDrop` promises: "3", "1-3", or the empty text when it does not say.
std::string dropNumber(std::string_view showDrop, int itemId);

}  // namespace velmora

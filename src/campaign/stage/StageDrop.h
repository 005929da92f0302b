#pragma once

#include <string>
#include <vector>

#include "common/items/Goods.h"

namespace velmora {

class ItemRender;
class SceneObject;
struct config_dungeon;

/// Something that a stage announces it may yield.
struct StageDrop {
    /// From the stage's `showDrop`, whose entries are "type_id[_count[_least count, or grade]]".
    static std::vector<StageDrop> listOf(const config_dungeon& stage);

    /// With its count and its tooltip.
    ItemRender& addIcon(SceneObject& parent) const;

    Goods goods;
    /// A count, a range or nothing.
    std::string amount;
};

}  // namespace velmora

/*
 * Turns a stage's drop text into goods plus a caption, and draws one of them as an icon. listOf
 * splits the text at commas and passes over entries with fewer than two fields, so dropOf may read
 * type and id unchecked; addIcon leaves the icon unlabelled when the caption is empty.
 */
#include "campaign/stage/StageDrop.h"

#include <fmt/format.h>

#include "common/items/ItemRender.h"
#include "foundation/config/rows/CampaignRows.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/records/UserEquipVO.h"

namespace velmora {
namespace {

constexpr int kIconDepth = 19;

StageDrop dropOf(const std::vector<std::string>& parts) {
    ItemVO entry{.type = ItemType(parseInt(parts[0])), .id = parseInt(parts[1])};
    if (parts.size() < 4) return {entry, parts.size() == 3 ? parts[2] : ""};

    entry.level = parseInt(parts[3]);
    if (entry.type == ItemType::equip) {
        const auto piece = std::make_shared<UserEquipVO>();
        piece->equipType = entry.id;
        piece->evolveLevel = entry.level;
        return {piece, ""};
    }
    // With four fields an item's last one is its least count: 5 then 2 reads "2 ~ 5", while 5 then
    // 5 fails the comparison and reads "5".
    const bool isRange = entry.type == ItemType::item && entry.level < parseInt(parts[2]);
    return {entry, isRange ? fmt::format("{} ~ {}", parts[3], parts[2]) : parts[2]};
}

}  // namespace

std::vector<StageDrop> StageDrop::listOf(const config_dungeon& stage) {
    std::vector<StageDrop> drops;
    for (const std::string& entry : text::split(stage.showDrop, ','))
        if (const auto parts = text::split(entry, '_'); parts.size() > 1) drops.push_back(dropOf(parts));
    return drops;
}

ItemRender& StageDrop::addIcon(SceneObject& parent) const {
    ItemRender& icon = ItemRender::CreateWithDepth(parent, kIconDepth, goods);
    if (!amount.empty()) icon.SetLabel(amount);
    icon.AddEquipTips();
    return icon;
}

}  // namespace velmora

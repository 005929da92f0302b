/*
 * Fills a panel with one piece's icon, name and attributes, or with a placeholder when there is no
 * piece. Keys and values go into two separate labels, and the height of the key label decides at
 * each update whether the arrow shows.
 */
#include "lineup/pickers/PieceDetails.h"

#include "common/items/ItemRender.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/ScrollView.h"
#include "player/records/UserEquipVO.h"

namespace velmora {
namespace {

/// Lines that take more room than this run on below the visible ones.
constexpr float kVisibleHeight = 107;

}  // namespace

VELMORA_COMPONENT(PieceDetails);

void PieceDetails::showPiece(const std::shared_ptr<UserEquipVO>& piece) {
    show("label_null", !piece);
    show("ItemPrefab", piece != nullptr);
    std::string keys, values;
    if (piece) {
        component<ItemRender>("ItemPrefab").initWithVO(piece);
        // Both strings get one line break per attribute, so that each value stands level with its
        // key in the other label.
        for (const NoZero& line : piece->getNoZeroAtts()) {
            keys += line.key + ":\n";
            values += line.value() + "\n";
        }
    }
    label("label_name").setText(piece ? piece->name() : "");
    label("label_att_keys").setText(text::trimEnd(keys));
    label("label_att_values").setText(text::trimEnd(values));
    scrollView("Scroll View").resetPosition();
}

void PieceDetails::onUpdate() {
    show("Sprite_jiantou", label("label_att_keys").height() > kVisibleHeight);
}

}  // namespace velmora

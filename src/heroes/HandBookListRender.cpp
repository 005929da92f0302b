/*
 * Draws one cell of the handbook's hero list. A config row comes in through installData, which
 * looks up the player's own hero under the same id and derives the shade from whether one was
 * found; portrait, name and rank art come from the row alone. The selection mark starts hidden and
 * is then driven from outside by HandBookView.
 */
#include "heroes/HandBookListRender.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/config/rows/FighterRows.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/graphics/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "player/RoleMercenaryModel.h"

namespace velmora {

namespace {

/// Rarer heroes wear richer frames.
std::string_view frameOf(int rank) {
    constexpr std::array<std::string_view, 7> kFrames{"frame_grey",   "frame_grey", "frame_green", "frame_blue",
                                                      "frame_purple", "frame_gold", "frame_red"};
    // Clamping keeps ranks outside the table on its nearest end: 4 gives frame_purple, 9 gives
    // frame_red and -1 gives frame_grey.
    return kFrames[std::clamp(rank, 0, int(kFrames.size()) - 1)];
}

}  // namespace

VELMORA_COMPONENT(HandBookListRender);

void HandBookListRender::init() {
    initSelectCallBack();
    hide("Sprite_mark");
}

void HandBookListRender::installData(const Row<config_hero>& row, bool) {
    // Ownership and shade are worked out only when the row changes.
    if (row == ch) return;
    ch = row;
    hero_vo = RoleMercenaryModel::instance().hero(row->id);
    unlock = hero_vo != nullptr;
    show("blackBg", !unlock);
    if (auto portrait = Image::find(fmt::format("Icons/HeroIcon/{}_a", row->id))) picture("icon").setImage(portrait);
    label("label_name").setText(row->name());
    sprite("Sprite_rank").setSprite(fmt::format("iconx_{}", row->rank));
    sprite("plate").setSprite(fmt::format("itemFrame_{}", row->rank));
    sprite("frame").setSprite(frameOf(row->rank));
}

}  // namespace velmora

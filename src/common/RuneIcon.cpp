/*
 * Fills the named parts of a rune icon from a record: glyph, level, background and stars. The
 * number of extras in `e` chooses both the glyph and the background, so the two change together.
 */
#include "common/RuneIcon.h"

#include <fmt/format.h>

#include "foundation/util/CT.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "player/records/RuneVO.h"
#include "screen/ResUtil.h"
#include "screen/View.h"

namespace velmora {
namespace {

constexpr Vec2 kGlyphSize{28, 32};
constexpr Color kLevelColor{1, 0.686f, 0, 1};
constexpr int kStarSpacing = 12;
constexpr Vec3 kStarRowOffset{30, 0, 0};

void showStars(SceneObject& row, int stars) {
    for (int index = 0; index < row.childCount(); ++index) {
        // Stars past the count are hidden but placed all the same. With 3 stars, children 0 to 2
        // show; a count above the number of children just shows them all.
        SceneObject& star = row.childAt(index);
        star.setActive(index < stars);
        star.setLocalPosition(CT::GetStarsPos(kStarSpacing, stars, index) + kStarRowOffset);
    }
}

}  // namespace

void BindItemRender(SceneObject& icon, const RuneVO& runeVO, bool isslot) {
    const int extras = runeVO.e.Count();

    auto& glyph = findNamed(icon, "icon_rune").require<Picture>();
    // Type 3 with 2 extras gives "Runes/f_3_2", and outside a slot the background "f_di_2".
    glyph.setImage(ResUtil::getIconTexture(fmt::format("Runes/f_{0}_{1}", runeVO.t, extras)));
    glyph.setSize(kGlyphSize);

    auto& level = findNamed(icon, "label_level").require<Label>();
    level.setText(fmt::format("+{}", runeVO.l));
    level.setColor(kLevelColor);

    SceneObject& background = findNamed(icon, "runebg");
    if (!isslot) background.require<Sprite>().setSprite(fmt::format("f_di_{}", extras));
    // Slots are included here: they keep their sprite, but it is switched on.
    background.setActive(true);

    showStars(findNamed(icon, "list_stars"), runeVO.s);
}

}  // namespace velmora

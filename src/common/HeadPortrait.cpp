/*
 * Looks up portrait images and lays an achievement's frame over a portrait. The frame lives in the
 * portrait's first child, so a second call finds the picture made by the first and changes its
 * image instead of stacking another.
 */
#include "common/HeadPortrait.h"

#include "foundation/config/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "player/records/UserRoleVO.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr Vec3 kFramePosition{0, -6, 0};

Picture& frameOf(SceneObject& portrait) {
    // A sprite there is part of the portrait's own decoration.
    if (portrait.childCount() > 0 && !portrait.childAt(0).get<Sprite>()) {
        if (auto* present = portrait.childAt(0).get<Picture>()) return *present;
    }
    SceneObject& frame = SceneObject::create("achievement", &portrait);
    // First place is where the next call looks for the frame.
    frame.setSiblingIndex(0);
    return frame.add<Picture>();
}

}  // namespace

std::shared_ptr<Image> GetHeadIcon(std::string_view headIcon, int sex, int whichSize) {
    return ResUtil::getIconTexture(UserRoleVO::GetHeadIconStr(headIcon, sex, whichSize));
}

Picture* AddHeadAchievement(Widget& portrait, std::string_view achievement) {
    const std::optional<int> id = tryParseInt(achievement);
    // Text that is no number ends up like an unknown id, before the portrait is touched.
    const auto row = id ? tables().achievementDict.find(*id) : nullptr;
    if (!row) return nullptr;

    Picture& frame = frameOf(portrait.object());
    frame.setDepth(portrait.depth() + 1);
    frame.setImage(ResUtil::getIconTexture("PlayerHeadIconK/" + row->icon));
    // The size comes from the image, so the image has to be set first.
    frame.useNaturalSize();
    frame.object().setLocalPosition(kFramePosition);
    return &frame;
}

}  // namespace velmora

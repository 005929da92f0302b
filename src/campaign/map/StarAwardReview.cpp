/*
 * Rebuilds the award list on each call, with one cloned cell for each entry, and fits the
 * background to their number. The view activates itself, and a tap on Sprite_tips hides it again.
 */
#include "campaign/map/StarAwardReview.h"

#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"

namespace velmora {
namespace {

constexpr Vec3 kReviewPlace{-2, 69, 0};
constexpr float kReviewRowHeight = 110, kReviewDropPerRow = 50;

}  // namespace

VELMORA_COMPONENT(StarAwardReview);

void StarAwardReview::StarsAwardsReview(const JsonData& awards, bool isCanGet) {
    object().setActive(true);
    onClick("Sprite_tips", [this] { object().setActive(false); });
    button("btn_ok").setInteractable(isCanGet);

    SceneObject& list = object("root_awards");
    list.destroyChildren();
    const GoodsList entries = awardEntries(awards);
    for (const Goods& award : entries) {
        SceneObject& cell = object("render").clone(&list);
        cell.setActive(true);
        ItemRender& icon = *cell.getInChildren<ItemRender>();
        icon.initWithVO(award);
        icon.SetLabel(std::to_string(award.as<ItemVO>()->count));
        findNamed(cell, "Label_desc").require<Label>().setText(icon.itemName);
    }
    // Runs after the loop, because the grid can only arrange cells that already exist.
    grid("root_awards").reposition();

    // Counts the rows beyond the first and stays at 0 for an empty list, which keeps the height of
    // one row. Three entries give 2, so a height of 330 and a y of 69 - 100 = -31.
    const float furtherRows = float(std::max<int>(std::ssize(entries) - 1, 0));
    widget("Sprite_tips").setHeight(kReviewRowHeight * (1 + furtherRows));
    object("Sprite_tips").setLocalPosition(kReviewPlace - Vec3{0, kReviewDropPerRow * furtherRows, 0});
}

}  // namespace velmora

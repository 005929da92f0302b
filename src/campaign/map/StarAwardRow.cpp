/*
 * Shows a chapter's star awards as chests and answers their taps. Pass3StarAwards keeps the stages
 * and draws a fresh StarAwards from them. A tap on a waiting chest claims it through DungeonModel,
 * whose callback runs Pass3StarAwards again with the kept stages; a tap on another chest goes to
 * onReview.
 */
#include "campaign/map/StarAwardRow.h"

#include <fmt/format.h>

#include "campaign/DungeonModel.h"
#include "foundation/config/rows/CampaignRows.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"

namespace velmora {

VELMORA_COMPONENT(StarAwardRow);

void StarAwardRow::Pass3StarAwards(ChapterStages stages) {
    stages_ = std::move(stages);
    const StarAwards awards(stages_);
    // All chests go off first, since the row may have shown a chapter with more tiers before.
    for (SceneObject* chest : object("tiers").children())
        chest->setActive(false);
    if (awards.tiers.empty()) return;

    int index = 0;
    for (const StarAwards::Tier& tier : awards.tiers)
        showTier(index++, tier, awards.dungeonType);
    label("label_stars_count").setText(fmt::format("{}/{}", awards.stars, awards.mostNeeded));
    slider("stars_process").setValue(awards.getStarsAwardsProgress());
}

void StarAwardRow::showTier(int index, const StarAwards::Tier& tier, int dungeonType) {
    const std::string root = fmt::format("label_stars_{}", index), box = fmt::format("stars_{}", index);
    show(root);
    label(root).setText(std::to_string(tier.needStars));
    widget(root + "/Sprite").setGrey(tier.isCollected);
    show(root + "/stars_eff", tier.isWaiting());

    // Each chest has two pictures in a row, closed and then collected: index 0 uses box01 and
    // box02, index 2 uses box05 and box06.
    sprite(box).setSprite(fmt::format("map/box0{}", 2 * index + (tier.isCollected ? 2 : 1)));
    component<TweenRotation>(box).setEnabled(tier.isWaiting());
    // Stopping the tween can leave the chest tilted, so it is set upright.
    object(box).setLocalRotation({});
    // The tier is captured by value because the StarAwards that owns it ends with Pass3StarAwards.
    onClick(box, [this, tier, dungeonType] {
        if (tier.isWaiting()) {
            OnStarAwards(dungeonType, tier.needStars);
        } else {
            onReview(tier);
        }
    });
}

void StarAwardRow::OnStarAwards(int dungeonType, int needStars) {
    DungeonModel::instance().GetChapterStartAward(stages_.chapter->id, dungeonType, needStars,
                                                  bind(this, [this] { Pass3StarAwards(stages_); }));
}

}  // namespace velmora

/*
 * Fills one node of a chapter's map by comparing its stage's id with the track's progress: for a
 * main stage, smaller is cleared, equal is next and greater is locked. The two show methods for
 * stages begin with place, which stores the id that the guide mark, the stars and the badge look
 * up, so one of them must run before updateBadge. showDrop likewise has to follow showMainStage,
 * because it looks at whether the guide mark was shown.
 */
#include "campaign/map/StageNode.h"

#include <fmt/format.h>

#include "campaign/DungeonModel.h"
#include "campaign/stage/StageDrop.h"
#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/CampaignRows.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kStockIcons = 55;
constexpr Vec3 kMainMarker{0, 110, 0}, kSubMarker{-1, 50, 0}, kMarkerBob{0, -10, 0};
constexpr Vec3 kSubStageTouch{60, 60, 0};

struct GuideMark {
    int stageId;
    Vec3 place;
};
/// The stages that promise something new, each with the picture of its position here.
constexpr std::array<GuideMark, 11> tutorial_icon{{{1014, {54, 75, 0}},
                                                   {1018, {54, 75, 0}},
                                                   {1030, {13, 68, 0}},
                                                   {1034, {-36, 56, 0}},
                                                   {1042, {-36, 56, 0}},
                                                   {1046, {-20, 71, 0}},
                                                   {1050, {36, 73, 0}},
                                                   {1054, {-9, 80, 0}},
                                                   {1058, {34, 56, 0}},
                                                   {1078, {34, 56, 0}},
                                                   {1082, {36, 70, 0}}}};

std::string iconOf(const config_dungeon& stage) {
    // Both an empty name and "0" mean no picture of its own. Such a stage gets a random stock
    // icon, which can differ from one showing to the next.
    if (!stage.defaultTuCao.empty() && stage.defaultTuCao != "0") return "dungeonIcon/" + stage.defaultTuCao;
    return fmt::format("dungeonIcon/icon{}", displayRandom::range(0, kStockIcons));
}

}  // namespace

VELMORA_COMPONENT(StageNode);

void StageNode::showMainStage(const config_dungeon& stage, int progress, Callback onEnter) {
    place(stage);
    const bool isLocked = stage.id > progress;
    show("tex_dungeon_icon");
    picture("tex_dungeon_icon").setImage(ResUtil::getIconTexture(iconOf(stage)));
    picture("tex_dungeon_icon").setGrey(isLocked);
    sprite("sprite_bottom").setSprite(isLocked ? "map/dizuo2" : "map/dizuo");
    // The mark stands on the next stage and on locked ones, and is no longer set once the stage is
    // cleared.
    if (stage.id >= progress) showGuideMark();
    if (isLocked) return disable();

    onClick("sprite_bottom", std::move(onEnter));
    if (stage.id == progress) {
        showNextMarker(kMainMarker);
        show("label_power");
        label("label_power").setText(std::to_string(stage.needScore));
    } else {
        // Has to come before updateBadge, which lights the badge only while star_bg is active.
        showStars();
        updateBadge();
    }
}

void StageNode::showSubStage(const config_dungeon& stage, int progress, bool isPassChapter, Callback onEnter) {
    place(stage);
    // isPassChapter overrules the ids, so a sub-stage of a passed chapter counts as passed even
    // when progress is 0.
    const bool isPassed = stage.id < progress || isPassChapter;
    sprite("sprite_bottom").setSprite(isPassed ? "map/dian01_g" : "map/dian01");
    // With progress 1031, stage 1030 is passed, 1032 is out of reach and only 1031 goes on. With
    // progress 0 every sub-stage of a chapter not yet passed goes on and can be tapped.
    if (isPassed || (stage.id != progress && progress != 0)) return disable();

    auto& touch = component<BoxCollider>("sprite_bottom");
    touch.center = {};
    touch.size = kSubStageTouch;
    show("sprite_pulse");
    showNextMarker(kSubMarker);
    onClick("sprite_bottom", std::move(onEnter));
}

void StageNode::showDrop(const config_dungeon& stage) {
    if (object("sprite_guide").isActiveSelf()) return;
    for (const StageDrop& drop : StageDrop::listOf(stage)) {
        // Goods of other types, and items that the item table does not know, are passed over; the
        // first that remains is shown alone.
        if (drop.goods.type() != ItemType::item || !tables().itemDic.contains(drop.goods.rowId())) continue;
        show("Sprite_drop");
        component<ItemRender>("drop_icon").initWithVO(drop.goods);
        return;
    }
}

void StageNode::updateBadge() {
    // star_bg is shown for cleared main stages only, so the next stage and locked ones get no
    // badge here.
    show("notice_icon",
         object("star_bg").isActiveSelf() && DungeonModel::instance().progress().hasWaitingStarAward(stageId_));
}

void StageNode::place(const config_dungeon& stage) {
    stageId_ = stage.id;
    object().setName(std::to_string(stage.id));
    object().setLocalPosition({float(stage.mapX), float(stage.mapY), 0});
    object().setActive(true);
}

void StageNode::showGuideMark() {
    const auto mark = std::ranges::find(tutorial_icon, stageId_, &GuideMark::stageId);
    if (mark == tutorial_icon.end()) return;
    show("sprite_guide");
    object("sprite_guide").setLocalPosition(mark->place);
    // The position in tutorial_icon names the picture, without padding: stage 1030 at index 2
    // gives "map/g002", and 1082 at index 10 gives "map/g0010". An entry inserted in the middle
    // would shift the pictures of all that follow.
    sprite("sprite_guide").setSprite(fmt::format("map/g00{}", mark - tutorial_icon.begin()));
}

void StageNode::showStars() {
    show("star_bg");
    // Stars light up from the first child on: with 2 earned, the children at sibling index 0 and 1
    // are active and the one at 2 is not.
    const int earned = DungeonModel::instance().progress().GetStar(stageId_)[0];
    for (SceneObject* star : object("stars_earned").children())
        star->setActive(star->siblingIndex() < earned);
}

void StageNode::showNextMarker(Vec3 from) {
    // The marker moves between its start and a point ten units lower, so over a main stage between
    // y 110 and 100.
    auto& bob = component<TweenPosition>("sprite_curr");
    bob.from = from;
    bob.to = from + kMarkerBob;
    show("sprite_curr");
}

void StageNode::disable() {
    // The collider goes off with the button, so that the plate is no longer a touch target.
    button("sprite_bottom").setEnabled(false);
    component<BoxCollider>("sprite_bottom").setEnabled(false);
}

}  // namespace velmora

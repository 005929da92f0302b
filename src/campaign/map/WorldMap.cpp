/*
 * Draws the campaign chapters of one track as buttons that pop up, then raises a flag on the
 * furthest open one. showChapters finds the chapter that holds the track's progress and derives
 * each chapter's state from it; showChapter resets a button to that state, and showStarMark then
 * adds the award marks to open chapters. A chosen chapter leaves through onChoose.
 */
#include "campaign/map/WorldMap.h"

#include <fmt/format.h>

#include "campaign/map/ChapterStages.h"
#include "campaign/map/StarAwards.h"
#include "foundation/config/ConfigManager.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kCampaignTag = 0;
constexpr float kPopUpSeconds = 0.5f, kFlagDelay = 0.6f;
constexpr Color kLockedPicture{212 / 255.f, 206 / 255.f, 206 / 255.f};
constexpr Color kLockedCaption{206 / 255.f, 197 / 255.f, 197 / 255.f};

std::vector<ChapterStages> campaignChapters(bool isHard) {
    std::vector<ChapterStages> chapters;
    for (const Row<config_chapter>& chapter : tables().chapterDic.rows())
        if (chapter->tag == kCampaignTag) chapters.emplace_back(chapter, isHard);
    return chapters;
}

}  // namespace

VELMORA_COMPONENT(WorldMap);

int WorldMap::showChapters(bool isHard) {
    const std::vector<ChapterStages> chapters = campaignChapters(isHard);
    const int progress = ChapterStages::progressOn(isHard);
    const auto current = std::ranges::find_if(chapters, [&](const auto& stages) { return stages.holds(progress); });
    // Without a chapter that holds the progress the id stays 0, which opens every released chapter
    // below.
    const int currentId = current == chapters.end() ? 0 : current->chapter->id;
    const int chapterMax = tables().intConstant("chapterMax");

    object().setActive(true);
    for (int index = 0; index < std::ssize(chapters); ++index) {
        const Row<config_chapter>& chapter = chapters[index].chapter;
        const std::string name = fmt::format("chapter_{}", index);
        const bool isReleased = index < chapterMax;
        // With chapters 1 to 6, a chapterMax of 5 and current chapter 3, the first three are open,
        // 4 and 5 are released but ahead, and 6 is not released. chapterMax is compared with the
        // position in the list, not with the id.
        const bool isOpen = isReleased && (currentId == 0 || chapter->id <= currentId);
        showChapter(name, *chapter, isOpen, isReleased);
        if (!isOpen) continue;
        showStarMark(name, chapters[index], chapter->id < currentId);
        // Each open chapter moves the flag on, so it ends at the last open one in the table's
        // order.
        object("curr_flag").setLocalPosition(object(name).localPosition() + object(name + "/label_s").localPosition());
        onClick(name, [this, chapter] { onChoose(chapter); });
    }
    raiseFlagSoon(isHard);
    return currentId;
}

void WorldMap::showChapter(const std::string& name, const config_chapter& chapter, bool isOpen, bool isReleased) {
    // Only a released chapter that is still ahead is tinted and shows label_s; an unreleased one
    // keeps the plain colours.
    const bool isAhead = isReleased && !isOpen;
    show(name);
    picture(name).setImage(ResUtil::getIconTexture(chapter.frameImg));
    picture(name).setColor(isAhead ? kLockedPicture : Color{});
    button(name).setEnabled(isOpen);
    Sprite& plate = sprite(name + "/caption");
    plate.setSprite(isOpen ? "map/biaoti02" : "map/biaoti01");
    plate.setColor(isAhead ? kLockedCaption : Color{});
    label(name + "/label_name").setText("[b]" + chapter.name());
    show(name + "/label_s", isAhead);
    // Both marks are cleared here because showStarMark runs for open chapters only.
    hide(name + "/curr_box");
    hide(name + "/curr_box_black");

    // The button is shrunk before the tween, so that it grows again on each showing.
    object(name).setLocalScale({});
    TweenScale::begin(object(name), kPopUpSeconds, Vec3::all(1)).ease = Ease::BounceIn;
}

void WorldMap::showStarMark(const std::string& name, const ChapterStages& stages, bool isBehind) {
    const StarAwards awards(stages);
    show(name + "/curr_box", awards.IsCanGetStarsAwards());
    // The two boxes exclude each other: a waiting award wins, and a current chapter with nothing
    // to claim has neither.
    show(name + "/curr_box_black", isBehind && !awards.IsCanGetStarsAwards());
    sprite(name + "/star_share").setFillAmount(awards.getStarsAwardsProgress());
}

void WorldMap::raiseFlagSoon(bool isHard) {
    // Cancels a flag still pending from an earlier call, which would otherwise appear with that
    // call's track picture. The delay of 0.6 seconds lets the pop-up of 0.5 seconds end first.
    stopAllRoutines();
    hide("curr_flag");
    after(kFlagDelay, [this, isHard] {
        sprite("curr_flag").setSprite(isHard ? "map/dangqian02" : "map/dangqian01");
        show("curr_flag");
    });
}

}  // namespace velmora

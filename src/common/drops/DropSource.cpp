/*
 * Turns one drop entry into the texts and the action of a row in the drop list. `DropSource::of`
 * reads the kind and hands over to a builder for stages, features or the arena shop. The builders
 * ask `DropListHooks` about the player's progress and any locks, and leave `go` empty when the way
 * is barred. An entry that leads to no known place gives an empty source.
 */
#include "common/drops/DropSource.h"

#include "common/CommonHooks.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kCampaignTag = 0, kActivityTag = 1;
constexpr int kStarsToSweep = 3;

// The colour tag is left open, so whatever is to be red has to be in `text` already.
std::string inRed(const std::string& text) {
    return "[ff0000]" + text;
}

// Tries the whole entry first, then its first character: "10" is `Expedition`, and "1_3_12" is
// `Normal`. A two-digit kind therefore has to stand alone. Without a number the kind is 0.
DropKind kindOf(const std::string& entry) {
    return DropKind(tryParseInt(entry).value_or(tryParseInt(entry.substr(0, 1)).value_or(0)));
}

std::string yieldText(const config_dungeon& stage, int itemId) {
    const std::string number = dropNumber(stage.showDrop, itemId);
    return number.empty() ? "" : lan("UI_item_drop_render_would_drop_num", number);
}

// No text gives no brackets either, so an unknown yield leaves no empty pair behind.
std::string bracketed(std::string_view opening, const std::string& text) {
    return text.empty() ? "" : std::string(opening) + text + ")";
}

std::string sweepText(const config_dungeon& stage) {
    return DropListHooks::stars(stage) >= kStarsToSweep ? lan("UI_item_drop_render_can_saodang") : "";
}

// Copies the ids and not the rows, as the function may be called long after this one returns.
Callback goTo(StageKind kind, const config_chapter& chapter, const config_dungeon& stage) {
    return [kind, chapterId = chapter.id, stageId = stage.id] { DropListHooks::openStage(kind, chapterId, stageId); };
}

DropSource activityStage(const config_chapter& chapter, const config_dungeon& stage, int itemId) {
    DropSource source{lan("UI_dungeon_type_1"), chapter.name()};
    std::string obstacle = DropListHooks::activityClosedReason(chapter);
    // Asked only if the chapter is open, so a closed chapter is the reason shown when both apply.
    if (obstacle.empty()) obstacle = DropListHooks::activityChallengeCondition(stage);
    if (obstacle.empty()) {
        source.detail = "[ffffff]" + stage.name() + bracketed("(", yieldText(stage, itemId));
        source.go = goTo(StageKind::Activity, chapter, stage);
    } else {
        source.detail = inRed(obstacle);
    }
    return source;
}

DropSource campaignStage(DropKind kind, const config_chapter& chapter, const config_dungeon& stage, int itemId) {
    // `Normal` becomes 0, `Hard` 1, `Hero` 2 and `Special` 3, so `StageKind` has to keep the order
    // of the first `DropKind` values.
    const auto stageKind = StageKind(int(kind) - int(DropKind::Normal));
    // Compares ids, which relies on later stages having higher ones: progress 12 reaches stages 12
    // and below.
    const auto isReached = [&] { return DropListHooks::progress(stageKind) >= stage.id; };
    const auto open = [&](std::string type, std::string detail) {
        return DropSource{std::move(type), chapter.name(), std::move(detail), goTo(stageKind, chapter, stage)};
    };
    // Leaves `go` unset, which is what marks the stage as out of reach.
    const auto locked = [&](std::string type, const std::string& remark) {
        return DropSource{std::move(type), chapter.name(), inRed(lan("UI_dungeon_not_pass") + remark)};
    };

    switch (kind) {
        case DropKind::Normal: {
            const std::string type = lan("UI_dungeon_type_0"), yield = yieldText(stage, itemId);
            return isReached() ? open(type, yield + sweepText(stage)) : locked(type, bracketed(" (", yield));
        }
        case DropKind::Hard: {
            // Hard stages are shown with a yield of 1, whatever `showDrop` says.
            const std::string type = lan("UI_dungeon_type_2"), yield = lan("UI_item_drop_render_would_drop_num", 1);
            if (!isReached()) return locked(type, bracketed("(", yield));
            const int left = DropListHooks::hardFightsLeft(stage);
            // With no fights left the count turns red, but the player can still go to the stage.
            return open(type, fmt::format("{}{}[{}]{}[-]", yield, sweepText(stage), left < 1 ? "ff0000" : "00ff00",
                                          lan("UI_item_drop_view_hard_last_time", left)));
        }
        case DropKind::Hero:
            return isReached() ? open(lan("UI_dungeon_type_3"), "") : locked(lan("UI_dungeon_type_3"), "");
        default: return open("", "");
    }
}

DropSource stageSource(DropKind kind, const std::vector<std::string>& parts, int itemId) {
    // "1_3_12" means chapter 3, stage 12. Too few parts or an unknown chapter give an empty
    // source, while an unknown stage in a known chapter throws.
    const auto chapter = parts.size() > 2 ? tables().chapterDic.find(parseInt(parts[1])) : nullptr;
    if (!chapter) return {};
    const Row<config_dungeon> stage = tables().dungeonDic.at(parseInt(parts[2]));
    if (chapter->tag == kActivityTag) return activityStage(*chapter, *stage, itemId);
    if (chapter->tag == kCampaignTag) return campaignStage(kind, *chapter, *stage, itemId);
    return {.chapter = chapter->name()};
}

// An empty condition means that the feature is unlocked; otherwise the condition itself is shown
// in place of the action.
DropSource feature(std::string_view name, std::string_view typeKey, const Callback& open) {
    const std::string condition = DropListHooks::unlockCondition(name);
    if (condition.empty()) return {.type = lan(typeKey), .go = open};
    return {.type = lan(typeKey), .detail = inRed(condition)};
}

// Has no action even when unlocked: the row just tells where to look.
DropSource arenaShop() {
    const std::string condition = DropListHooks::unlockCondition("Battle");
    return {lan("UI_shop"), lan("UI_jjc_shop"), condition.empty() ? lan("UI_shop_exchange") : inRed(condition)};
}

}  // namespace

DropSource DropSource::of(const std::string& entry, int itemId) {
    std::vector<std::string> parts = text::split(entry, '_');
    switch (const DropKind kind = kindOf(entry)) {
        case DropKind::ArenaShop: return arenaShop();
        case DropKind::Summons: return {.type = lan("UI_main_module_2"), .go = DropListHooks::openSummons};
        // Resizing makes missing texts empty, so "7_abc" is read without going out of range.
        case DropKind::Other: parts.resize(3); return {lan("UI_other"), parts[1], parts[2]};
        case DropKind::Tower: return feature("SkyTower", "UI_sky_tower", DropListHooks::openTower);
        case DropKind::LuckyChest: return feature("LuckBox", "UI_lucky_box", DropListHooks::openLuckyChest);
        case DropKind::Expedition: return feature("Expedition", "UI_expedition_btn", DropListHooks::openExpedition);
        // Kind 0 also lands here and, like the stage kinds, is tried as a stage. Numbers above
        // `Expedition` give an empty source.
        default: return kind <= DropKind::Special ? stageSource(kind, parts, itemId) : DropSource();
    }
}

// Reads entries of the form "0_item_most_least", the last part being optional, and the first match
// wins. For item 12, "0_12_3_1" gives "1-3"; "0_12_3" and "0_12_3_3" both give "3".
std::string dropNumber(std::string_view showDrop, int itemId) {
    for (const std::string& entry : text::split(showDrop, ',')) {
        const std::vector<std::string> parts = text::split(entry, '_');
        if (parts.size() < 3 || parts[0] != "0" || parts[1] != std::to_string(itemId)) continue;
        const bool isRange = parts.size() > 3 && parseInt(parts[3]) < parseInt(parts[2]);
        return isRange ? parts[3] + "-" + parts[2] : parts[2];
    }
    return "";
}

}  // namespace velmora

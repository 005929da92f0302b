/*
 * Lists an activity chapter's stages. A rule picked by the chapter's `mapX` sorts its stage ids
 * into the open ones and the first locked one, and a row is cloned for each. The rules see the
 * player's progress only through the two tests passed in. The locked row goes in last, before the
 * grid is laid out and the list scrolled.
 */
#include "campaign/activity/DungeonListVL.h"

#include "campaign/DungeonModel.h"
#include "campaign/activity/DungeonRenderVL.h"
#include "campaign/map/ChapterStages.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"

namespace velmora {
namespace {

/// An activity chapter has no place on the map, so its `mapX` tells this instead.
constexpr int kGroupedChapter = 1;
constexpr std::size_t kGroupSize = 3;
constexpr int kRowsThatScroll = 4;
constexpr float kScrollDelay = 0.2f;

std::string conditionOf(int stageId) {
    return DungeonModel::instance().ActivityChallageCondition(*tables().dungeonDic.at(stageId));
}

bool hasUnmetCondition(int stageId) {
    return !conditionOf(stageId).empty();
}

bool hasBeenCleared(int stageId) {
    return text::contains(DungeonModel::instance().progress().yiji, std::to_string(stageId));
}

}  // namespace

// Clearance is looked up by `id - 1`, so a chapter's ids must run on without gaps. With 101, 102
// and 103 and only 101 cleared, 101 and 102 open and 103 is locked. The first stage has no
// forerunner and needs its condition alone.
VisibleStages VisibleStages::inTurn(const std::vector<int>& stages, const Test& isBarred, const Test& isCleared) {
    VisibleStages visible;
    for (const int id : stages) {
        if (!isBarred(id) && (id == stages.front() || isCleared(id - 1))) {
            visible.open.push_back(id);
        } else if (visible.locked == 0) {
            visible.locked = id;
        }
    }
    return visible;
}

VisibleStages VisibleStages::inGroups(const std::vector<int>& stages, const Test& isBarred, const Test& isCleared) {
    VisibleStages visible;
    for (std::size_t index = 0; index < stages.size() && visible.locked == 0; ++index) {
        const auto stage = stages.begin() + std::ptrdiff_t(index);
        // Indices 3, 6 and so on look back at the three stages before them; the others need no
        // clearance. With none of the first three cleared, the fourth is locked and the loop ends.
        const bool startsLaterGroup = index > 0 && index % kGroupSize == 0;
        if (isBarred(*stage) || (startsLaterGroup && std::none_of(stage - kGroupSize, stage, isCleared)))
            visible.locked = *stage;
    }
    // Goes by id and not by position, so the ids must ascend for this to pick the stages ahead of
    // the locked one.
    for (const int id : stages)
        if (visible.locked == 0 || id < visible.locked) visible.open.push_back(id);
    return visible;
}

VELMORA_COMPONENT(DungeonListVL);

void DungeonListVL::installData(Row<config_chapter> cp) {
    label("label_chapter").setText(cp->name());
    const auto rule = cp->mapX == kGroupedChapter ? &VisibleStages::inGroups : &VisibleStages::inTurn;
    const VisibleStages stages = rule(ChapterStages::idsOf(cp->dungeon), &hasUnmetCondition, &hasBeenCleared);
    for (const int id : stages.open)
        addRow(id, cp);
    if (stages.locked != 0) addRow(stages.locked, cp).LockBlack(conditionOf(stages.locked));

    grid("Grid").reposition();
    scrollView("Scroll View").resetPosition();
    if (object("Grid").childCount() >= kRowsThatScroll)
        after(kScrollDelay, [this] { scrollView("Scroll View").setDragAmount({1, 1}); });
}

DungeonRenderVL& DungeonListVL::addRow(int stageId, Row<config_chapter> cp) {
    auto& row = object("render").clone(&object("Grid")).require<DungeonRenderVL>();
    row.object().setActive(true);
    row.init();
    row.install(tables().dungeonDic.at(stageId), std::move(cp));
    return row;
}

}  // namespace velmora

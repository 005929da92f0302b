/*
 * Leads from a stage to the line-up through a chain of checks. TriggerStartStory stops at an unmet
 * condition or a lack of energy, tellStory plays the opening story when it is due, and
 * OnClickFight tests the track's limit, writes the choice into DungeonModel and swaps the map for
 * the line-up. The callbacks capture a copy of the entry, so it need not outlive a dialog or a
 * story.
 */
#include "campaign/map/StageEntry.h"

#include <set>

#include "battle/scene/FightController.h"
#include "campaign/DungeonMainController.h"
#include "campaign/DungeonMainModel.h"
#include "campaign/DungeonModel.h"
#include "campaign/map/DungeonMainView.h"
#include "common/AddEnergy.h"
#include "common/story/StoryController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "lineup/FightParterController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

/// Kept by row and not by id, so that the stories come back when the tables are loaded again.
std::set<Row<config_dungeon>>& stagesWithStoryTold() {
    static std::set<Row<config_dungeon>> stages;
    return stages;
}

FightType track() {
    return FightController::instance().currFightType;
}

}  // namespace

void StageEntry::TriggerStartStory() const {
    if (std::string condition = DungeonModel::instance().ActivityChallageCondition(*stage); !condition.empty()) {
        MessageBox::showMessage(std::move(condition));
    } else if (UserModel::instance().profile().energy < stage->needEnergy) {
        AddEnergy::offerPurchase([*this] { tellStory(); });
    } else {
        tellStory();
    }
}

void StageEntry::tellStory() const {
    // Only the next stage of the normal track counts as a first visit, so replays and the other
    // tracks skip the story.
    const bool isFirstVisit = track() == FightType::Main && stage->id == ChapterStages::progressOn(false);
    if (stage->startStoryId == 0 || !isFirstVisit || stagesWithStoryTold().contains(stage)) return OnClickFight();

    TutorialGuideController::Instance().ToggleView(false);
    StoryController::instance().playStory(stage->startStoryId, [*this] {
        // Marked in the callback and not before playStory, so a story whose callback never ran is
        // told again on the next entry.
        stagesWithStoryTold().insert(stage);
        StoryController::instance().hideStory();
        TutorialGuideController::Instance().ToggleView(true);
        OnClickFight();
    });
}

bool StageEntry::isTrackOpen() const {
    if (track() != FightType::Hard && track() != FightType::Hero) return true;
    const bool needsHard = track() == FightType::Hero;
    const std::vector<int> easier = ChapterStages::idsOf(needsHard ? chapter->dungeonHard : chapter->dungeon);
    // The easier track is finished once progress has passed its last id: with ids ending at 1010,
    // progress 1010 still blocks and 1011 opens. This relies on the ids being in ascending order.
    if (easier.empty() || easier.back() < ChapterStages::progressOn(needsHard)) return true;
    MessageBox::showMessage(
        lan(needsHard ? "UI_dungeon_limit_process2" : "UI_dungeon_limit_process1", chapter->name()));
    return false;
}

void StageEntry::OnClickFight() const {
    if (!isTrackOpen()) return;
    DungeonModel& model = DungeonModel::instance();
    if (track() == FightType::Random) {
        const auto foe = tables().randomDungeon.find(model.progress().randomId());
        // Leaves before anything is written or hidden, so the map stays open with its former
        // choice.
        if (!foe) return MessageText::AddMessageText(lan("UI_dungeon_no_random"));
        model.currRandomDungeon = foe;
        model.currConfigDungeon = nullptr;
    } else {
        model.currConfigDungeon = stage;
        model.currConfigChapter = chapter;
    }
    // A remembered selection of another stage is dropped, and the world map flag with it; 0 means
    // that nothing is remembered.
    if (DungeonMainView::_selectDungeonId != 0 && DungeonMainView::_selectDungeonId != stage->id) {
        DungeonMainView::remember(0, 0);
        DungeonMainModel::instance().isShowWorldMap = false;
    }
    DungeonMainController::instance().HideDungeonMainVL();
    FightParterController::instance().ShowView();
}

}  // namespace velmora

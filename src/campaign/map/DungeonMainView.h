#pragma once

#include "battle/core/FightType.h"
#include "campaign/map/ChapterStages.h"
#include "screen/View.h"

namespace velmora {

class StageNode;
struct config_dungeon;

/// The campaign's map. It shows either the world, with a button for each chapter, or one chapter with its stages.
class DungeonMainView : public View {
public:
    /// Opens on that stage's chapter. With ids of 0 it opens where the player last was.
    void Init(int chapterId, int dungeonId);
    /// For the controller to call before it destroys the screen.
    void Destory();
    void UpdateDungeonRedPoint();

    /// The chapter and stage that the screen was last asked to show, or 0. They outlive it.
    static inline int _selectChapterId = 0, _selectDungeonId = 0;
    static void remember(int chapterId, int dungeonId);

private:
    // Opening.
    void bindControls();
    /// These tell whether the remembered stage decides where the map opens.
    bool recallSelection(int chapterId, int dungeonId);
    bool guideNewcomer(bool useSelection);
    void selectTrackTab();
    /// False when the world map is to show instead.
    bool resumeChapter(bool useSelection);
    bool TriggerFinishedStory();
    void celebrateChapter(int lastStageId, bool afterStory);
    void ChapterPassEffect(int chapterId, int lastStageId);

    // The two faces.
    void showFace(bool isChapter);
    void UIVisible(bool visible) { show("right", visible); }
    void InitChapterButton();
    void chooseTrack(FightType chosen);
    void tintTabs();
    /// Takes the chapter's stages on the current track. False, and said so, when the player's level is too low.
    bool UpdateHardData(Row<config_chapter> chapter);
    void OnShowDungeonGroups();
    StageNode& addNode();
    void createMainStages();
    void CreateSubDungeon(bool isPassChapter);
    void TweenMapPos();
    void TweenMapBack();
    void PlayCloudEffect();

    // Taps.
    void showPreChapter() { turnChapter(-1); }
    void showNextChapter() { turnChapter(1); }
    void turnChapter(int step);
    void chooseMainStage(Row<config_dungeon> stage);
    void OnClickReturn();

    ChapterStages stages_;
    bool showsChapter_ = false;
    bool _isPlayingCloudEffect = false;
    /// What waits for the end of the story that follows a stage.
    Callback delay_effect;
    bool return_show_before = false;
};

}  // namespace velmora

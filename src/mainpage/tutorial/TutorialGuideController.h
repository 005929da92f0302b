#pragma once

#include <deque>
#include <string>
#include <vector>

#include "mainpage/tutorial/TutorialVO.h"
#include "platform/base/Ref.h"

namespace velmora {

class TutorialGuideView;

/// Leads a new player through the first fights and screens: it decides when a lesson is due (the steps are in
/// Lessons.h), and plays it on the overlay.
class TutorialGuideController {
public:
    using Steps = std::vector<TutorialVO>;

    static TutorialGuideController& Instance();

    bool IsTutoring() const;
    /// Adds the steps to those that wait, and shows the next one.
    void play(const Steps& steps);
    /// Shows a hint outside any lesson, until `HideView`. Its tap goes on to what lies beneath unless it is a page.
    void SetInfo(const TutorialVO& hint, Callback cb);
    /// Ends the lesson or the hint.
    void HideView();
    /// Keeps the overlay out of a pop-up's way; the step stays.
    void ToggleView(bool visible);

    // A new player's first steps.
    void ShowStoryView(int id, Callback cb);
    void FightDungeon(int dungeonID, int chapterID, Callback started = {});

    // Screens call these as they open.
    /// The chapter map, after a fight and its story.
    void TriggerTutorial();
    /// The fight's result, once it shows its awards.
    void TriggerDungeonReturn();
    /// The main page, each time it shows. The first time after a login it also takes up again one of the first
    /// lessons that the last run cut short.
    void TriggerByLevelUp();
    /// The line-up.
    void ZuziLead();
    void DwagsLead();
    /// The line-up. Tells whether a friend's help can be had yet.
    bool AddFriendDungeon();
    /// The chapter map. Both tell whether they have started a guide.
    bool FristHardDungeon();
    bool Dungeon1031();

    // The flags of the lessons that run only once.
    void InitPrefsValue();
    int GetPrefsValue(const std::string& key) const;
    void SavePrefsValue(const std::string& key);
    /// Reports a step to the server. As a step's check it always passes.
    bool FinishOneSubStep();

    // What a lesson wants first in the next list, or 0. The list puts it back.
    int firstPosID = 0, tutorTaskId = 0, activityId = 0, bagItemId = 0;
    /// Counts the guided feeds of a hero.
    int eatBreadId = 0;
    /// The height of the equipment tip's button while the tip shows, else 0.
    int getEquipBtnPosY = 0;
    /// Lasts only until the game is closed.
    bool bFinishFristChapter = false;
    /// For the first-recharge screen to take and run as it closes.
    Callback afterFirstRecharge;

private:
    void DoStep();
    void TriggerStep(const TutorialVO& vo);
    /// Reports the step if it does so, and runs its check.
    bool comesUp(const TutorialVO& vo);
    void passOverUnopenedScreen();
    TutorialGuideView& ShowView();
    /// Sets the flag, and tells whether it was still unset.
    bool takeFlag(const std::string& key);
    Steps lessonAfter(int stage);
    bool resumeCutShortLesson();
    void FirstBattle();
    void leadLineUp(const std::string& flag, int stage, int hero);

    std::deque<TutorialVO> queueSteps;
    Ref<TutorialGuideView> _view;
    bool isResumeDue_ = false;
};

}  // namespace velmora

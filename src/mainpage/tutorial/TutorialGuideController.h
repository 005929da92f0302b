#pragma once

namespace velmora {

/// Leads a new player through the first fights and screens. It has no lessons yet.
class TutorialGuideController {
public:
    static TutorialGuideController& Instance() {
        static TutorialGuideController controller;
        return controller;
    }

    bool IsTutoring() const { return false; }
    void HideView() {}
    void ToggleView(bool /*visible*/) {}

    void TriggerTutorial() {}
    void TriggerDungeonReturn() {}
    void ZuziLead() {}
    void DwagsLead() {}
    bool AddFriendDungeon() { return false; }
    bool FristHardDungeon() { return false; }
    bool Dungeon1031() { return false; }

    int firstPosID = 0, tutorTaskId = 0, activityId = 0, eatBreadId = 0, bagItemId = 0;
};

}  // namespace velmora

#pragma once

#include "battle/core/FightType.h"
#include "foundation/config/Row.h"
#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class ChapterSelectVL;
class DungeonMainView;
class DungeonPopStarAwardView;
class DungeonPopView;
struct config_chapter;
struct config_dungeon;

/// Opens and closes the campaign's screens, of which there is at most one each. The chapter map and the activity
/// chapters take each other's place.
class DungeonMainController {
public:
    static DungeonMainController& instance();

    /// The chapter map or the activity chapters, by the fight type, a moment from now. Ids of 0 preselect nothing.
    void ShowDungeonMainVL(FightType type, int chapterId = 0, int dungeonId = 0);
    void ShowDungeonMainVL2(int chapterId, int dungeonId);
    /// The activity chapters, gone straight on to the stage that was entered last when it is known.
    void reopenActivity();
    /// Closes the one of the two that is open.
    void HideDungeonMainVL();
    void HideDungeonMainVL2();

    void ShowDungeonPop(Row<config_dungeon> dungeon, Row<config_chapter> chapter, Callback fightCb);
    void HideDungeonPop();
    void ShowDungeonPopStarAward(Row<config_dungeon> dungeon);
    void HideDungeonPopStarAward();
    /// What the VIP screen runs before it jumps elsewhere.
    void HideDungeonClean();

    /// The new player wakes up. Calls back a second after the eyes are open.
    void ShowEyeOpen(Callback cb);
    /// Moves the activity chapters out of sight, or back.
    void MoveSelectVisible(bool isVisible);

private:
    void showActivityChapters(int chapterId, int dungeonId);
    void hideActivityChapters();

    Ref<ChapterSelectVL> _activityView;
    Ref<DungeonMainView> _dmv;
    Ref<DungeonPopView> _pop;
    Ref<DungeonPopStarAwardView> _popStarAward;
};

}  // namespace velmora

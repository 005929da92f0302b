#pragma once

#include "foundation/config/Row.h"
#include "screen/View.h"

namespace velmora {

struct StageMonster;
struct config_chapter;
struct config_dungeon;

/// Tells of a stage that the player has passed, and offers to sweep it or to fight it again.
class DungeonPopView : public View {
public:
    /// `fightCb` runs after the fight button has closed the pop-up.
    void Init(Row<config_dungeon> dungeon, Row<config_chapter> chapter, Callback fightCb);
    void RefreshState();

private:
    void bindButtons();
    void showTitle(const config_chapter& chapter);
    void showStars();
    void showTries();
    void showWantedItem();
    void showDrops();
    void showMonsters();
    void addMonster(const StageMonster& monster, int index);

    int stars() const;
    /// A normal stage never runs out.
    int triesLeft() const;

    void Clean(int times);
    void OnFight();
    void OnClose();
    void NeedMoreEnergy();
    void NeedMoreChallageTimes();
    void AddMoreTimes();

    Row<config_dungeon> _dungeon;
    Callback _fightCb;
    bool is_normal = true;
};

}  // namespace velmora

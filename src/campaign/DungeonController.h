#pragma once

#include "battle/scene/FightController.h"
#include "platform/base/Ref.h"

namespace velmora {

class OtherRoleInfoVL;
struct config_dungeon;

/// Turns a stage that the server has let the player start into a fight, and reports how it ended.
class DungeonController {
public:
    static DungeonController& instance();

    /// With the line-up of the current fight type.
    void fightDungeon(int dungeonId, FightResultCallBack fightCallBack = {});
    /// Every wave of the stage's monsters.
    static std::shared_ptr<TeamModel> buildEnemyTeam(const config_dungeon& stage);
    /// The stage's own stories, told only while it is the next stage of the normal track.
    static std::vector<int> storiesFor(const config_dungeon& stage);

    /// Scripts call it when they close; there is no such screen.
    void ShowDungeonVL() {}
    /// Another player's card, in place of one that is open. A non-zero `aa` opens the friends' card of that player with
    /// the arena's challenge on it.
    void ShowOtherRoleInfoVL(int uid, int aa);
    void HideOtherRoleInfo();

private:
    std::shared_ptr<TeamModel> buildPlayerTeam();
    std::shared_ptr<FightRoleModel> buildMainCharacter();
    void endFight(FightOutcome result, const FightResultCallBack& fightCallBack);

    /// The main character's portrait, which the server keeps with the record of an activity fight.
    int typeAtt = 0;
    bool is_use_friend = false;
    Ref<OtherRoleInfoVL> otherRoleInfo;
};

}  // namespace velmora

#pragma once

#include <memory>
#include <string>

#include "campaign/tower/SkyTowerVO.h"
#include "campaign/tower/TowerMap.h"
#include "common/items/Goods.h"
#include "platform/base/Callback.h"

namespace velmora {

class UserHeroVO;

/// The tower's requests and fights. The server owns the climb; every callback runs only on success.
class SkyTowerModel {
public:
    /// What the player has picked on the map and in its dialogs, for the next request.
    struct Choice {
        int level = 1, floor = 0, boxid = 0;
        int buffid = 0;
        int buildtype = 0;  ///< The way of healing.
        int heroid = 0;     ///< Whom any other building improves.
    };

    static SkyTowerModel& instance();

    /// Null until the first reply.
    std::shared_ptr<SkyTowerVO> userBabel;
    /// The chosen cell.
    JsonData fightData;
    Choice dataMisc;
    /// The lists of the last reply that gave anything. The expedition leaves its own here too.
    JsonData delAwards, runeAwards;

    /// Throws before the first reply.
    SkyTowerVO& climb() const;

    void GetUserBabelData(Callback cb);
    /// Reports the chosen cell. A building is "won", with three empty texts.
    void FinishBabelFloor(int win, const std::string& mp, const std::string& enemyhp, const std::string& herohp,
                          Callback cb);
    /// Starts over, with an empty line-up.
    void RefreshBabel(Callback cb);
    void ChangeBabelLevel(Callback cb);
    void ChoseBuff(Callback cb);
    void GetLevelAward(Callback cb);

    GoodsList GetMergeAwards() const;
    /// The same, and forgets them.
    GoodsList takeAwards();

    /// A copy of the hero with what the buildings have done for it; null for one that the player lacks.
    std::shared_ptr<UserHeroVO> GetChangeUserHeroVO(int heroId) const;
    bool IsAddedBuff(int heroId, tower::Building buildid) const;

    /// Sends the line-up against the chosen cell, and reports the outcome.
    void FightSkyTower();

private:
    void takeRecord(const JsonData& data);
    void takeProgress(const JsonData& data);
    void collectAwards(const JsonData& data);
};

}  // namespace velmora

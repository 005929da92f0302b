/*
 * Sends the expedition's requests and keeps what comes back. Each reply is stored before the
 * caller's callback runs, so that the callback can read the new state. Loading and resetting
 * replace the whole record, while a finished level or a treasure map only advances the present
 * one. Awards go to the player's account and are also left with `SkyTowerModel` for display.
 */
#include "campaign/expedition/ExpeditionModel.h"

#include "battle/scene/FightController.h"
#include "campaign/result/FightResultController.h"
#include "campaign/tower/SkyTowerModel.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {

ExpeditionModel& ExpeditionModel::instance() {
    return perPlayer<ExpeditionModel>();
}

// Hands out a changeable record even from a const model; `takeAwards` relies on this to advance it
// in place.
ExpeditionVO& ExpeditionModel::record() const {
    if (!expeditionVO) throw NullError("The expedition is not loaded");
    return *expeditionVO;
}

void ExpeditionModel::GetUserExpedition(Callback callback) {
    post(ActionConfig::USEREXPEDITION_GETUSEREXPEDITION, {}, [this, callback](const Response& reply) {
        expeditionVO = recordIn<ExpeditionVO>(reply.data);
        callback();
    });
}

void ExpeditionModel::ResetUserExpedition(Callback callback) {
    post(ActionConfig::USEREXPEDITION_RESETUSEREXPEDITION, {}, [this, callback](const Response& reply) {
        expeditionVO = recordIn<ExpeditionVO>(reply.data);
        callback();
    });
}

void ExpeditionModel::GetExpeditionStatistics(Callback callback) {
    post(ActionConfig::USEREXPEDITION_GETEXPEDITIONSTATISTICS, {}, [this, callback](const Response& reply) {
        takeStatistics(reply.data);
        callback();
    });
}

// Serves fights and boxes alike: `openBox` sends it with `win` 0 and no wounds or mp worth
// telling.
void ExpeditionModel::FinishOneLevel(const std::string& dieHeros, int openSuccess, int win, Callback callback,
                                     const std::string& enemyHeros, const std::string& mp) {
    post(ActionConfig::USEREXPEDITION_FINISHONELEVEL,
         {{"dieHeros", dieHeros},
          {"enemyHeros", enemyHeros},
          {"openSuccess", openSuccess},
          {"mp", mp},
          {"win", win},
          {"fightlog", FightController::instance().takeFightLog()}},
         fightReportOptions(), [this, callback](const Response& reply) {
             takeAwards(reply.data);
             callback();
         });
}

void ExpeditionModel::OpenTreasureMap(Callback callback) {
    post(ActionConfig::USEREXPEDITION_OPENTREASUREMAP, {}, [this, callback](const Response& reply) {
        takeAwards(reply.data);
        callback();
    });
}

void ExpeditionModel::takeAwards(const JsonData& data) {
    UserModel::instance().doWithAward(data);
    SkyTowerModel& tower = SkyTowerModel::instance();
    tower.delAwards = data["del"];
    tower.runeAwards = data["awards"];
    // A run's record that does not read is passed over, and the run stays as it was: the fight is over all the same,
    // and its result must still show.
    if (const JsonData later = data["userExpedition"]; later.isPresent())
        if (const auto taken = entryRecord<ExpeditionVO>(later)) record().advanceTo(*taken);
}

// Players per floor are kept in the order of the reply, and the floor's own key is dropped, so a
// position in `rankArray` stands for the level, counted from 0. An empty reply clears the counts
// but leaves `myLevel` alone.
void ExpeditionModel::takeStatistics(const JsonData& data) {
    // Read whole before any of it is kept.
    std::vector<int> ranks;
    int level = myLevel;
    if (!data["empty"].toBool()) {
        level = data["myLevel"].toInt();
        for (const auto& [floor, players] : data["list"].members())
            ranks.push_back(players.toInt());
    }
    myLevel = level;
    rankArray = std::move(ranks);
    // The chart sorts `tempArray` in place, while `rankArray` must stay in level order for the
    // bars and for `myLevel` to point at the right entry.
    tempArray = rankArray;
}

}  // namespace velmora

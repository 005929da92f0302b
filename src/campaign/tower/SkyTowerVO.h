#pragma once

#include <string>
#include <vector>

#include "campaign/CarriedHp.h"
#include "foundation/json/JsonData.h"

namespace velmora {

/// The player's climb of the tower, as the server keeps it.
struct SkyTowerVO {
    /// With any other value the climb simply goes on.
    enum class Status { ChoosingCard = 1, AtTheBox = 2, Finished = 3 };

    int level = 0;
    std::string gotAwards;
    int uid = 0;
    int maxLevel = 0;
    int todayResetTime = 0;  ///< Resets used today.
    int historyPass = 0;     ///< Climbs finished.
    JsonData data;           ///< JSON text: this level's floors, each a list of cells.
    JsonData userdata;       ///< The state of the climb; read it through `userdataJson`.
    int refreshnum = 0;      ///< Resets left.
    int maxfloor = 0;

    JsonData userdataJson() const;
    Status status() const { return Status(userdataJson()["status"].toInt()); }
    /// The first digit of the position.
    std::string levelDigit() const { return userdataJson()["position"].toText().substr(0, 1); }
    /// By hero type.
    CarriedHp GetDieHerosHp() const;
    /// By fight index, for the cell that the model holds as chosen.
    CarriedHp GetEnemyHp() const;

    static void describe(Members<SkyTowerVO>& members);
};

/// The ids in the "buff" of a cell, which offers those cards, or of the climb, which has collected them.
std::vector<int> cardsOf(const JsonData& holder);

}  // namespace velmora

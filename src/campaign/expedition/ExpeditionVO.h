#pragma once

#include <string>
#include <vector>

#include "campaign/CarriedHp.h"
#include "foundation/json/JsonData.h"

namespace velmora {

enum class ExpeditionLevelType { Fight = 1, Box = 2 };

/// One entry of the expedition's list of levels.
class ExpeditionLevel {
public:
    struct Monster {
        int id = 0;
        int level = 0;
        /// Its place in the level's list, empty places included.
        int slot = 0;
        /// Its number in the fight, and its key among the carried wounds.
        int fightIndex = 0;
    };

    explicit ExpeditionLevel(JsonData entry) : entry_(std::move(entry)) {}

    ExpeditionLevelType type() const { return ExpeditionLevelType(entry_["type"].toInt()); }
    std::vector<Monster> monsters() const;
    int slotCount() const;
    /// The enemies' power as a multiple of the player's.
    double score() const;
    /// What a box holds.
    JsonData awards() const { return entry_["award"]; }

private:
    JsonData entry_;
};

/// The player's expedition as the server last told it.
class ExpeditionVO {
public:
    int uid = 0;
    /// The resets that are left.
    int times = 0;
    int historyPass = 0;
    /// JSON texts: the levels, and the run through them.
    std::string data, tmpData;
    /// What a reset gave.
    JsonData del;

    const JsonData& jsonData() const;
    const JsonData& jsonTmpData() const;
    int levelCount() const { return jsonData()["lvs"].Count(); }
    ExpeditionLevel level(int index) const { return ExpeditionLevel(jsonData()["lvs"][index]); }
    /// The level to play next; `levelCount` once all are cleared.
    int currentLv() const { return jsonTmpData()["currentLv"].toInt(); }

    /// By hero type.
    CarriedHp GetDieHerosHp() const;
    /// By fight index, at the current level.
    CarriedHp GetEnemyHp() const;

    /// Takes over the progress, and keeps its own levels.
    void advanceTo(const ExpeditionVO& later);

    static void describe(Members<ExpeditionVO>& members);

private:
    mutable JsonData _data, _tmpData;
};

}  // namespace velmora

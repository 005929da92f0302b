#pragma once

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The player's talents and the requests that change them. Each success replaces the whole state.
class TalentModel {
public:
    static TalentModel& instance();

    /// The talent total as the server counts it; each page opens at a total of its own.
    int totalStar = 0;
    /// Levels by talent id as text. A talent that is not there has not been learned.
    JsonData starData = JsonData::object();

    /// The level of a talent; 0 for one not learned.
    int levelOf(int starId) const;
    bool hasLearned(int starId) const;

    void GetUserStar(Callback cb = {});
    /// `totop` 1 learns as many levels as the server allows, 0 one.
    void LevelUpOneStar(int starId, int totop, Callback cb = {});
    void ResetAllStar(Callback cb = {});
};

}  // namespace velmora

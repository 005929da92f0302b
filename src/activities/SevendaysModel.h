#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The player's tasks and awards of the first week.
struct SevenDaysVO {
    std::string uid;
    /// "progress", "gotProgressAwards", and "d1" to "d7", each with its "unfinished" tasks.
    JsonData data;

    /// Whether a task of that day or an earlier one is done and not yet claimed.
    bool hasAwardWaitingBy(int day) const;

    static void describe(Members<SevenDaysVO>& members);
};

/// The event of a player's first week.
class SevendaysModel {
public:
    static SevendaysModel& instance();

    /// Null until it is fetched.
    std::shared_ptr<SevenDaysVO> sdv;
    int startTime = 0;
    /// The limited shop's offers, which come with the same reply.
    JsonData limitShopJD;

    /// From 1 to 7; empty before and after the event.
    std::optional<int> currentDay() const;
    /// Also fills the roster's `evolveActData`.
    void GetUserSevenDayActivity(Callback cb = {});
    /// Without a record it fetches one, and answers false.
    bool HaveFinishedTask();
};

}  // namespace velmora

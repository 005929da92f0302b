#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

struct Response;

/// The player's tasks and awards of the first week.
struct SevenDaysVO {
    std::string uid;
    /// "progress", "gotProgressAwards", and "d1" to "d7", each with its "unfinished" tasks.
    JsonData data;

    /// Whether a task of that day or an earlier one is done and not yet claimed.
    bool hasAwardWaitingBy(int day) const;
    /// 0 without a record of it.
    int GetProgress() const;
    /// The day's "unfinished" tasks and "buyTime"; absent when the record lacks the day.
    JsonData GetNowDayInfo(int nowDay) const;
    /// The box thresholds claimed; absent when there are none.
    JsonData gotProgressAwards() const;

    static void describe(Members<SevenDaysVO>& members);
};

/// The event of a player's first week.
class SevendaysModel {
public:
    static SevendaysModel& instance();

    /// Null until it is fetched.
    std::shared_ptr<SevenDaysVO> sdv;
    /// The record that came with the last purchase or box; null until then. The offer's count prefers it.
    std::shared_ptr<SevenDaysVO> sdvTime;
    int startTime = 0;
    /// The limited shop's offers, which come with the same reply.
    JsonData limitShopJD;

    /// From 1 to 7; empty before and after the event.
    std::optional<int> currentDay() const;
    /// Also fills the roster's `evolveActData`.
    void GetUserSevenDayActivity(Callback cb = {});
    /// Without a record it fetches one, and answers false.
    bool HaveFinishedTask();

    // These call back on success only, and show what came.
    void FinisiSevenDayActivityTask(int taskId, Callback cb = {});
    /// Buys the half-price offer of the event's day.
    void BuyOneItem(int day, Callback cb = {});
    /// Opens the box of that threshold: 20, 40 … 100.
    void GetProgressAward(int progress, Callback cb = {});

    /// The record for the day's purchases: the last purchase's when there is one.
    const SevenDaysVO* purchaseRecord() const { return sdvTime ? sdvTime.get() : sdv.get(); }

private:
    void takePurchase(const Response& reply, bool alwaysTakesRecord);
};

}  // namespace velmora

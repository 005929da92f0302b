#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The player's part in the summon of one featured hero.
struct LotteryHeroVO {
    std::string week;
    int jifen = 0;  ///< Points.
    int openTime = 0;
    int closeTime = 0;
    int step = 0;  ///< How many of the three boxes are taken.
    int heroId = 0;
    std::string img;
    JsonData one, ten;      ///< The offers, each with its "price".
    JsonData low, mid, hi;  ///< The boxes, each with the "jifen" that it needs.

    static void describe(Members<LotteryHeroVO>& members);
};

/// The featured hero's summon, as the activities' reply brings it.
class LotteryHeroModel {
public:
    static LotteryHeroModel& instance();

    /// Null until a reply has carried the event.
    std::shared_ptr<LotteryHeroVO> lhvo;

    /// Keeps the old record when the reply carries none.
    void getUserActivity(Callback callback = {});
    /// `key` is "one" or "ten". Shows what the summons brought; no hero comes whole.
    void buyHero(int activityId, const std::string& key, Callback callback);
    /// Opens the next point chest, and shows what it held.
    void getAwardUseJiFen(int activityId, Callback callback);
};

}  // namespace velmora

#pragma once

#include <map>

#include "common/items/Goods.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The player's two treasure hunts, as the server last sent them. Requests call back on success only.
class TreasureHuntModel {
public:
    static constexpr int kHunt = 30, kLanternHunt = 31;

    static TreasureHuntModel& instance();

    /// The entries "30" and "31" of the activity data; absent until a reply has carried them.
    JsonData activityJD, activityJD31;
    /// What the first hunt's shop has sold: good to number bought.
    std::map<int, int> gotDict;
    /// The box that the last draw won, and what it gave: absent when its reply had nothing to show.
    int getawdidx = 0;
    JsonData jd1, awardsJD;

    void getUserActivity(Callback callback = {});
    /// `type` is the number of draws, 1 or 10.
    void doActivityLotteryDraw(int type, int actid, Callback callback = {});
    void getActivityRankAward(int type, int actid, Callback callback = {});
    /// `idx` is a good of the first hunt's shop, or a pack of the second hunt, 0 to 3.
    void doActivityShopAward(int idx, int actid, Callback callback = {});

    const JsonData& entryOf(int hunt) const { return hunt == kHunt ? activityJD : activityJD31; }
    /// "3_1,5_2": good 3 bought once and good 5 twice.
    static std::map<int, int> purchasesOf(const std::string& got);
    /// What a reply shows: its "del", with the runes as they were rolled when there are "awards".
    static GoodsList awardList(const JsonData& del, const JsonData& awards);

private:
    void takeEntries(const JsonData& activityData, bool withPurchases);
};

}  // namespace velmora

#pragma once

#include <string>
#include <vector>

#include "common/items/Goods.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The wheel's entry of the player's activity data, as a record.
struct LuckyWheelVO {
    int startTime = 0;
    int score = 0;
    std::string got;  ///< The score levels that are claimed, "10,50".
    int rank = 0;
    int gotrank = 0;
    std::string receive;  ///< JSON: all that has been won.

    std::vector<int> Got() const;
    JsonData GotAwards() const;

    static void describe(Members<LuckyWheelVO>& members);
};

/// The lucky wheel. Requests call back on success only.
class LuckyWheelModel {
public:
    static constexpr int kActivityId = 28;
    static constexpr int kTicketItem = 75;

    static LuckyWheelModel& instance();

    /// The player's entries of the wheel and of the welfare activity; absent until a reply has carried them.
    JsonData activityJD, activityJD29;
    /// The last draw: its "del" and "awards", absent when it won nothing, and the slot at which one spin stops.
    JsonData jd1, awardsJD;
    int index = 0;

    /// Also fills the lists of `ExcitingActivityModel`.
    void getUserActivity(Callback callback = {});
    /// `type` is the number of spins, 1 or 10. The screen shows the prizes.
    void doLuckTurnLottery(int type, int actid, Callback callback = {});
    void getLuckTurnScoreAward(int score, int actid, Callback callback = {});
    void getLuckTurnRankAward(int type, int actid, Callback callback = {});

    /// What to show of a reply: its "del", with the runes last and as they were rolled when there are "awards".
    static GoodsList obtainedAwards(const JsonData& del, const JsonData& awards);
    /// An event's entry in a reply's "activityData". Absent when the reply has no activity data, data that does not
    /// read, or no such entry: what was kept then stays, and the step that applied the reply's awards goes on.
    static JsonData entryOf(const JsonData& userActivity, int activityId);

private:
    void takeWheelEntry(const JsonData& userActivity);
    void takeWelfareEntry(const JsonData& userActivity);
};

}  // namespace velmora

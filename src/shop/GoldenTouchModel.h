#pragma once

#include <memory>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The player's alchemy: the plays of the forge's game and the job that they train. The counters are the server's.
struct GoldVO {
    int buyCoinTime = 0;  ///< Plays made today.
    int buyTime = 0;      ///< Extra plays bought today.
    int useBuyTime = 0;
    int jobExp = 0;
    int jobLevel = 0;

    static void describe(Members<GoldVO>& members);
};

class GoldenTouchModel {
public:
    static GoldenTouchModel& instance();

    /// Null until it is fetched.
    std::shared_ptr<GoldVO> goldVO;
    /// The rows that the small pop-up reveals one by one.
    std::vector<JsonData> got;

    void GetUserBuyCoin(Callback callback = {});
    /// Reports a finished play: `times` is the sum of its multipliers. The callback gets the awards.
    void BuyCoin(int times, CallbackOf<const JsonData&> callback = {});
    /// Buys one more play.
    void BuyTime(Callback callback = {});
};

}  // namespace velmora

#pragma once

#include <memory>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "shop/ShopVO.h"

namespace velmora {

struct Response;

/// The card flip, activity 33: the player's board, charges and unlocks, the result of the last draw, and the
/// activity's shop. Requests call back on success only; a refusal changes nothing.
class FranceActivityModel {
public:
    static constexpr int kActivityId = 33;
    /// The charge draw is offered at this many charges.
    static constexpr int kFullCharge = 3;
    enum class Draw { Normal = 0, Charge = 1, Unlock = 2 };

    static FranceActivityModel& instance();

    /// In the server's order; an entry is bought by its position.
    ShopList shopItems;
    int nextRefreshTime = 0;
    /// The player's record, entry "33" of the activity data.
    JsonData jd1;
    /// Board positions from 0.
    std::vector<int> goldcards, cards;
    int chargenum = 0, unlocknum = 0;
    /// The last draw's "carddata" until the screen has shown it; the text "" when there is none.
    JsonData jdGetCard = "";

    void getUserActivity(Callback callback = {});
    void extractOneCard(Callback callback = {});
    /// `type` is the special draw, 1 charge or 2 unlock, at the chosen position.
    void useSpecialEffects(int cardid, int type, Callback callback = {});
    /// Calls back with the reply's data, whose "del" the screen shows.
    void cardActBuyItem(int index, CallbackOf<const JsonData&> callback = {});
    void getUserCardAreaAward(int idx, Callback callback = {});
    void refreshCardActShop(Callback callback = {});
    void buyCardActUnlockNum(Callback callback = {});

    /// Whether the position has been turned, and whether it is gold.
    bool isTurned(int position) const;
    bool isGold(int position) const;

private:
    void takeRecord(const JsonData& userActivity);
    void takeShop(const char* refreshKey);
    void takeLists();
    void takeDraw(const Response& reply);
};

}  // namespace velmora

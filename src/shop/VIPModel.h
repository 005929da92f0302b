#pragma once

#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// What the player's VIP level lets them buy of something today.
struct Allowance {
    static constexpr int kNone = -1;
    /// For `levelNeeded`: no level allows more, so there is no point in showing the VIP screen.
    static constexpr int kSameForAll = -2;

    /// Negative when the player's own level will do. Otherwise the other two are those of this level.
    int levelNeeded = kNone;
    /// In diamonds, of the next purchase; `kNone` once the day's purchases are used up.
    int price = kNone;
    int timesPerDay = kNone;

    bool operator==(const Allowance&) const = default;
};

/// The player's VIP level and recharges, and the allowances that depend on them. Every `currCount` is the number of
/// such purchases made today.
class VIPModel {
public:
    static VIPModel& instance();

    int myVipLv = 0;
    /// The sum of all recharges. The first is what the level's progress shows, and loses its cents to a push.
    float perVipExp = 0;
    float recharge_num = 0;
    /// The recharge activities' tiers that are claimed, the offers bought once, and the levels whose award is claimed.
    std::string userRechargeAwards, buyList, levelAward;
    /// The rows of "config_activity" as JSON text, for the scripts. It belongs to the tables, not to the player.
    static inline std::string activeConfig;

    void GetUserVip(Callback cb = {});
    void GetVipLevelAward(int level, Callback cb = {});
    /// Takes the "vip" of a reply's side channel.
    void takePush(const JsonData& vip);

    bool IsVIP() const { return myVipLv > 0; }
    /// One more than the top level.
    int MaxVip() const;

    Allowance BuyEnergyMoney(int currCount) const;
    Allowance BuyArenaChallageMoney(int currCount) const;
    Allowance BuyGuildChallageMoney(int currCount) const;
    Allowance ArenaShopRefreshCount(int currCount) const;
    Allowance TeamShopRefreshCount(int currCount) const;
    Allowance MysteryShopRefreshCount(int currCount) const;
    Allowance EquipShopRefreshCount(int currCount) const;
    Allowance GoldenCount(int currCount) const;
    Allowance HardDungeonCount(int currCount) const;
    Allowance BabelResetCount(int currCount) const;
    Allowance BuyActivityMoney(int chapterId, int currCount) const;
    Allowance BuySkillPoint(int /*currCount*/) const { return {}; }

    // These look no further than the player's own level, which allows 0 times when it has no prices.
    Allowance BuyForgePoint(int currCount) const;
    Allowance BabelShopRefreshCount(int currCount) const;
    Allowance WeiTuoCount(int currCount) const;

    int ShaodangCount() const;
    int SkillPointMax() const;
    /// Whether stages may be swept. If not, it tells the player which level they need.
    bool IsCanFastClean() const;
    bool IsCanAutoFight() const { return true; }
    bool IsCanLotteryTen() const { return true; }

    static void describe(Members<VIPModel>& members);

private:
    void take(const JsonData& vip);
};

}  // namespace velmora

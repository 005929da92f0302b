#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shop/ShopVO.h"

namespace velmora {

/// The player's own standing in their guild.
class TeamGroupUserVO {
public:
    int uid = 0;
    int guildId = 0;  ///< 0 without a guild.
    std::int64_t boss_damage = 0;
    int boss_rank = 0;  ///< From 0.
    JsonData boss;      ///< Boss fights allowed, "totalTime", and used, "fightTime".
    // Donations.
    int lastJuanXian = 0;
    int juanxianZhi = 0;
    int todayJuanXian = 0;
    JsonData data;  ///< The day's counters.
    // The guild shop.
    int refreshTime = 0;
    int todayRmbRefreshTimes = 0;
    std::string shopItems;

    /// 1 once today's salary is claimed.
    int fenglu() const { return data["fenglu"].toInt(); }
    void setFenglu(int claimed) { data.set("fenglu", claimed); }
    /// Today's number of donations.
    int juanxianCishu() const { return data["juanxianCishu"].toInt(); }
    /// Read from `shopItems` once.
    const ShopList& GetShopItems();

    static void describe(Members<TeamGroupUserVO>& members);

private:
    std::optional<ShopList> offers_;
};

}  // namespace velmora

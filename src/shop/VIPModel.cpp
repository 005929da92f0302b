/*
 * Keeps the player's VIP level and recharges, and works out from the VIP table what that level may
 * buy and at what price. Most allowances go through `search`, which climbs from the player's level
 * to the first row with prices and so also tells which level is needed. A few look at the player's
 * own row alone. Full replies and pushes both enter through `take`, which refuses a level that the
 * table lacks, because the later lookups rely on `myVipLv` being in it.
 */
#include "shop/VIPModel.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "net/Post.h"
#include "platform/base/Errors.h"
#include "platform/script/ScriptClass.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

using PriceColumn = std::string config_vip::*;

// The column is a pointer to a member of the row, so this one function serves all the price lists.
// The text is parsed anew at each call.
JsonData pricesAt(int level, PriceColumn column) {
    return JsonMapper::ToObject((*tables().vipDic.at(level)).*column);
}

/// The player's level or the first above it whose row `grants`; the top level when none does.
template <class Test>
int firstLevelThat(const VIPModel& vip, Test grants) {
    // `MaxVip` is one past the top: with levels 0 to 15 it returns 16, and the top is 15.
    const int top = vip.MaxVip() - 1;
    int level = vip.myVipLv;
    // The top level is returned without being tested, so a caller has to allow for a row that
    // grants nothing. A player at level 2 gets 4 when rows 2 and 3 grant nothing and row 4 does.
    while (level < top && !grants(*tables().vipDic.at(level)))
        ++level;
    return level;
}

int firstLevelWith(const VIPModel& vip, PriceColumn column) {
    return firstLevelThat(vip, [column](const config_vip& row) { return !(row.*column).empty(); });
}

// Staying at the player's own level means that no higher one is needed, which is `kNone`. For a
// player at level 2, a found level of 4 stays 4.
int ifAboveOwn(const VIPModel& vip, int level) {
    return level == vip.myVipLv ? Allowance::kNone : level;
}

Allowance allowanceOf(const JsonData& prices, int bought, int levelNeeded = Allowance::kNone) {
    // The count of purchases made is also the index of the next price. With prices 50 and 100, one
    // purchase makes the next cost 100; after two there is none, and the price is `kNone`.
    const bool hasNext = bought >= 0 && bought < prices.Count();
    return {levelNeeded, hasNext ? prices[bought].toInt() : Allowance::kNone, prices.Count()};
}

Allowance search(const VIPModel& vip, PriceColumn column, int bought) {
    const int level = firstLevelWith(vip, column);
    const JsonData prices = pricesAt(level, column);
    // Absent prices leave the price and the times at `kNone`, so only the level is filled in.
    return prices.isAbsent() ? Allowance{ifAboveOwn(vip, level)} : allowanceOf(prices, bought, ifAboveOwn(vip, level));
}

}  // namespace

/// Scripts get the three numbers as a list.
template <>
struct ValueTraits<Allowance> {
    static constexpr ValueShape shape = ValueTraits<std::vector<int>>::shape;
    static Value wrap(const Allowance& allowance) {
        // Scripts read these by position, so the order is part of the interface: level needed,
        // price, times per day.
        return toValue(std::vector{allowance.levelNeeded, allowance.price, allowance.timesPerDay});
    }
};

VIPModel& VIPModel::instance() {
    return perPlayer<VIPModel>();
}

void VIPModel::GetUserVip(Callback cb) {
    post(ActionConfig::USERVIP_GETUSERVIP, {}, [cb](const Response& reply) {
        // Asks for the instance again when the reply comes, so the callback does not hold on to
        // the object that sent the request.
        instance().take(reply.data);
        cb();
    });
}

void VIPModel::GetVipLevelAward(int level, Callback cb) {
    post(ActionConfig::USERVIP_GETVIPLEVELAWARD, {{"level", level}}, [cb](const Response& reply) {
        // The award goes to the user model before `cb` runs. `levelAward` is not changed here; it
        // is set in `take`.
        UserModel::instance().doWithAward(reply.data);
        cb();
    });
}

void VIPModel::take(const JsonData& vip) {
    // A level that the table lacks would fail every price asked of it, the town's badges at each poll among them.
    const int level = vip["level"].toInt();
    // Checked before any field is assigned, so a refused reply leaves the model as it was.
    if (!tables().vipDic.contains(level))
        throw FormatError(fmt::format("The VIP level {} is none of the table's: {}", level, vip.ToJson()));
    myVipLv = level;
    perVipExp = recharge_num = vip["recharge_num"].toFloat();
    userRechargeAwards = vip["userRechargeAwards"].toText();
    buyList = vip["buyList"].toText();
    levelAward = vip["levelAward"].toText();
}

void VIPModel::takePush(const JsonData& vip) {
    take(vip);
    // Only the progress figure loses its fraction: after a push of 12.75 it is 12, while
    // `recharge_num` stays 12.75.
    perVipExp = std::trunc(perVipExp);
}

int VIPModel::MaxVip() const {
    // Counts up to the first level that is missing, so the table's levels must follow one another
    // without a gap.
    int level = 1;
    while (tables().vipDic.contains(level))
        ++level;
    return level;
}

Allowance VIPModel::BuyArenaChallageMoney(int currCount) const {
    constexpr PriceColumn kColumn = &config_vip::arena_buy_time;
    const auto lowest = tables().vipDic.at(0), next = tables().vipDic.at(1);
    // Rows 0 and 1 stand for the whole table: when both hold the same prices, these are taken to
    // apply to every level, and `kSameForAll` is returned. If they differ, or row 0 has none, the
    // usual search decides.
    if (lowest->arena_buy_time.empty() || lowest->arena_buy_time != next->arena_buy_time)
        return search(*this, kColumn, currCount);
    return allowanceOf(pricesAt(0, kColumn), currCount, Allowance::kSameForAll);
}

Allowance VIPModel::BuyActivityMoney(int chapterId, int currCount) const {
    constexpr PriceColumn kColumn = &config_vip::chapter_buy_time;
    // The level is chosen by whether the column holds anything at all, before the chapter is
    // looked for.
    const int level = firstLevelWith(*this, kColumn);
    // This is the answer for a chapter that the list does not name: the level, with no price and
    // no times.
    Allowance found{ifAboveOwn(*this, level)};
    for (const JsonData& chapter : pricesAt(level, kColumn).elements())
        if (chapter["cid"].toInt() == chapterId && found.price == Allowance::kNone)
            found = allowanceOf(chapter["prices"], currCount, found.levelNeeded);
    return found;
}

Allowance VIPModel::BuyEnergyMoney(int currCount) const {
    return search(*this, &config_vip::energy_buy_time, currCount);
}

Allowance VIPModel::BuyGuildChallageMoney(int currCount) const {
    return search(*this, &config_vip::guild_boss_buy_time, currCount);
}

Allowance VIPModel::ArenaShopRefreshCount(int currCount) const {
    return search(*this, &config_vip::arena_shop_refresh_time, currCount);
}

Allowance VIPModel::TeamShopRefreshCount(int currCount) const {
    return search(*this, &config_vip::guild_shop_buy_time, currCount);
}

Allowance VIPModel::MysteryShopRefreshCount(int currCount) const {
    return search(*this, &config_vip::mystery_shop_buy_time, currCount);
}

Allowance VIPModel::EquipShopRefreshCount(int currCount) const {
    return search(*this, &config_vip::equip_shop_buy_time, currCount);
}

Allowance VIPModel::GoldenCount(int currCount) const {
    return search(*this, &config_vip::coin_buy_time, currCount);
}

Allowance VIPModel::HardDungeonCount(int currCount) const {
    return search(*this, &config_vip::dungeon_hard_buy_time, currCount);
}

Allowance VIPModel::BabelResetCount(int currCount) const {
    return search(*this, &config_vip::babel_reset_time, currCount);
}

Allowance VIPModel::BuyForgePoint(int currCount) const {
    // `levelNeeded` keeps its default of `kNone` even when the price is `kNone` too, so the result
    // never points to a higher level.
    return allowanceOf(pricesAt(myVipLv, &config_vip::forge_buy_time), currCount);
}

Allowance VIPModel::BabelShopRefreshCount(int currCount) const {
    return allowanceOf(pricesAt(myVipLv, &config_vip::babel_shop_buy_time), currCount);
}

Allowance VIPModel::WeiTuoCount(int currCount) const {
    return allowanceOf(pricesAt(myVipLv, &config_vip::weituo_rmb_buy_time), currCount);
}

int VIPModel::ShaodangCount() const {
    return tables().vipDic.at(myVipLv)->clean_up_time;
}

int VIPModel::SkillPointMax() const {
    return tables().vipDic.at(myVipLv)->skillPointMax;
}

bool VIPModel::IsCanFastClean() const {
    if (ShaodangCount() > 0) return true;
    // The search starts at the player's own level, which has just failed the same test, so the
    // message names a higher one if any grants sweeps.
    const int needed = firstLevelThat(*this, [](const config_vip& row) { return row.clean_up_time > 0; });
    MessageBox::showMessage(lan("UI_label_vip_buy_new_1", needed));
    return false;
}

void VIPModel::describe(Members<VIPModel>& members) {
    VELMORA_FIELDS(members, myVipLv, perVipExp, recharge_num, userRechargeAwards, buyList, levelAward, activeConfig);
    VELMORA_GETTERS(members, instance, MaxVip);
    VELMORA_METHODS(members, GetUserVip, GetVipLevelAward, IsVIP, ShaodangCount, SkillPointMax, IsCanFastClean,
                    IsCanAutoFight, IsCanLotteryTen);
    VELMORA_METHODS(members, BuyEnergyMoney, BuyArenaChallageMoney, BuyGuildChallageMoney, ArenaShopRefreshCount,
                    TeamShopRefreshCount, MysteryShopRefreshCount, EquipShopRefreshCount, GoldenCount);
    VELMORA_METHODS(members, HardDungeonCount, BabelResetCount, BuyActivityMoney, BuySkillPoint, BuyForgePoint,
                    BabelShopRefreshCount, WeiTuoCount);
}

VELMORA_SCRIPT_CLASS(VIPModel);

}  // namespace velmora

/*
 * Names, for each economy table, the members of its row struct that take part in describing it. A
 * `describe` is handed a `Members` object for its own row type and passes it names in up to two
 * groups: plain fields through VELMORA_FIELDS, and texts kept as an underscored field behind a
 * getter through VELMORA_LOCALISED. The bodies share no state and do not depend on each other, so
 * a new column needs a member in the struct and its name in one of the two lists here.
 */
#include "foundation/config/rows/EconomyRows.h"

#include "foundation/config/RowMembers.h"

namespace velmora {

void config_base::describe(Members<config_base>& members) {
    VELMORA_FIELDS(members, id, desc);
    // The struct holds this text as `_value` and reads it through `value()`; the list takes the
    // bare name, without the underscore.
    VELMORA_LOCALISED(members, value);
}

void config_level::describe(Members<config_level>& members) {
    VELMORA_FIELDS(members, id, exp, point, energyMax, friendMax, gotEnergy, heroExp, equipExp, jobExp, jobCoin,
                   expeditionCoin, skillLevelUpCoin, hg, eg1, eg2, sg);
}

void config_vip::describe(Members<config_vip>& members) {
    VELMORA_FIELDS(members, id, auto_fight, ten_lottery, arena_cd_del, chapter_buy_time, energy_buy_time,
                   arena_buy_time, arena_shop_refresh_time, clean_up_time, need_exp, skill_point_buy_time,
                   forge_buy_time, babel_shop_buy_time, babel_reset_time, weituo_rmb_buy_time, coin_buy_time,
                   dungeon_hard_buy_time, mystery_shop_buy_time, guild_shop_buy_time, skillPointMax, dailyAward,
                   guild_boss_buy_time, weituo_times_buy_time, weituo_refresh_buy_time, reach_award,
                   equip_shop_buy_time, more_exp_coin);
    // Kept out of the long list above because the struct has no plain `authority_desc` field, only
    // `_authority_desc` and its getter.
    VELMORA_LOCALISED(members, authority_desc);
}

void config_recharge::describe(Members<config_recharge>& members) {
    VELMORA_FIELDS(members, id, rmb, money, first_rmb, recommend, icon, pay_sku, second_rmb);
    VELMORA_LOCALISED(members, desc);
}

void config_rechargeGift::describe(Members<config_rechargeGift>& members) {
    VELMORA_FIELDS(members, id, money, icon, pay_sku, limitType, period, limit, awards, otheraward);
    VELMORA_LOCALISED(members, name, desc);
}

void config_lottery::describe(Members<config_lottery>& members) {
    VELMORA_FIELDS(members, id, normalPrice, normalDropId, advancePrice, advanceDropId, superPrice, superDropId);
}

void config_lucky_chest::describe(Members<config_lucky_chest>& members) {
    VELMORA_FIELDS(members, id, exp, minLevel, data);
}

void config_lucky_shop::describe(Members<config_lucky_shop>& members) {
    VELMORA_FIELDS(members, id, type, changeID, count, price, str, weight, lv, maxLevel, saleOff, level, att, pos);
}

void config_diamond_shop::describe(Members<config_diamond_shop>& members) {
    VELMORA_FIELDS(members, id, type, changeID, count, price, str);
}

}  // namespace velmora

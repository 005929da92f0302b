#pragma once

#include "foundation/config/Row.h"

namespace velmora {

/// A named constant of the game.
struct config_base {
    std::string id;
    std::string _value;
    std::string desc;

    std::string value() const { return localised("config_base__value__", id, _value); }
    static void describe(Members<config_base>& members);
};

/// Everything that goes by level, be it a player's, a hero's or a piece's.
struct config_level {
    int id = 0;
    int exp = 0;
    int point = 0;
    int energyMax = 0;
    int friendMax = 0;
    int gotEnergy = 0;
    int heroExp = 0;
    int equipExp = 0;
    int jobExp = 0;
    int jobCoin = 0;
    int expeditionCoin = 0;
    int skillLevelUpCoin = 0;
    double hg = 0;   ///< Scales base attributes; read at break-through grade + 1.
    double eg1 = 0;  ///< Scales a piece's attributes of mode 1, as `eg2` does those of mode 2.
    double eg2 = 0;
    double sg = 0;

    static void describe(Members<config_level>& members);
};

/// A VIP level. A `_buy_time` or `_time` text is a JSON list: the price of the first purchase, the second...
struct config_vip {
    int id = 0;
    int auto_fight = 0;
    int ten_lottery = 0;
    int arena_cd_del = 0;
    std::string chapter_buy_time;
    std::string energy_buy_time;
    std::string arena_buy_time;
    std::string arena_shop_refresh_time;
    int clean_up_time = 0;
    int need_exp = 0;
    std::string _authority_desc;
    std::string skill_point_buy_time;
    std::string forge_buy_time;
    std::string babel_shop_buy_time;
    std::string babel_reset_time;
    std::string weituo_rmb_buy_time;
    std::string coin_buy_time;
    std::string dungeon_hard_buy_time;
    std::string mystery_shop_buy_time;
    std::string guild_shop_buy_time;
    int skillPointMax = 0;
    std::string dailyAward;
    std::string guild_boss_buy_time;
    std::string weituo_times_buy_time;
    std::string weituo_refresh_buy_time;
    std::string reach_award;  ///< JSON
    std::string equip_shop_buy_time;
    std::string more_exp_coin;

    std::string authority_desc() const { return localised("config_vip__authority_desc__", id, _authority_desc); }
    static void describe(Members<config_vip>& members);
};

/// Diamonds for money.
struct config_recharge {
    int id = 0;
    int rmb = 0;       ///< Diamonds gained.
    double money = 0;  ///< The price.
    int first_rmb = 0;
    int recommend = 0;
    std::string _desc;    ///< In parts split by "#".
    std::string icon;     ///< Under Icons/.
    std::string pay_sku;  ///< The store's product id.
    int second_rmb = 0;

    std::string desc() const { return localised("config_recharge__desc__", id, _desc); }
    static void describe(Members<config_recharge>& members);
};

/// A gift pack for money.
struct config_rechargeGift {
    int id = 0;
    double money = 0;
    std::string _name;
    std::string _desc;
    std::string icon;     ///< Under Icons/.
    std::string pay_sku;  ///< The store's product id.
    int limitType = 0;
    int period = 0;
    int limit = 0;
    std::string awards;  ///< JSON
    std::string otheraward;

    std::string name() const { return localised("config_rechargeGift__name__", id, _name); }
    std::string desc() const { return localised("config_rechargeGift__desc__", id, _desc); }
    static void describe(Members<config_rechargeGift>& members);
};

/// The three kinds of summon.
struct config_lottery {
    int id = 0;
    std::string normalPrice;  ///< "payment_amount" or "payment_amount_item"; payment 1 is diamonds.
    int normalDropId = 0;
    std::string advancePrice;
    int advanceDropId = 0;
    std::string superPrice;
    int superDropId = 0;

    static void describe(Members<config_lottery>& members);
};

/// A level of the lucky chest.
struct config_lucky_chest {
    int id = 0;
    int exp = 0;
    int minLevel = 0;
    std::string data;  ///< JSON

    static void describe(Members<config_lucky_chest>& members);
};

/// An offer of the lucky shop.
struct config_lucky_shop {
    int id = 0;
    int type = 0;
    int changeID = 0;
    int count = 0;
    std::string price;
    std::string str;
    int weight = 0;
    int lv = 0;
    int maxLevel = 0;
    int saleOff = 0;
    int level = 0;
    std::string att;
    int pos = 0;

    static void describe(Members<config_lucky_shop>& members);
};

/// An offer of the diamond shop.
struct config_diamond_shop {
    int id = 0;
    int type = 0;
    int changeID = 0;
    int count = 0;
    std::string price;  ///< "payment_amount" or "payment_amount_item"; payment 1 is diamonds.
    std::string str;

    static void describe(Members<config_diamond_shop>& members);
};

}  // namespace velmora

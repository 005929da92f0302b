#pragma once

#include <array>
#include <string_view>

namespace velmora {

class FightRoleModel;

/// The text keys and sprites of what a fighter is judged by: attack in each of the six elements, all elements, and
/// then HP, shield, speed and critical chance.
inline constexpr std::array<std::string_view, 11> attStr{
    "atts.atkV",         "atts.atkV",   "atts.atkV",    "atts.atkV",   "atts.atkV",    "atts.atkV",
    "UI_fight_parter_0", "atts.hpMaxV", "atts.shieldV", "atts.speedV", "atts.criOddsV"};
inline constexpr std::array<std::string_view, 11> iconArray{
    "sh_wuli", "sh_huoyan", "sh_bingleng", "sh_shandian", "sh_hundun", "sh_shensheng",
    "",        "shengming", "hudun",       "sudu",        "baoji"};

struct MainDamage {
    /// An index into `attStr` and `iconArray`.
    int kind = 0;
    int attack = 0;
};

MainDamage GetMainDamage(const FightRoleModel& fighter, int atkType);

}  // namespace velmora

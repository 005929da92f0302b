#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A switch that is kept on the device for each player, and is off at first.
struct FightPreference {
    std::string_view keyPrefix;

    bool isOn() const;
    void set(bool isOn) const;

private:
    std::string key() const;
};

namespace fightPreference {
inline constexpr FightPreference kAutoUseSkill{"game1_fight_auto_use_skill_"};
inline constexpr FightPreference kDoubleSpeed{"game1_fight_double_speed_"};
inline constexpr FightPreference kShakeAtFinish{"fight_finish_shake_"};
}  // namespace fightPreference

}  // namespace velmora

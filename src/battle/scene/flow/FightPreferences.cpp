/*
 * Stores on/off switches as integers in the device's preferences, on from 1 upwards.
 */
#include "battle/scene/flow/FightPreferences.h"

#include "platform/engine/Preferences.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"

namespace velmora {

bool FightPreference::isOn() const {
    return Preferences::instance().getInt(key()) >= 1;
}

void FightPreference::set(bool isOn) const {
    Preferences::instance().setInt(key(), isOn);
}

std::string FightPreference::key() const {
    const auto profile = LocalPlayer::profile();
    // For uid 42 double speed is kept under "game1_fight_double_speed_42"; without a profile the
    // number is 0.
    return std::string(keyPrefix) + std::to_string(profile ? profile->uid : 0);
}

}  // namespace velmora

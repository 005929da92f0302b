#pragma once

#include <optional>
#include <string_view>

#include "foundation/json/JsonData.h"

/// Whether something waits for the player behind a button of the town. An empty answer means that it is not known yet.
namespace velmora::badgeRules {

/// A button that shows while its `config_activity` row runs.
struct TimedActivity {
    std::string_view button;
    int activity;
};

inline constexpr TimedActivity kTimedActivities[] = {
    {"btn_zhuanpan", 28}, {"btn_moban", 29}, {"btn_xunbao", 30}, {"btn_xunbao2", 31}, {"btn_card", 33}};
/// It shows only while the server's record of it is running too.
inline constexpr TimedActivity kLimitedSummon{"btn_xianshi", 25};

/// Absent without such a `config_activity` row.
JsonData activityData(int activity);
/// Neither its first second nor its last counts.
bool isRunning(int activity);

bool hasFriendRequest();
bool hasFreeSummon();
bool hasItemToOpen();
bool canImproveMainCharacter();
std::optional<bool> canImproveAHero();
std::optional<bool> hasFreeTowerReset();

/// Negative once it can no longer be bought.
int limitedGiftSecondsLeft();
/// One that is bought can be claimed for a day longer.
bool isLimitedGiftOffered();
/// False until the player has claimed a first one.
bool hasFurtherRechargeAward();
std::optional<bool> hasLevelGift();

}  // namespace velmora::badgeRules

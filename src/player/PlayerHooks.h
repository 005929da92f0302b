#pragma once

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

struct config_achievement;

/// What the player's models need of the layers built on them. The application fills these.
struct PlayerHooks {
    /// The reward pop-up, given an array of award entries that is not empty.
    static inline CallbackOf<const JsonData&> showRewards;
    static inline CallbackOf<Row<config_achievement>> showAchievement;

    /// The badges of what can be strengthened, and those of the roles' empty slots.
    static inline Callback checkAllStrength, checkRoleRedPoint;
    /// After an award has added to the `GemStock`.
    static inline Callback reloadGemList;
    /// A hero or what a fighter wears has changed, so the line-up must be built again.
    static inline Callback outdateLineUp;
    /// The player has risen by exactly one level.
    static inline Callback levelGained;
    /// Given the "breakShopData" of a reply.
    static inline CallbackOf<const JsonData&> stockLimitShop;

    static inline Callback refreshRuneView;
    /// Plays the outcome of strengthening a rune and then calls back. False when no dialog is open to do so.
    static inline Delegate<bool(bool success, Callback finished)> playRuneStrengthening;

    /// In diamonds, given how often energy has been bought today.
    static inline Delegate<int(int timesBought)> energyPrice;
    static inline Delegate<int()> vipLevel;
};

}  // namespace velmora

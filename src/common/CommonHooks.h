#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"

// What the shared widgets need of the features that are built on them. The application fills these.
namespace velmora {

class UserHeroVO;
struct config_chapter;
struct config_dungeon;

struct RewardHooks {
    static inline CallbackOf<bool> showTutorialOverlay;
    /// The `openDesc` of each feature that has just been unlocked, in the order in which they will be announced.
    static inline Delegate<std::vector<std::string>()> newlyOpenedFeatures;
    /// Gives what opens the limited shop, or nothing while it has no offer.
    static inline Delegate<Callback()> limitShopOpener;
    /// Opens the details of a hero that the pop-up presents.
    static inline CallbackOf<std::shared_ptr<UserHeroVO>> showHeroDetails;
};

/// In the order of their fight types.
enum class StageKind { Normal, Hard, Hero, Activity };

struct DropListHooks {
    /// Why the feature of that name is locked; empty when it is open.
    static inline Delegate<std::string(std::string_view feature)> unlockCondition;

    /// The stage of that kind that the player is to clear next: the drop list offers the way to it and to every stage
    /// below it.
    static inline Delegate<int(StageKind)> progress;
    /// The first of the stage's star values.
    static inline Delegate<int(const config_dungeon&)> stars;
    static inline Delegate<int(const config_dungeon&)> hardFightsLeft;
    /// Fetches the campaign's progress if it has not come yet, and calls back once it has come or failed to.
    static inline CallbackOf<Callback> withProgress;
    /// Why an activity chapter is closed, by level or by calendar; empty when it is open.
    static inline Delegate<std::string(const config_chapter&)> activityClosedReason;
    static inline Delegate<std::string(const config_dungeon&)> activityChallengeCondition;

    /// Each screen that may lie under the drop list adds what hides it.
    static inline CallbackList<> leavingForSource;
    static inline CallbackOf<StageKind, int /*chapter*/, int /*stage*/> openStage;
    static inline Callback openSummons, openTower, openLuckyChest, openExpedition;

    /// Uses one of a stack, and calls back on success.
    static inline CallbackOf<int /*stack*/, Callback> useItem;
};

struct TooltipHooks {
    /// Where the equipment tip's button stands, in whole design units; 0 once no tip shows one.
    static inline CallbackOf<int> equipButtonHeight;
};

struct EnergyHooks {
    struct Offer {
        /// Set when the player's VIP level is too low to buy at all.
        std::optional<int> vipLevelNeeded;
        int price = 0;
        int timesPerDay = 0;
    };
    static inline Delegate<Offer(int timesBought)> offer;
    /// Opens the VIP screen, whose jumps close the campaign's sweep view.
    static inline Callback showVip;
};

}  // namespace velmora

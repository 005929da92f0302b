/*
 * Decides which main page badges and offers apply, from the player's models, the config tables and
 * server time. The rules keep no state of their own, though some have RedPointModel recompute a
 * badge before reading it. Rules that return an optional give no value while the data they depend
 * on has not arrived, which callers must tell apart from false.
 */
#include "mainpage/BadgeRules.h"

#include "activities/ActivityController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "mainpage/MainPageHooks.h"
#include "mainpage/ModuleOpenController.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "screen/badges/RedPointModel.h"
#include "shop/VIPModel.h"
#include "social/chat/ChatController.h"
#include "social/friends/FriendsModel.h"

namespace velmora::badgeRules {
namespace {

constexpr int kMostStars = 5;
constexpr int kRuneSlots = 6;
constexpr int kSecondsPerDay = 86400;

bool isUnlocked(std::string_view feature) {
    return ModuleOpenController::instance().IsModelOpen(feature, true);
}

bool freshState(RedPointFunction badge) {
    // GetState is read after Update, so the answer reflects the present data.
    RedPointModel::instance().Update(badge);
    return RedPointModel::instance().GetState(badge);
}

bool hasShardsForAStar(const GrowthColumns& row, double star) {
    const JsonData growth = row.growth_Json();
    const int owned = UserModel::instance().GetItemsCount(growth["chipId"].toInt());
    // Shards count only below five stars, and owning exactly the needed number is enough.
    return star < kMostStars && owned >= UserHeroVO::GetStarNeedCount(growth, float(star));
}

bool hasBetterRune(const UserHeroVO* hero, const UserRoleVO* role) {
    for (int slot = 0; slot < kRuneSlots; ++slot)
        if (RuneModel::instance().GetRuneRed(hero, role, slot)) return true;
    return false;
}

}  // namespace

JsonData activityData(int activity) {
    const auto row = tables().cfgActivityDict.find(activity);
    // An activity without a row gives an absent JsonData instead of an error.
    return row ? JsonMapper::ToObject(row->data()) : JsonData();
}

bool isRunning(int activity) {
    const JsonData data = activityData(activity);
    const int now = TimeFormatUtil::serverTime();
    // Both ends are excluded: with start 100 and end 200, it runs from 101 to 199.
    return data["start"].toInt() < now && now < data["end"].toInt();
}

bool hasFriendRequest() {
    const FriendsModel& friends = FriendsModel::instance();
    const auto isRequest = [](const JsonData& message) {
        return FriendsModel::MessageType(message["type"].toInt()) == FriendsModel::MessageType::Application;
    };
    // Either a stored application or a pushed friend message flag is enough.
    return std::ranges::any_of(friends.friendsMessages, isRequest) ||
           PushKind(friends.point_control.msg) == PushKind::FriendMessages;
}

bool hasFreeSummon() {
    return freshState(RedPointFunction::lotter);
}

bool hasItemToOpen() {
    constexpr int kFirstPageOfBoxes = 10;
    return std::ranges::any_of(UserModel::instance().userItems, [](const auto& stack) {
        const auto item = tables().itemDic.find(stack->itemType);
        // Each stack is judged by itself: if opening takes 5, a stack of 4 does not count, even
        // beside another stack of the same item.
        return item && item->page >= kFirstPageOfBoxes && item->useDrops != 0 && stack->num >= item->useCount;
    });
}

bool canImproveMainCharacter() {
    const UserRoleVO& role = UserModel::instance().mainRole();
    if (hasShardsForAStar(*UserRoleVO::config(), role.star)) return true;
    // Once breakthrough is unlocked its badge settles the answer; runes are looked at only while
    // it is locked.
    if (isUnlocked(ModuleName::BreakThrough)) return freshState(RedPointFunction::role_breakthrough);
    return isUnlocked(ModuleName::Runes) && hasBetterRune(nullptr, &role);
}

std::optional<bool> canImproveAHero() {
    if (!RoleMercenaryModel::instance().hasRoster) return std::nullopt;
    const bool hasRunes = isUnlocked(ModuleName::Runes);
    // 0 leaves the rune check open to every hero; any other id limits it to that hero.
    const int runeHero = RuneModel::instance().frist_rune_red_hero;
    return std::ranges::any_of(tables().heroDic.rows(), [&](const auto& row) {
        const auto hero = RoleMercenaryModel::instance().hero(row->id);
        // For a hero not yet owned, the question is whether there are enough shards to get it.
        if (!hero) return UserModel::instance().GetItemsCount(row->chipId) >= row->fragment;
        // A hero at five stars does not count, whatever its runes.
        if (hero->star >= kMostStars) return false;
        return hasShardsForAStar(*row, hero->star) ||
               (hasRunes && (runeHero == 0 || runeHero == row->id) && hasBetterRune(hero.get(), nullptr));
    });
}

std::optional<bool> hasFreeTowerReset() {
    const auto resets = MainPageHooks::towerResetsToday();
    if (!resets) return std::nullopt;
    // True only if no reset was used today and the first one costs nothing.
    return *resets == 0 && VIPModel::instance().BabelResetCount(0).price == 0;
}

int limitedGiftSecondsLeft() {
    // Goes negative after the end: ct 1000, a length of 600 and a server time of 1700 give -100.
    return UserModel::instance().profile().ct + tables().intConstant("xianShiLiBaoTime") - TimeFormatUtil::serverTime();
}

bool isLimitedGiftOffered() {
    constexpr int kBought = 1;
    const auto& times = UserModel::instance().timesVO;
    const int secondsLeft = limitedGiftSecondsLeft();
    // For one day after the end, up to and including 86400 seconds, the offer remains if one of
    // the three gifts is marked as bought. While time is left, no purchase is needed.
    if (!times || secondsLeft < -kSecondsPerDay) return false;
    return secondsLeft >= 0 || times->xianShiLiBao == kBought || times->xianShiLiBao1 == kBought ||
           times->xianShiLiBao2 == kBought;
}

bool hasFurtherRechargeAward() {
    return !VIPModel::instance().userRechargeAwards.empty() && ActivityController::hasUnclaimedRechargeTier();
}

std::optional<bool> hasLevelGift() {
    const JsonData& activities = ActivityController::instance().activityData();
    if (activities.isAbsent()) return std::nullopt;
    const int openTime = activityData(ActivityController::kLevelGifts)["openTime"].toInt();
    for (const JsonData& gift : activities[std::to_string(ActivityController::kLevelGifts)]["lvs"].elements()) {
        // The player's level must reach the gift's, and its own deadline must lie ahead: openTime
        // 1000 and reachTime 500 allow it up to 1499.
        if (gift["lv"].toInt() <= UserModel::instance().profile().level &&
            TimeFormatUtil::serverTime() < openTime + gift["reachTime"].toInt())
            return true;
    }
    return false;
}

}  // namespace velmora::badgeRules

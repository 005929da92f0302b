// Loading the player's records at start-up, and taking in a changed profile.

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/SelfAnalyze.h"
#include "net/Post.h"
#include "net/UrlConfig.h"
#include "net/bridge/Attribution.h"
#include "net/bridge/JPushSdk.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Errors.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/Preferences.h"
#include "player/PlayerHooks.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

/// Reaching it counts as having taken to the game.
constexpr int kAttributedLevel = 4;
/// Every player starts on it: a profile below it is a damaged reply, and every screen that shows the level would fail
/// on it until the next login.
constexpr int kFirstLevel = 1;

/// A loader tells nobody of a failure but its caller: given no `onFailure`, it calls back as after a success, and the
/// store keeps what it held.
void load(ActionConfig::Action action, CallbackOf<const JsonData&> fill, UserModel::Loaded given,
          UserModel::Failed onFailure) {
    const UserModel::Loaded callback = atMostOnce(std::move(given));
    if (!onFailure) onFailure = [callback](const Response&) { callback(UserModel::instance().userInfo()); };
    // Start-up has a veil of its own, with a progress bar.
    const PostOptions options{.veil = !LoadingController::instance().isLoading(),
                              .refusal = Refusal::Silent,
                              .neverReloads = true,
                              .onFailed = onFailure};
    post(action, {}, options, [fill, callback, onFailure](const Response& reply) {
        if (!log::guarded([&] { fill(reply.data); })) return onFailure({.message = lan("UI_config_damaged")});
        callback(UserModel::instance().userInfo());
    });
}

/// Throws when `list`, which replaces one of the store's, is empty where the store holds what the server would list.
template <class Record>
void refuseEmptyInPlaceOf(const std::vector<std::shared_ptr<Record>>& list, bool holdsListed, std::string_view what) {
    if (list.empty() && holdsListed) throw FormatError(fmt::format("The reply holds none of the player's {}", what));
}

bool wantsPushNotifications(int uid) {
    const std::string key = fmt::format("{}jpush", uid);
    return !Preferences::instance().has(key) || Preferences::instance().getInt(key) == 1;
}

void reportToAttribution(int level) {
    const JsonData values = JsonData::object({{"af_uid", PlatformInterface::instance().vantrUid},
                                              {"user", std::to_string(level)},
                                              {"server", UrlConfig::server}});
    try {
        attribution::trackRichEvent("af_user", values);
    } catch (const std::exception& error) {
        log::warning("The attribution service failed: {}", error.what());
    }
}

void announceLevel(int level) {
    if (level == kAttributedLevel) reportToAttribution(level);
    PlatformInterface::instance().trackUserDefineEvent(formatText(PlatformInterface::HALVEX_LEVEL, level));
    PlayerHooks::levelGained();
}

std::vector<int> idsIn(std::string_view list) {
    std::vector<int> ids;
    for (const std::string& piece : text::split(list, ','))
        if (const auto id = tryParseInt(piece)) ids.push_back(*id);
    return ids;
}

}  // namespace

void UserModel::getUserInfo(Loaded callback, Failed onFailure) {
    load(ActionConfig::USER_GETUSER, bind(this, &UserModel::takeProfile), callback, onFailure);
}

std::optional<std::string_view> UserModel::missingFromProfile(const JsonData& profile) {
    static constexpr std::string_view kMembers[] = {"uid", "level", "exp", "coin", "rmb", "energy"};
    const auto missing =
        std::ranges::find_if(kMembers, [&](std::string_view member) { return !profile.Contains(member); });
    return missing == std::end(kMembers) ? std::nullopt : std::optional(*missing);
}

void UserModel::takeProfile(const JsonData& data) {
    const auto user = data.GetType<UserVO>();
    if (!user) throw NullError("The reply holds no profile");
    if (user->level < kFirstLevel) throw FormatError(fmt::format("The reply's profile is of level {}", user->level));
    // Without a player's uid the stores of the player, and the push socket's login, would be nobody's.
    if (user->uid <= 0) throw FormatError(fmt::format("The reply's profile is of no player: uid {}", user->uid));
    // Without a currency, it would show none of it.
    if (const auto missing = missingFromProfile(data))
        throw FormatError(fmt::format("The reply's profile is without its {}", *missing));
    PlayerScope::enter(UrlConfig::server, user->uid);
    setUserInfo(user);
    PlatformInterface::instance().setPlayerInfo(std::to_string(user->uid), user->name, UrlConfig::server);
    SelfAnalyze::setUserId(fmt::format("{}_{}", user->uid, UrlConfig::server));
    DiffUserInfo();
    if (wantsPushNotifications(user->uid)) JPushSdk::initInfo();
}

void UserModel::getUserRoles(Loaded callback, Failed onFailure) {
    const auto fill = [this](const JsonData& data) {
        // Every player has a main character, the first of the list: without it, another would take its place.
        if (listIn(data).Count() == 0 || !data[0].IsObject()) throw FormatError("The reply holds no main character");
        auto roles = ownCharactersIn(data);
        if (roles.empty()) throw FormatError("The reply holds no main character");
        userRoles = std::move(roles);
        DiffRoleExp();
        installRoles();
    };
    load(ActionConfig::USEROLE_GET_USER_ROLES, fill, callback, onFailure);
}

void UserModel::getUserEquips(Loaded callback, Failed onFailure) {
    const auto fill = [this](const JsonData& data) {
        userEquips = piecesInPlaceOfOwn(data);
        installRoles();
    };
    load(ActionConfig::USEREQUIP_GET_USER_EQUIPS, fill, callback, onFailure);
}

void UserModel::getUserSkills(Loaded callback, Failed onFailure) {
    const auto fill = [this](const JsonData& data) {
        // Every player has the main character's skills, which it fights by: a reply without any is a damaged one.
        auto skills = skillsInPlaceOfOwn(data);
        if (skills.empty()) throw FormatError("The reply holds none of the main character's skills");
        userSkills = std::move(skills);
        installRoles();
    };
    load(ActionConfig::USERSKILL_GETUSERSKILLS, fill, callback, onFailure);
}

void UserModel::getUserItems(Loaded callback, Failed onFailure) {
    const auto fill = [this](const JsonData& data) {
        ItemList stacks = onceEach(recordsIn<UserItemVO>(data), &UserItemVO::id);
        // A player can use up every stack, and then the server lists none. The start-up takes that as it comes; during
        // the play a list emptied where the store holds some would take them away until the next reload. The veil
        // says nothing of it: it shows for any request, and as a fight opens.
        if (!isStartingUp)
            refuseEmptyInPlaceOf(
                stacks, std::ranges::any_of(userItems, [](const auto& stack) { return stack->num > 0; }), "stacks");
        userItems = std::move(stacks);
        installRoles();
    };
    load(ActionConfig::USERITEM_GETUSERITEMS, fill, callback, onFailure);
}

EquipList UserModel::piecesInPlaceOfOwn(const JsonData& list) const {
    EquipList pieces = onceEach(wholeList(list, piecesOfKnownKinds(listIn(list))), &UserEquipVO::id);
    // The main character's weapon is never taken off, only changed for another, and a piece that is worn is never
    // used up or sold: once he wears one, the server lists one for good.
    refuseEmptyInPlaceOf(pieces, !userRoles.empty() && userRoles.front()->equipWeapon > 0, "pieces");
    return pieces;
}

SkillList UserModel::skillsInPlaceOfOwn(const JsonData& list) const {
    SkillList skills = onceEach(wholeList(list, skillsOfKnownKinds(listIn(list))), &UserSkillVO::id);
    // Skills that are learnt are never taken away.
    refuseEmptyInPlaceOf(skills, !userSkills.empty(), "skills");
    return skills;
}

bool UserModel::reinstallUserInfo(const UserVO& user) {
    if (!userInfo_) return false;
    if (user.level < kFirstLevel) {
        log::warning("A profile of level {} was left out, and the one before it kept", user.level);
        return false;
    }
    if (user.uid <= 0) {
        log::warning("A profile of no player, uid {}, was left out, and the one before it kept", user.uid);
        return false;
    }
    DiffUserInfo();
    *userInfo_ = user;
    notice(UserChangeType::info);
    if (userInfo_->level == oldInfo->level + 1) announceLevel(userInfo_->level);
    DiffAchievement();
    return true;
}

void UserModel::DiffAchievement() {
    const std::string reached = profile().achievements;
    const std::string key = fmt::format("{}achievements", profile().uid);
    const std::string seen = Preferences::instance().getString(key);
    if (reached.empty() || reached == seen) return;

    const std::vector<int> seenIds = idsIn(seen);
    std::vector<int> fresh = idsIn(reached);
    std::erase_if(fresh, [&](int id) { return std::ranges::count(seenIds, id) > 0; });
    if (const auto row = fresh.empty() ? nullptr : tables().achievementDict.find(fresh.front()))
        PlayerHooks::showAchievement(row);
    Preferences::instance().setString(key, reached);
}

}  // namespace velmora

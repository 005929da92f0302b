// The store's requests that change the profile or the main character.

#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "player/PlayerHooks.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr std::string_view kRestartGame = "重启游戏";
// Only the button word is shared here. Options that hold a handler are built inside each request,
// because the handler captures that call's own callback.
const PostOptions kOffersRestart{.reloadWord = kRestartGame};

/// For an action whose whole effect comes by the side channel.
RequestCallBack thenCall(Callback callback) {
    // The reply goes unread. The callback is copied into the handler, so it outlives the call that
    // sent the request.
    return [callback](const Response&) { callback(); };
}

/// For an action that is answered with the main character.
void growMainRole(ActionConfig::Action action, WebForm fields, Callback callback) {
    // The reply is checked first, then written over the held character, and only then is the
    // caller told, so the callback already reads the grown values from `mainRole()`.
    post(action, std::move(fields), kOffersRestart, [callback](const Response& reply) {
        // A record without what every character's holds would take it from him: it throws, and he stays as he was.
        ownCharacterIn(reply.data);
        // The held record is changed in place rather than replaced in `userRoles`, so those who
        // share its pointer see the growth too.
        UserModel::instance().mainRole().cloneAtt(reply.data);
        callback();
    });
}

}  // namespace

void UserModel::GetUserTimes(Callback callback) {
    post(ActionConfig::USERTIMES_GETUSERTIMES, {}, [this, callback](const Response& reply) {
        // All three values are read into locals before one is stored. If reading the record
        // throws, `timesVO` and both flags stay as they were together, not half new and half old.
        auto times = recordIn<UserTimesVO>(reply.data);
        const int liked = reply.data["facebookLike"].toInt(), firstAward = reply.data["firstRechargeAward"].toInt();
        timesVO = std::move(times);
        facebookLike = liked;
        firstRechargeAward = firstAward;
        callback();
    });
}

void UserModel::GetStarAppAward(Callback callback) {
    post(ActionConfig::USERTIMES_GETSTARAPPAWARD, {}, [this, callback](const Response& reply) {
        // Only `timesVO` is renewed from this reply; `facebookLike` and `firstRechargeAward` are
        // left as they are.
        timesVO = recordIn<UserTimesVO>(reply.data);
        callback();
    });
}

void UserModel::ChangeName(const std::string& newName, Callback callback) {
    post(ActionConfig::USER_CHANGENAME, {{"name", newName}}, thenCall(callback));
}

void UserModel::ChangeLanguage(const std::string& language, Callback callback) {
    post(ActionConfig::USER_CHANGELANGUAGE, {{"language", language}}, thenCall(callback));
}

void UserModel::ChangeHeadIcon(const std::string& headIcon, Callback callback) {
    post(ActionConfig::USER_CHANGEHEADICON, {{"headIcon", headIcon}}, thenCall(callback));
}

void UserModel::ChangeUseAchievement(const std::string& achievementId, Callback callback) {
    post(ActionConfig::USER_CHANGEUSEACHIEVEMENT, {{"achievementId", achievementId}}, thenCall(callback));
}

void UserModel::BuyEnergy(Callback callback) {
    post(ActionConfig::USER_BUYENERGY, {}, kOffersRestart, [this, callback](const Response&) {
        if (!callback) return;
        // The side channel has counted this purchase already.
        const int earlierPurchases = std::max(0, profile().todayEnergyBuyTime - 1);
        PlatformInterface::instance().trackUserDefineEvent_Ex("energy", "energy_buy",
                                                              PlayerHooks::energyPrice(earlierPurchases),
                                                              PlatformInterface::kNone, PlayerHooks::vipLevel());
        callback();
    });
}

void UserModel::finishSpecialFT(Callback callback) {
    post(ActionConfig::USER_FINISHSPECIALFT, {}, kOffersRestart, thenCall(callback));
}

void UserModel::addOnePosition(RequestCallBack callback) {
    // The store is not touched here: the reply is handed to the caller as it came, and a refusal
    // shows as a floating message.
    post(ActionConfig::USER_ADDONEPOSITION, {}, {.refusal = Refusal::FloatingMessage, .reloadWord = kRestartGame},
         callback);
}

void UserModel::changeRolePosition(RequestCallBack given, std::shared_ptr<UserRoleVO> role1,
                                   std::shared_ptr<UserRoleVO> role2) {
    // Checked before anything is sent, since the fields below read both ids. A null role throws to
    // the caller and no request goes out.
    if (!role1 || !role2) throw NullError("It takes two roles to change places");
    // The same callback serves as the failure handler and is called after a success, so it is
    // wrapped to run once at the most, whichever path comes first.
    const RequestCallBack callback = atMostOnce(std::move(given));
    // The handler captures copies of both pointers, which keep the two records alive until the
    // reply, even if the caller lets go of them.
    post(ActionConfig::USERROLE_CHANGEROLEPOSTION, {{"roleId1", role1->id}, {"roleId2", role2->id}},
         {.reloadWord = kRestartGame, .onFailed = callback}, [=](const Response& reply) {
             // The new places are not read from the reply: the two records trade theirs, so 1 and
             // 4 become 4 and 1. After a failure nothing is swapped although the callback still
             // runs, so the caller must look at the reply to tell the two apart.
             std::swap(role1->position, role2->position);
             callback(reply);
         });
}

void UserModel::AddStar(Callback callback) {
    growMainRole(ActionConfig::USERROLE_ADDSTAR, {}, callback);
}

void UserModel::ComposeRune(int index, Callback callback) {
    growMainRole(ActionConfig::USERROLE_COMPOSERUNE, {{"index", index}}, callback);
}

void UserModel::DoEvolve(Callback callback) {
    growMainRole(ActionConfig::USERROLE_DOEVOLVE, {}, callback);
}

void UserModel::Sublimation(Callback callback) {
    growMainRole(ActionConfig::USERROLE_SUBLIMATION, {}, callback);
}

void UserModel::AddOneSublimationAtta(const std::string& att, Callback callback) {
    growMainRole(ActionConfig::USERROLE_ADDONESUBLIMATIONATTA, {{"att", att}}, callback);
}

void UserModel::ResetSublimation(Callback callback) {
    growMainRole(ActionConfig::USERROLE_RESETSUBLIMATION, {}, callback);
}

void UserModel::BreakThrough(Callback callback) {
    growMainRole(ActionConfig::USERROLE_BREAKTHROUGH, {}, callback);
}

void UserModel::LevelupOneSkill(int useItemType, CallbackOf<std::shared_ptr<UserSkillVO>> callback) {
    post(ActionConfig::USERROLE_LEVELUPONESKILL, {{"useItemType", useItemType}}, kOffersRestart,
         [this, callback](const Response& reply) {
             // Read before the store is changed: if this record does not read, the throw leaves
             // `userSkills` and the main character alone.
             auto upSkill = recordIn<UserSkillVO>(reply.data["upSkill"]);
             // The reply's list takes the place of the whole held one, not just of the skill that
             // rose. An unreadable entry, or an empty list while skills are held, throws before
             // the assignment.
             userSkills = skillsInPlaceOfOwn(reply.data["skills"]);
             // The list now holds new records, so the main character must be given them; otherwise
             // he would keep the skills from before the rise.
             mainRole().setSkills(userSkills);
             callback(std::move(upSkill));
         });
}

void UserModel::ChangeRoleAtkType(int targetAtkType, Callback callback) {
    post(ActionConfig::USERROLE_CHANGEROLEATKTYPE, {{"targetAtkType", targetAtkType}},
         [this, targetAtkType, callback](const Response&) {
             // The reply is not read for the type: the one that was asked for is set once the
             // server has agreed. `mainRole()` throws if the characters are not loaded.
             mainRole().atkType = targetAtkType;
             callback();
         });
}

void UserModel::LevelUp(int newLevel, int exp, int itemId, int itemNum, CallbackOf<int> given) {
    const CallbackOf<int> callback = atMostOnce(std::move(given));
    // A refusal and a success both end in the one callback with the reply's code, so the caller
    // must check the code before it takes the level as gained.
    post(ActionConfig::USERROLE_LEVELUP,
         {{"newLevel", newLevel}, {"exp", exp}, {"itemId", itemId}, {"itemNum", itemNum}},
         {.onRefused = [callback](const Response& reply) { callback(reply.code); }},
         [this, callback](const Response& reply) {
             // A record without what every character's holds would take his level from him: it throws, and he stays
             // as he was.
             const auto role = recordIn<UserRoleVO>(reply.data);
             // Level and experience come from the reply, not from the `newLevel` and `exp` that
             // were sent. Unlike `growMainRole`, this copies nothing else of the returned record.
             mainRole().level = role->level;
             mainRole().exp = role->exp;
             callback(reply.code);
         });
}

}  // namespace velmora

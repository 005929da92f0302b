#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/EnumNames.h"
#include "player/records/UserRoleVO.h"
#include "player/records/UserVO.h"

namespace velmora {

struct Response;

enum class UserChangeType { info = 1, roles = 2, skills = 3, equips = 4, items = 5 };
VELMORA_ENUM_NAMES(UserChangeType, info, roles, skills, equips, items);

using RoleList = std::vector<std::shared_ptr<UserRoleVO>>;
using ItemList = std::vector<std::shared_ptr<UserItemVO>>;

/// Everything that the logged-in player owns, apart from heroes, runes and gems, and the requests that change the
/// profile and the main character. Merges announce themselves to `userChange`; loaders and requests do not.
class UserModel {
public:
    using Loaded = CallbackOf<std::shared_ptr<UserVO>>;
    using Failed = CallbackOf<const Response&>;

    static UserModel& instance();

    /// Null until it is loaded. It stays the same record until the next login.
    const std::shared_ptr<UserVO>& userInfo() const { return userInfo_; }
    /// Also switches to the profile's language.
    void setUserInfo(std::shared_ptr<UserVO> user);
    /// Both throw `NullError` until they are loaded.
    UserVO& profile() const;
    UserRoleVO& mainRole() const;

    /// Gold, level, experience and energy before the last change of the profile.
    std::shared_ptr<UserVO> oldInfo = std::make_shared<UserVO>();
    /// The main character's level and experience as of the last `DiffRoleExp`.
    std::shared_ptr<UserRoleVO> oldUserRoleVO = std::make_shared<UserRoleVO>();
    /// The main character comes first.
    RoleList userRoles;
    /// Worn or not.
    EquipList userEquips;
    SkillList userSkills;
    ItemList userItems;
    /// Null until `GetUserTimes` is answered.
    std::shared_ptr<UserTimesVO> timesVO;
    /// Not 0 once these awards are taken.
    int facebookLike = 0;
    int firstRechargeAward = 0;

    /// `userChange.add(bind(this, &BagView::refresh))`. A listener that throws is dropped.
    CallbackList<UserChangeType> userChange;

    /// Of the last stack of that `config_item` row; stacks are not added up.
    int GetItemsCount(int itemType) const;
    int GetItemsCountById(int itemid) const;
    int GetMaxLevel();
    /// The power of the main character and the four strongest heroes.
    int GetTop5Power() const;

    // Merging what the server reports. The records given become the held ones.
    /// A stack's `num` is its new total, and 0 removes it.
    bool updateItems(const ItemList& items);
    /// A reply's awards record each stack as it stood when that award came, and its side channel the stacks as the
    /// whole request left them: after the awards of a request that also took or gave more of them, this gives the side
    /// channel the last word.
    void settleItems(const Response& reply);
    bool addEquips(const EquipList& equips);
    /// Removes every one that is held, by id. False when one was not.
    bool delEquips(EquipList equips);
    bool addSkills(const SkillList& skills);
    bool removeSkills(SkillList skills);
    bool addRole(std::shared_ptr<UserRoleVO> role);
    bool resetRoleInfo(int roleId, const JsonData& role);
    /// Copies a profile onto the held one; false when there is none, or when the copy is of no level.
    bool reinstallUserInfo(const UserVO& user);
    /// Merges the "awards" of a reply's data; false when it has none. Scripts name what the reward pop-up is to show
    /// in `fromluaAwards`: a JSON list, or "multiAwards" for the data's "del".
    bool doWithAward(const JsonData& finishData, const std::string& fromluaAwards = "");

    /// Hands every role the pieces and the skills, and checks their badges.
    void installRoles();
    void DiffUserInfo();
    void DiffRoleExp();
    /// Shows the first achievement that this device has not seen the player hold.
    void DiffAchievement();

    /// The first that a profile of the player's own lacks of the members that every one holds (its uid, level,
    /// experience and currencies), if any: taken as it stands, it would show 0 there.
    static std::optional<std::string_view> missingFromProfile(const JsonData& profile);

    // The loaders, in the order of start-up. None shows a box: one that fails calls `onFailure`, or without it calls
    // back as if it had loaded, and leaves the store as it was.
    /// Whether the start-up is loading the store, from the profile to the stacks. It takes what the server lists as it
    /// comes, an empty list too, since the store may have missed what used it up; during the play it has not.
    bool isStartingUp = false;
    void getUserInfo(Loaded callback = {}, Failed onFailure = {});
    void getUserRoles(Loaded callback = {}, Failed onFailure = {});
    void getUserEquips(Loaded callback = {}, Failed onFailure = {});
    void getUserSkills(Loaded callback = {}, Failed onFailure = {});
    void getUserItems(Loaded callback = {}, Failed onFailure = {});
    /// The records of a reply's list that replaces the store's, all of them or none: each throws `FormatError` when an
    /// entry does not read or is of no known kind, or when the list is empty where the player holds what the server
    /// lists for good (the main character's weapon, a skill), so that the store keeps what it held.
    EquipList piecesInPlaceOfOwn(const JsonData& list) const;
    SkillList skillsInPlaceOfOwn(const JsonData& list) const;

    // Requests. They call back on success only, unless they say otherwise. The profile changes by the side channel.
    void GetUserTimes(Callback callback = {});
    void GetStarAppAward(Callback callback = {});
    void ChangeName(const std::string& newName, Callback callback = {});
    void ChangeLanguage(const std::string& language, Callback callback = {});
    void ChangeHeadIcon(const std::string& headIcon, Callback callback = {});
    void ChangeUseAchievement(const std::string& achievementId, Callback callback = {});
    void BuyEnergy(Callback callback = {});
    void finishSpecialFT(Callback callback = {});
    void addOnePosition(CallbackOf<const Response&> callback = {});
    /// Calls back whatever the code.
    void changeRolePosition(CallbackOf<const Response&> callback, std::shared_ptr<UserRoleVO> role1,
                            std::shared_ptr<UserRoleVO> role2);

    // The main character's growth.
    void AddStar(Callback callback = {});
    /// `index` counts the runes of the next evolve grade from 1.
    void ComposeRune(int index, Callback callback = {});
    void DoEvolve(Callback callback = {});
    void Sublimation(Callback callback = {});
    void AddOneSublimationAtta(const std::string& att, Callback callback = {});
    void ResetSublimation(Callback callback = {});
    void BreakThrough(Callback callback = {});
    /// Calls back with the skill that rose.
    void LevelupOneSkill(int useItemType, CallbackOf<std::shared_ptr<UserSkillVO>> callback = {});
    void ChangeRoleAtkType(int targetAtkType, Callback callback = {});
    /// `itemId` names a stack. Calls back with the reply's code, also after a refusal.
    void LevelUp(int newLevel, int exp, int itemId, int itemNum, CallbackOf<int> callback = {});

    static void describe(Members<UserModel>& members);

private:
    static constexpr int kUnknownLevel = -1;

    UserModel();
    void forgetPlayer();
    void notice(UserChangeType type);
    void takeProfile(const JsonData& data);

    std::shared_ptr<UserVO> userInfo_;
    int _max_lv = kUnknownLevel;
};

/// Opens the reward pop-up on an array of award entries, such as the "del" of a reply, unless there are none.
void showRewards(const JsonData& entries);

}  // namespace velmora

#include "player/UserModel.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "net/http/Response.h"
#include "platform/base/Log.h"
#include "platform/script/ScriptClass.h"
#include "player/GemStock.h"
#include "player/PlayerHooks.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"

namespace velmora {

VELMORA_SCRIPT_CLASS(UserModel);
VELMORA_SCRIPT_CLASS(UserChangeType);

namespace {

constexpr std::size_t kHeroesInPower = 4;

enum class AwardKind { Item = 0, Equipment = 1, Rune = 3, Gem = 5 };

template <class Records>
auto findById(Records& records, int id) {
    return std::ranges::find(records, id, [](const auto& record) { return record->id; });
}

/// Gives the number of those that were held.
template <class Records>
std::size_t removeById(Records& held, const Records& unwanted) {
    const std::size_t before = held.size();
    for (const auto& record : unwanted)
        if (const auto found = findById(held, record->id); found != held.end()) held.erase(found);
    return before - held.size();
}

int countOfLastStack(const ItemList& stacks, int UserItemVO::*key, int value) {
    const auto found =
        std::find_if(stacks.rbegin(), stacks.rend(), [&](const auto& stack) { return *stack.*key == value; });
    return found == stacks.rend() ? 0 : (*found)->num;
}

void showScriptRewards(const JsonData& finishData, const std::string& fromluaAwards) {
    if (fromluaAwards.empty()) return;
    if (fromluaAwards == "multiAwards") return showRewards(finishData["del"]);
    // The pop-up comes first: a list that does not read shows nothing, and the awards still reach the store.
    try {
        showRewards(JsonMapper::ToObject(fromluaAwards));
    } catch (const Error& error) {
        log::warning("A script named rewards that do not read: {}", error.what());
    }
}

/// The awards of stacks that raise what is held, the largest of each.
ItemList raisedStacks(const ItemList& held, const ItemList& awarded) {
    // Each award of a stack is the stack after it, so the largest is the last. The reply's side channel, read first,
    // has brought the stack to its count after the whole action, which no award takes back: when the last award of a
    // stack did not read, an earlier one left it short.
    ItemList raised;
    for (const auto& stack : awarded) {
        if (const auto before = findById(held, stack->id); before != held.end() && (*before)->num >= stack->num)
            continue;
        if (const auto same = findById(raised, stack->id); same == raised.end()) {
            raised.push_back(stack);
        } else if ((*same)->num < stack->num) {
            *same = stack;
        }
    }
    return raised;
}

}  // namespace

void showRewards(const JsonData& entries) {
    if (entries.IsArray() && entries.Count() > 0) PlayerHooks::showRewards(entries);
}

UserModel& UserModel::instance() {
    static UserModel model;
    return model;
}

UserModel::UserModel() {
    PlayerScope::onChange(bind(this, &UserModel::forgetPlayer));
}

void UserModel::forgetPlayer() {
    userRoles.clear();
    userEquips.clear();
    userSkills.clear();
    userItems.clear();
    timesVO.reset();
    facebookLike = firstRechargeAward = 0;
    _max_lv = kUnknownLevel;
}

void UserModel::setUserInfo(std::shared_ptr<UserVO> user) {
    userInfo_ = std::move(user);
    if (userInfo_) Lan::instance().setLan(userInfo_->language);
}

UserVO& UserModel::profile() const {
    if (!userInfo_) throw NullError("The player's profile is not loaded");
    return *userInfo_;
}

UserRoleVO& UserModel::mainRole() const {
    if (userRoles.empty()) throw NullError("The main character is not loaded");
    return *userRoles.front();
}

int UserModel::GetItemsCount(int itemType) const {
    return countOfLastStack(userItems, &UserItemVO::itemType, itemType);
}

int UserModel::GetItemsCountById(int itemid) const {
    return countOfLastStack(userItems, &UserItemVO::id, itemid);
}

int UserModel::GetMaxLevel() {
    if (_max_lv == kUnknownLevel) {
        _max_lv = profile().level;
        while (tables().levelDic.contains(_max_lv + 1))
            ++_max_lv;
    }
    return _max_lv;
}

int UserModel::GetTop5Power() const {
    std::vector<int> powers = RoleMercenaryModel::instance().powers();
    std::ranges::sort(powers, std::greater());
    powers.resize(kHeroesInPower);
    return std::accumulate(powers.begin(), powers.end(), mainRole().score);
}

void UserModel::notice(UserChangeType type) {
    if (type == UserChangeType::info || type == UserChangeType::items) {
        PlayerHooks::checkAllStrength();
    } else {
        installRoles();
    }
    for (const auto& listener : std::vector(userChange.handlers()))
        if (!log::guarded([&] { listener(type); })) userChange.remove(listener);
}

void UserModel::installRoles() {
    if (userRoles.empty()) return;
    for (const auto& role : userRoles) {
        role->setEquips(userEquips);
        role->setSkills(userSkills);
    }
    PlayerHooks::checkRoleRedPoint();
}

void UserModel::DiffUserInfo() {
    const UserVO& now = profile();
    oldInfo->coin = now.coin;
    oldInfo->exp = now.exp;
    oldInfo->level = now.level;
    oldInfo->energy = now.energy;
}

void UserModel::DiffRoleExp() {
    if (userRoles.empty()) return;
    oldUserRoleVO->level = mainRole().level;
    oldUserRoleVO->exp = mainRole().exp;
}

bool UserModel::updateItems(const ItemList& items) {
    // A stack is named once in a list of its counts after an action. Two entries of it that disagree cannot both hold
    // its count, and either may be one that took another stack's id: both are passed over, as entries that do not
    // read, and the stack stays as it was rather than take a count that the server does not keep.
    std::unordered_map<int, const UserItemVO*> firstOf;
    std::unordered_set<int> doubtful;
    for (const auto& stack : items) {
        if (!stack) continue;
        const auto [first, isFirst] = firstOf.try_emplace(stack->id, stack.get());
        const bool agrees = isFirst || (first->second->itemType == stack->itemType && first->second->num == stack->num);
        if (!agrees && doubtful.insert(stack->id).second)
            log::warning("A stack named twice in one list was left out: {}", stack->id);
    }
    for (const auto& stack : items) {
        // A null in a reply's list of stacks is no stack.
        if (!stack || doubtful.contains(stack->id)) continue;
        if (const auto held = findById(userItems, stack->id); held != userItems.end()) {
            (*held)->num = stack->num;
        } else {
            userItems.push_back(stack);
        }
    }
    std::erase_if(userItems, [](const auto& stack) { return stack->num == 0; });
    notice(UserChangeType::items);
    return true;
}

void UserModel::settleItems(const Response& reply) {
    // Stacks that do not read are passed over, as in the side channel, and the rest of the reply goes on.
    if (reply.sys.Contains("userItems")) updateItems(recordsOf<UserItemVO>(reply.sys["userItems"]));
}

bool UserModel::addEquips(const EquipList& equips) {
    userEquips.insert(userEquips.end(), equips.begin(), equips.end());
    notice(UserChangeType::equips);
    return true;
}

bool UserModel::delEquips(EquipList equips) {
    const std::size_t removed = removeById(userEquips, equips);
    if (removed > 0 || equips.empty()) notice(UserChangeType::equips);
    return removed == equips.size();
}

bool UserModel::addSkills(const SkillList& skills) {
    userSkills.insert(userSkills.end(), skills.begin(), skills.end());
    notice(UserChangeType::skills);
    return true;
}

bool UserModel::removeSkills(SkillList skills) {
    const std::size_t removed = removeById(userSkills, skills);
    if (removed > 0 || skills.empty()) notice(UserChangeType::skills);
    return removed == skills.size();
}

bool UserModel::addRole(std::shared_ptr<UserRoleVO> role) {
    userRoles.push_back(std::move(role));
    notice(UserChangeType::roles);
    return true;
}

bool UserModel::resetRoleInfo(int roleId, const JsonData& role) {
    const auto held = findById(userRoles, roleId);
    if (held == userRoles.end()) return false;
    // A record without what every character's holds would take it from him: it throws, and he stays as he was.
    ownCharacterIn(role);
    (*held)->cloneAtt(role);
    notice(UserChangeType::roles);
    return true;
}

bool UserModel::doWithAward(const JsonData& finishData, const std::string& fromluaAwards) {
    if (!finishData.Contains("awards")) return false;
    showScriptRewards(finishData, fromluaAwards);

    ItemList stacks;
    EquipList pieces;
    bool hasGems = false;
    for (const JsonData& award : finishData["awards"].elements()) {
        // An award that does not read is passed over, and the others are still applied.
        const JsonData data = award["data"];
        if (!data.IsObject()) continue;
        switch (AwardKind(award["type"].toInt())) {
            case AwardKind::Item:
                if (auto stack = entryRecord<UserItemVO>(data)) stacks.push_back(std::move(stack));
                break;
            case AwardKind::Equipment:
                std::ranges::move(piecesOfKnownKinds(JsonData::array({data})), std::back_inserter(pieces));
                break;
            case AwardKind::Rune:
                if (auto rune = entryRecord<RuneVO>(data)) RuneModel::instance().addAwarded(std::move(rune));
                break;
            case AwardKind::Gem:
                if (const auto gem = entryRecord<UserGemVO>(data)) {
                    GemStock::instance().add(*gem);
                    hasGems = true;
                }
                break;
        }
    }
    if (hasGems) PlayerHooks::reloadGemList();
    addEquips(pieces);
    updateItems(raisedStacks(userItems, stacks));
    return true;
}

void UserModel::describe(Members<UserModel>& members) {
    using Listeners = std::vector<CallbackOf<UserChangeType>>;

    members.property("instance", &UserModel::instance);
    members.property("userInfo", &UserModel::userInfo, &UserModel::setUserInfo);
    VELMORA_FIELDS(members, oldInfo, userRoles, userEquips, userSkills, userItems, timesVO, facebookLike,
                   firstRechargeAward);
    members.property(
        "userChange",
        [](UserModel& model) {
            // A screen that closed without leaving would be a hole in the script's list.
            Listeners live;
            std::ranges::copy_if(model.userChange.handlers(), std::back_inserter(live),
                                 [](const auto& listener) { return bool(listener); });
            return live;
        },
        [](UserModel& model, const Listeners& listeners) {
            model.userChange.clear();
            for (const auto& listener : listeners)
                model.userChange.add(listener);
        });

    VELMORA_METHODS(members, DiffUserInfo, resetRoleInfo, addRole, updateItems, addEquips, delEquips, addSkills,
                    removeSkills, GetItemsCount, GetMaxLevel, GetTop5Power, reinstallUserInfo, doWithAward);
    VELMORA_METHODS(members, getUserInfo, getUserRoles, getUserEquips, getUserSkills, getUserItems);
    VELMORA_METHODS(members, ChangeName, GetUserTimes, GetStarAppAward, ChangeLanguage, ChangeHeadIcon,
                    ChangeUseAchievement, BuyEnergy, finishSpecialFT, addOnePosition, changeRolePosition);
    VELMORA_METHODS(members, AddStar, ComposeRune, DoEvolve, Sublimation, AddOneSublimationAtta, ResetSublimation,
                    BreakThrough);
    // Scripts may call these two, to no effect.
    members.method("sortRoles", [](UserModel&) {});
    members.method("LevelupOneSkill", [](UserModel&, std::span<const Value>) {});
}

}  // namespace velmora

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/OrderedMap.h"
#include "player/records/UserHeroVO.h"

namespace velmora {

/// The player's heroes, and the requests that change them. A hero is known by its type alone, which is what every
/// `heroId` here means. A reply replaces the hero's record, so look it up again rather than keep it.
/// Requests call back on success only.
class RoleMercenaryModel {
public:
    using Roster = OrderedMap<int, std::shared_ptr<UserHeroVO>>;
    using HeroCallback = CallbackOf<std::shared_ptr<UserHeroVO>>;

    static RoleMercenaryModel& instance();

    /// By hero type, the award track of the evolve activity: "finishtime", "able", "finish" and "config".
    JsonData evolveActData;
    /// Raised when that activity has awards to show; the hero screen lowers it.
    bool evolveActivity = false;
    /// The hero that the screens work on; null for the main character.
    Row<config_hero> currSelected;
    Roster userHeros;
    /// Whether the server has sent the whole roster yet. Until then a hero missing from it may still be the player's.
    bool hasRoster = false;

    /// Null for a hero that the player lacks.
    std::shared_ptr<UserHeroVO> hero(int heroType) const { return userHeros.valueOr(heroType); }
    std::vector<int> powers() const;

    /// A refusal, or a roster that does not read, calls `onFailed` and leaves the roster as it was.
    void GetUserHeros(CallbackOf<const Roster&> callback = {}, Callback onFailed = {});
    /// Unlocks a hero from its shards.
    void ComposeOneHero(int heroId, HeroCallback callback = {});
    void AddStar(int heroId, Callback callback = {});
    /// `itemId` names a stack. Calls back with the reply's code, or runs `refused` once the player has been told why
    /// not.
    void LevelUp(int heroId, int newLevel, int exp, int itemId, int itemNum, CallbackOf<int> callback = {},
                 Callback refused = {});
    /// `index` counts the runes of the next evolve grade from 1.
    void ComposeRune(int heroId, int index, Callback callback = {});
    void DoEvolve(int heroId, Callback callback = {});
    void Sublimation(int heroId, HeroCallback callback = {});
    void AddOneSublimationAtta(int heroId, const std::string& att, HeroCallback callback = {});
    void ResetSublimation(int heroId, HeroCallback callback = {});
    /// Calls back with the skill that rose, if the hero can use it yet.
    void LevelupOneSkill(int heroId, int useItemType, CallbackOf<std::optional<UserHeroSkillVo>> callback = {});
    /// `equips` lists the ids of all that the hero is to wear, "7,9".
    void ChangeHeroEquips(int heroId, const std::string& equips, Callback callback = {});
    void BreakThrough(int heroId, Callback callback = {});
    /// Undoes a hero's growth, or with `noSave` 1 only asks what that would give back. Calls back with the data.
    void BackOneHero(int heroType, int itemType, int noSave, CallbackOf<const JsonData&> callback = {});
    /// `awardid` counts the days from 0.
    void GetEvolveActAward(int heroid, int awardid, Callback callback = {});
    void BuyBreakThroughItem(const std::string& itemids, const std::string& nums, Callback callback = {});
};

}  // namespace velmora

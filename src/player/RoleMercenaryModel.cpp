/*
 * Sends the hero requests and writes their answers into the roster, which is keyed by hero type.
 * For growth requests the changed hero is read from the reply, stored in place of the old record,
 * the line-up is marked outdated, and only then does the caller's callback run, so it already sees
 * the new state. Reading comes first: a record that throws leaves the held hero as it was and the
 * callback does not run. The full roster load is stricter and builds a complete new roster aside
 * before swapping it in.
 */
#include "player/RoleMercenaryModel.h"

#include "foundation/config/rows/SkillRows.h"
#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "player/PlayerHooks.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

using HeroCallback = RoleMercenaryModel::HeroCallback;

/// A hero that lacks what every hero holds, or is of no known kind, is refused, and the one held stays: it would read
/// as a hero of level 1.
std::shared_ptr<UserHeroVO> store(const JsonData& record) {
    // The key is the type in the record itself, not the id that the request sent. Whoever still
    // holds the earlier pointer keeps the earlier object.
    const auto hero = heroIn(record);
    return RoleMercenaryModel::instance().userHeros.set(hero->heroType, hero);
}

// Kept apart from `store` so that a batch can store several heroes and outdate the line-up once,
// as `ChangeHeroEquips` does.
std::shared_ptr<UserHeroVO> storeChanged(const JsonData& record) {
    const auto hero = store(record);
    PlayerHooks::outdateLineUp();
    return hero;
}

/// For an action that is answered with the hero that it changed.
void growHero(ActionConfig::Action action, WebForm fields, HeroCallback callback) {
    // Storing happens while the callback's argument is worked out, so the roster and line-up are
    // settled before the callback starts.
    post(action, std::move(fields), [callback](const Response& reply) { callback(storeChanged(reply.data)); });
}

// For callers that need no hero. Naming `HeroCallback` in the call picks the overload above, and
// the wrapper drops the hero it is handed.
void growHero(ActionConfig::Action action, WebForm fields, Callback callback) {
    growHero(action, std::move(fields), HeroCallback([callback](std::shared_ptr<UserHeroVO>) { callback(); }));
}

// Ids are compared as text, because the reply's id is read as text: skill 12 matches "12" but not
// "012". The skill is returned as a copy, so it outlives a later replacement of the hero.
std::optional<UserHeroSkillVo> skillOf(const UserHeroVO& hero, const std::string& skillId) {
    for (const UserHeroSkillVo& skill : hero.GetSkills())
        if (std::to_string(skill.skillc->id) == skillId) return skill;
    return std::nullopt;
}

}  // namespace

RoleMercenaryModel& RoleMercenaryModel::instance() {
    return perPlayer<RoleMercenaryModel>();
}

// Scores come in roster order, unsorted. `GetTop5Power` sorts its own copy and cuts or pads it to
// four: scores 50 and 90 become 90, 50, 0, 0, which adds 140 to the main character's score.
std::vector<int> RoleMercenaryModel::powers() const {
    std::vector<int> powers;
    for (const auto& [type, hero] : userHeros)
        powers.push_back(hero->score);
    return powers;
}

void RoleMercenaryModel::GetUserHeros(CallbackOf<const Roster&> callback, Callback onFailed) {
    const PostOptions options{.onFailed = [onFailed](const Response&) { onFailed(); }};
    post(ActionConfig::USERHERO_GETUSERHERO, {}, options, [this, callback](const Response& reply) {
        // A reply without the list, with an entry that is no whole hero or of no known kind, with a hero named twice
        // (the others would be missing), or with no hero where the player has some (heroes are never taken away)
        // throws before the roster changes, instead of emptying it, dropping a hero or showing one of level 1 until
        // the next login. It fails like a refusal.
        std::vector<std::shared_ptr<UserHeroVO>> read;
        // The entries go into a vector before the map. Put straight into the map, a second hero of
        // type 12 would replace the first unnoticed, and `onceEach` would have no duplicate left
        // to find.
        for (const JsonData& record : listIn(reply.data["heros"]).elements()) read.push_back(heroIn(record));
        Roster heroes;
        for (const auto& hero : onceEach(std::move(read), &UserHeroVO::heroType)) heroes.set(hero->heroType, hero);
        // An empty list passes only while the held roster is empty too, as for a player without
        // heroes. `hasRoster` then becomes true with nothing in the roster.
        if (heroes.empty() && !userHeros.empty()) throw FormatError("The reply holds none of the player's heroes");
        // The swap waits until every check has passed. Roster and flag are both set before the
        // callback, which can then take a missing hero as one the player lacks.
        userHeros = std::move(heroes);
        hasRoster = true;
        callback(userHeros);
    });
}

void RoleMercenaryModel::ComposeOneHero(int heroId, HeroCallback callback) {
    post(ActionConfig::USERHERO_COMPOSEONEHERO, {{"heroId", heroId}}, [callback](const Response& reply) {
        // Uses plain `store`, so the line-up is not outdated here.
        callback(store(reply.data));
        // The shop data travels in `sys`, beside the hero in `data`, and may be absent. It is
        // handed on after the callback, which therefore cannot count on the new stock.
        if (reply.sys.Contains("breakShopData")) PlayerHooks::stockLimitShop(reply.sys["breakShopData"]);
    });
}

void RoleMercenaryModel::AddStar(int heroId, Callback callback) {
    growHero(ActionConfig::USERHERO_ADDSTAR, {{"heroId", heroId}}, callback);
}

void RoleMercenaryModel::LevelUp(int heroId, int newLevel, int exp, int itemId, int itemNum, CallbackOf<int> callback,
                                 Callback refused) {
    PostOptions options;
    // The handler is set only when the caller gave one; otherwise the options keep their defaults.
    if (refused) options.onRefused = [refused](const Response&) { refused(); };
    post(ActionConfig::USERHERO_LEVELUP,
         {{"heroId", heroId}, {"newLevel", newLevel}, {"exp", exp}, {"itemId", itemId}, {"itemNum", itemNum}}, options,
         [callback](const Response& reply) {
             // `growHero` does not fit here, since it passes on the hero and this caller wants the
             // reply's code.
             storeChanged(reply.data);
             callback(reply.code);
         });
}

void RoleMercenaryModel::ComposeRune(int heroId, int index, Callback callback) {
    growHero(ActionConfig::USERHERO_COMPOSERUNE, {{"heroId", heroId}, {"index", index}}, callback);
}

void RoleMercenaryModel::DoEvolve(int heroId, Callback callback) {
    growHero(ActionConfig::USERHERO_DOEVOLVE, {{"heroId", heroId}}, callback);
}

void RoleMercenaryModel::Sublimation(int heroId, HeroCallback callback) {
    growHero(ActionConfig::USERHERO_SUBLIMATION, {{"heroId", heroId}}, callback);
}

void RoleMercenaryModel::AddOneSublimationAtta(int heroId, const std::string& att, HeroCallback callback) {
    growHero(ActionConfig::USERHERO_ADDONESUBLIMATIONATTA, {{"heroId", heroId}, {"att", att}}, callback);
}

void RoleMercenaryModel::ResetSublimation(int heroId, HeroCallback callback) {
    growHero(ActionConfig::USERHERO_RESETSUBLIMATION, {{"heroId", heroId}}, callback);
}

void RoleMercenaryModel::LevelupOneSkill(int heroId, int useItemType,
                                         CallbackOf<std::optional<UserHeroSkillVo>> callback) {
    post(ActionConfig::USERHERO_LEVELUPONESKILL, {{"heroId", heroId}, {"useItemType", useItemType}},
         [callback](const Response& reply) {
             // The hero is nested under "hero" because the reply also names the skill. It is
             // stored whether or not there is a callback.
             const auto hero = storeChanged(reply.data["hero"]);
             // The search runs on the hero just stored, so the skill found carries its new values.
             // A skill that `GetSkills` does not list gives an empty optional.
             if (callback) callback(skillOf(*hero, reply.data["skillId"].toText()));
         });
}

void RoleMercenaryModel::ChangeHeroEquips(int heroId, const std::string& equips, Callback callback) {
    post(ActionConfig::USERHERO_CHANGEHEROEQUIPS, {{"heroId", heroId}, {"equips", equips}},
         [callback](const Response& reply) {
             // This reply is a list of hero records, each stored under its own type. The hook and
             // the callback wait until the whole list is in.
             for (const JsonData& record : reply.data.elements())
                 store(record);
             PlayerHooks::outdateLineUp();
             callback();
         });
}

void RoleMercenaryModel::BreakThrough(int heroId, Callback callback) {
    growHero(ActionConfig::USERHERO_BREAKTHROUGH, {{"heroId", heroId}}, callback);
}

void RoleMercenaryModel::BackOneHero(int heroType, int itemType, int noSave, CallbackOf<const JsonData&> callback) {
    post(ActionConfig::USERHERO_BACKONEHERO, {{"heroType", heroType}, {"itemType", itemType}, {"noSave", noSave}},
         [noSave, callback](const Response& reply) {
             // With `noSave` 1 even a hero present in the reply is not stored, so asking leaves
             // the roster alone. The callback gets the data in both cases.
             if (noSave == 0 && reply.data["hero"].isPresent()) storeChanged(reply.data["hero"]);
             callback(reply.data);
         });
}

void RoleMercenaryModel::GetEvolveActAward(int heroid, int awardid, Callback callback) {
    post(ActionConfig::USEREVOLVEACTIVITY_GETEVOLVEACTAWARD, {{"heroid", heroid}, {"awardid", awardid}},
         [this, callback](const Response& reply) {
             // The awards are applied and the activity data is replaced before the pop-up and the
             // callback, so both find the new state. `showRewards` ignores a "del" that is not an
             // array or is empty.
             UserModel::instance().doWithAward(reply.data);
             evolveActData = reply.data["userEvolveActivity"];
             showRewards(reply.data["del"]);
             callback();
         });
}

void RoleMercenaryModel::BuyBreakThroughItem(const std::string& itemids, const std::string& nums, Callback callback) {
    // Nothing of the reply is read here; the callback only tells that the purchase went through.
    post(ActionConfig::USERHERO_BUYBREAKTHROUGHITEM, {{"itemids", itemids}, {"nums", nums}},
         [callback](const Response&) { callback(); });
}

}  // namespace velmora

/*
 * Keeps the player's runes, sends the rune requests and works out which slots show a badge. Many
 * requests are answered with the complete rune list, which replaces the held one, so pointers to
 * runes go stale while ids stay usable. Equipping and unloading instead rewrite the wearer's
 * slots, both in the player's model and in the object that the rune panel edits, as these can be
 * different objects. Awarded runes also enter a second list of new ones, which feeds the badges
 * until they are marked as seen and which a replaced rune list does not touch.
 */
#include "player/RuneModel.h"

#include <algorithm>

#include "foundation/json/JsonMapper.h"
#include "net/Post.h"
#include "player/PlayerHooks.h"
#include "player/PlayerScope.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

/// A rune with fewer stars is not worth a badge.
constexpr int kNoteworthyStars = 2;

// Stars are left out on purpose of the match: `GetRuneRed` compares them itself, while
// `SetRuneRed` clears every match whatever its stars.
bool isSameKindAndSlot(const RuneVO& left, const RuneVO& right) {
    return left.t == right.t && left.p == right.p;
}

/// Rune replies carry their lists as JSON inside a text.
JsonData parsedList(const JsonData& data, std::string_view key) {
    return JsonMapper::ToObject(data[key].toText());
}

/// For an action that is answered with all of the player's runes.
void postForRunes(ActionConfig::Action action, WebForm fields, Callback callback) {
    // The list is replaced before the callback runs, so a lookup by id inside the callback finds
    // the new records.
    post(action, std::move(fields), [callback](const Response& reply) {
        RuneModel::instance().replaceRunes(parsedList(reply.data, "runes"));
        callback();
    });
}

}  // namespace

RuneModel& RuneModel::instance() {
    return perPlayer<RuneModel>();
}

// Shares the held object, so a change to it shows in the list. After the next `replaceRunes` the
// pointer refers to an object that is no longer held; look it up again by id.
std::shared_ptr<RuneVO> RuneModel::rune(int id) const {
    const auto found = std::ranges::find(myRune, id, [](const auto& held) { return held->i; });
    return found == myRune.end() ? nullptr : *found;
}

void RuneModel::replaceRunes(const JsonData& runes) {
    // The new list is complete before the assignment, so if reading it throws, the old runes stay.
    myRune = onceEach(recordsIn<RuneVO>(runes), &RuneVO::i);
}

void RuneModel::addAwarded(std::shared_ptr<RuneVO> rune) {
    // With the limit at 2, a rune of 1 star goes into `myRune` only, and one of 2 stars goes into
    // both lists.
    if (rune->s >= kNoteworthyStars) {
        rune->is_new = true;
        // Back to "none chosen", so that the hero whose slots show badges is chosen anew with this
        // rune counted.
        frist_rune_red_hero = 0;
        myNewRune.push_back(rune);
    }
    // Both lists share one object. The move has to come last, since it leaves `rune` null.
    myRune.push_back(std::move(rune));
}

bool RuneModel::GetRuneRed(const UserHeroVO* userHeroVO, const UserRoleVO* userRoleVO, int p) const {
    if (!userHeroVO && !userRoleVO) return false;
    // The hero wins when both wearers are given.
    const auto worn = userHeroVO ? userHeroVO->GetRuneByPos(p) : userRoleVO->GetRuneByPos(p);
    // An empty slot never lights, even if a new rune would fit it. The stars must be strictly
    // higher: over a worn rune of 3 stars, a new one of 4 lights the slot and another of 3 does
    // not.
    return worn && std::ranges::any_of(myNewRune, [&](const auto& fresh) {
               return fresh->is_new && isSameKindAndSlot(*fresh, *worn) && fresh->s > worn->s;
           });
}

void RuneModel::SetRuneRed(const RuneVO* runeVO) {
    if (!runeVO) return;
    for (const auto& fresh : myNewRune)
        if (isSameKindAndSlot(*fresh, *runeVO)) fresh->is_new = false;
    // Drops every rune whose mark is off, including any that was cleared elsewhere.
    std::erase_if(myNewRune, [](const auto& fresh) { return !fresh->is_new; });
}

// The pointer of the other kind of wearer is left as it was, so `_hero_Type`, and not a null
// pointer, tells whose slots are being edited.
void RuneModel::RefreshHeroRunes(const Wearer& hero_vo, const Heroes* pagedHeroes) {
    const auto* hero = std::get_if<std::shared_ptr<UserHeroVO>>(&hero_vo);
    if (hero && *hero) {
        _hero_vo = *hero;
        _hero_Type = _hero_vo->heroType;
    } else {
        // `hero` is set here when the variant holds a null hero. `std::get` for the character
        // would throw then, so the character becomes null instead.
        _userRoleVO = hero ? nullptr : std::get<std::shared_ptr<UserRoleVO>>(hero_vo);
        _hero_Type = 0;
    }
    PlayerHooks::refreshRuneView();
    // Without a list, the heroes chosen earlier remain the ones to page through.
    if (pagedHeroes) hadHeros = *pagedHeroes;
}

void RuneModel::takeRoleSlots(const JsonData& data) {
    // Here "runes" is the text of the worn slots, not the list of owned runes. A reply without it
    // changes nothing.
    if (!data.Contains("runes")) return;
    const std::string slots = data["runes"].toText();
    // This throws if the main character is not loaded, before the panel's object is touched.
    UserModel::instance().mainRole().runes = slots;
    if (_userRoleVO) _userRoleVO->runes = slots;
}

void RuneModel::takeHeroSlots(int heroType, const JsonData& data) {
    // The record is written to the roster's hero and to the panel's. After a reply has replaced
    // the roster's record these are two objects, and updating one alone would leave the other with
    // the old slots.
    for (const JsonData& record : parsedList(data, "heros").elements()) {
        if (record["heroType"].toInt() != heroType) continue;
        // The panel may have been paged on to another hero while the reply was on its way.
        for (const auto& hero : {RoleMercenaryModel::instance().hero(heroType), _hero_vo})
            if (hero && hero->heroType == heroType) hero->runes = record["runes"];
        // The first record of the wanted type settles it. If there is none, no hero changes.
        return;
    }
}

// Each key is paired with the field it fills. A record that holds only "divineExp" 30 sets the
// experience to 30 and leaves level and status alone.
void RuneModel::takeDivination(const JsonData& userRunes) {
    for (const auto& [key, field] :
         {std::pair{"divineLevel", &RuneModel::divineLevel}, std::pair{"divineExp", &RuneModel::divineExp},
          std::pair{"divineStatus", &RuneModel::divineStatus}})
        if (userRunes.Contains(key)) this->*field = userRunes[key].toInt();
}

void RuneModel::GetUserRunes(Callback callback) {
    post(ActionConfig::USERRUNES_GETUSERRUNES, {}, [this, callback](const Response& reply) {
        // The divination ranks come with the runes, or they would never light above the first.
        takeDivination(reply.data);
        replaceRunes(parsedList(reply.data, "runes"));
        callback();
    });
}

void RuneModel::Decompress(const std::string& runesIds, Callback callback) {
    postForRunes(ActionConfig::USERRUNES_DECOMPRESS, {{"runesIds", runesIds}}, callback);
}

void RuneModel::AddRunes(int type, int level, int number, int position, int star, int secondAttnum, int prefix,
                         Callback callback) {
    const WebForm fields{{"type", type},         {"level", level}, {"number", number},
                         {"position", position}, {"star", star},   {"secondAttnum", secondAttnum},
                         {"prefix", prefix}};
    // Nothing of the reply is taken over, so `myRune` stays as it is here; `GetUserRunes` fetches
    // the list anew.
    post(ActionConfig::USERRUNES_ADDRUNES, fields, [callback](const Response&) { callback(); });
}

void RuneModel::EquipRunesToRole(int position, int runesId, Callback callback) {
    post(ActionConfig::USERRUNES_EQUIPRUNESTOROLE, {{"position", position}, {"runesId", runesId}},
         [this, callback](const Response& reply) {
             takeRoleSlots(reply.data);
             callback();
         });
}

void RuneModel::EquipRunesToHero(int heroType, int position, int runesId, Callback callback) {
    post(ActionConfig::USERRUNES_EQUIPRUNESTOHERO,
         {{"heroType", heroType}, {"position", position}, {"runesId", runesId}},
         [this, heroType, callback](const Response& reply) {
             // `heroType` is the one captured when the request was sent, not `_hero_Type`, which
             // may have changed by now.
             takeHeroSlots(heroType, reply.data);
             PlayerHooks::outdateLineUp();
             callback();
         });
}

void RuneModel::UnloadRunes(int heroType, int position, int runesId, Callback callback) {
    post(ActionConfig::USERRUNES_UNLOADRUNES, {{"heroType", heroType}, {"position", position}, {"runesId", runesId}},
         [this, heroType, callback](const Response& reply) {
             // The two answers differ in shape: a hero's is a list of records under "heros", the
             // main character's a single text under "runes".
             if (heroType > 0) {
                 takeHeroSlots(heroType, reply.data);
             } else {
                 takeRoleSlots(reply.data);
             }
             PlayerHooks::outdateLineUp();
             callback();
         });
}

void RuneModel::Divine(int divineType, int divineRank, Callback callback) {
    post(ActionConfig::USERRUNES_DIVINE, {{"divineType", divineType}, {"divineRank", divineRank}},
         [this, callback](const Response& reply) {
             // The rune data sits one level deeper than in the answer to `GetUserRunes`, as
             // "progress" comes beside it.
             const JsonData userRunes = reply.data["userRunes"];
             divineData = reply.data["progress"];
             takeDivination(userRunes);
             replaceRunes(parsedList(userRunes, "runes"));
             callback();
         });
}

void RuneModel::StrengthRunes(int targetRunes, CallbackOf<bool> callback) {
    // Both outcomes end here. The hook receives the continuation and its result says whether it
    // took it on; on false the callback runs at once, so it is not lost when no effect plays.
    const auto finish = [callback](bool success) {
        const Callback finished = [callback, success] { callback(success); };
        if (!PlayerHooks::playRuneStrengthening(success, finished)) finished();
    };
    post(ActionConfig::USERRUNES_STRENGTHRUNES, {{"targetRunes", targetRunes}},
         {.refusal = Refusal::Silent, .onRefused = [finish](const Response&) { finish(false); }},
         [this, finish](const Response& reply) {
             // The runes are replaced before the effect starts, so whatever reads them meanwhile
             // sees the new values. A refusal leaves them as they were.
             replaceRunes(parsedList(reply.data, "runes"));
             finish(true);
         });
}

void RuneModel::CombineRunes(int targetRunes, Callback callback) {
    // Sends the same action as `StrengthRunes`, but plays no effect, and a refusal does not reach
    // the callback.
    postForRunes(ActionConfig::USERRUNES_STRENGTHRUNES, {{"targetRunes", targetRunes}}, callback);
}

void RuneModel::BathRunes(int targetRunes, Callback callback) {
    post(ActionConfig::USERRUNES_BATHRUNES, {{"runeid", targetRunes}}, [this, callback](const Response& reply) {
        // The roll is written only to the dialog's copy. If the dialog is gone the lock gives
        // null, and if rune 7 was rolled while the copy is now of rune 9 the ids differ; either
        // way the roll is not shown, but the callback still runs.
        const auto preview = recastPreview.lock();
        if (preview && preview->i == reply.data["runeid"].toInt()) preview->e = reply.data["secondatt"];
        callback();
    });
}

void RuneModel::SaveRunes(int targetRunes, Callback callback, Callback onRefused) {
    post(ActionConfig::USERRUNES_SAVEBATHRUNES, {{"runeid", targetRunes}},
         {.onRefused =
              [onRefused](const Response&) {
                  if (onRefused) onRefused();
              }},
         [this, callback](const Response& reply) {
             // The saved attributes come from the server's list and are not copied from
             // `recastPreview`.
             replaceRunes(parsedList(reply.data, "runes"));
             if (callback) callback();
         });
}

void RuneModel::EnchantRune(int targetRunes, int attrid, int itemid, Callback callback) {
    postForRunes(ActionConfig::USERRUNES_ENCHANTRUNES,
                 {{"runeid", targetRunes}, {"attrid", attrid}, {"itemid", itemid}}, callback);
}

void RuneModel::ChangeSecondAttrRune(int targetRunes, int attrid, int itemid, Callback callback) {
    // Differs from `EnchantRune` in the action alone; the fields and the handling of the answer
    // are the same.
    postForRunes(ActionConfig::USERRUNES_CHANGESECONDRUNES,
                 {{"runeid", targetRunes}, {"attrid", attrid}, {"itemid", itemid}}, callback);
}

}  // namespace velmora

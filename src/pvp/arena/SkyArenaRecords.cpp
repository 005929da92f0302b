/*
 * Turns the sky arena's JSON into records. The describe methods name the fields for the mapper,
 * while the constructors walk objects keyed by round or uid and turn those keys into numbers.
 * SkyKit builds a player's roles, equipment and teams on first request and keeps them. Building a
 * skybattle_guess_info also builds the matches and bets inside it, and can replace the game data
 * shared through BattleSkyAreaModel.
 */
#include "pvp/arena/SkyArenaRecords.h"

#include "foundation/json/JsonMapper.h"
#include "platform/base/Members.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "pvp/arena/BattleSkyAreaModel.h"

namespace velmora {
void skyarena_gamedata::describe(Members<skyarena_gamedata>& members) {
    VELMORA_FIELDS(members, id, week, scenenum, round, stage);
}

void skyarena_player_info::describe(Members<skyarena_player_info>& members) {
    VELMORA_FIELDS(members, id, uid, data, log, jjc, rank, name, headIcon, sex);
}

void player_skybattle_info::describe(Members<player_skybattle_info>& members) {
    VELMORA_FIELDS(members, id, uid, log, jjc, rank, name, headIcon, sex, userinfo, team, roles, equips);
}

void player_guess_info::describe(Members<player_guess_info>& members) {
    VELMORA_FIELDS(members, id, uid, roles, userInfo, equips, team);
}

// Only the first call reads `equips`; later calls return the kept list whatever they pass. A
// change to the JSON after that does not show.
const EquipList& SkyKit::equipsOf(const JsonData& equips) const {
    return equips_ ? *equips_ : equips_.emplace(recordsOf<UserEquipVO>(equips));
}

const RoleList& SkyKit::roles(const JsonData& roles, const JsonData& equips) const {
    if (roles_) return *roles_;
    RoleList characters;
    for (const auto& [key, role] : roles.members())
        if (auto character = role.GetType<UserRoleVO>()) {
            // Each role gets the player's whole equipment list, and the first one also fills the
            // cache behind equipsOf.
            character->setEquips(equipsOf(equips));
            characters.push_back(std::move(character));
        }
    return roles_.emplace(std::move(characters));
}

const TeamInfoList& SkyKit::teams(const JsonData& team) const {
    return teams_ ? *teams_ : teams_.emplace(recordsOf<team_info>(team));
}

// Builds a new object on each call, unlike the lists in the kit. Without a "userInfo" object the
// profile is a default one.
std::shared_ptr<UserVO> player_skybattle_info::GetUserVO() const {
    return userinfo["userInfo"].IsObject() ? userinfo["userInfo"].GetType<UserVO>() : std::make_shared<UserVO>();
}

round_guess_info::round_guess_info(const JsonData& json)
    : win(json["win"].toInt()), users(json["users"]), fightlog(json["fightlog"]), guessmoney(json["guessmoney"]) {
    for (const auto& [key, shown] : json["showdata"].members()) {
        // An entry that is no object still becomes a player with default fields, so the match
        // keeps that side.
        auto player = shown.IsObject() ? shown.GetType<player_guess_info>() : std::make_shared<player_guess_info>();
        // The key decides the uid, over whatever the entry itself says.
        player->uid = parseInt(key);
        dict_p_guess_info.set(player->uid, player);
    }
}

int round_guess_info::getPlayerGuessNum(int uid) const {
    for (const auto& [key, amount] : guessmoney.members())
        if (tryParseInt(key) == uid) return amount.toInt();
    return 0;
}

std::string round_guess_info::getFightlogName(int index) const {
    return index < fightlog.Count() ? fightlog[index].toText() : "";
}

my_guess_info::my_guess_info(const JsonData& json) : total(json["total"].toInt()) {
    // A uid that can't be read is stored as 0, which stakeOf's callers take for no bet.
    for (const auto& [round, uid] : json["guess"].members())
        dict_guess_info.set(parseInt(round), tryParseInt(uid.toText()).value_or(0));
}

guess_info::guess_info(const JsonData& json) : got(json["got"].toInt()), res(json["res"].toInt()) {
    const auto parts = text::split(json["guess"].toText(), ':');
    // The number after the first colon: "3:1001" gives 1001, and a text without a colon gives 0.
    guess = parts.size() > 1 ? tryParseInt(parts[1]).value_or(0) : 0;
}

skybattle_guess_info::skybattle_guess_info(const JsonData& data) {
    // Matches that are no objects are left out, so round() returns null for them.
    for (const auto& [round, match] : data["guess"].members())
        if (match.IsObject()) dict_round_guess_info.set(parseInt(round), std::make_shared<round_guess_info>(match));
    if (data["userguess"].IsObject()) userguess = std::make_shared<my_guess_info>(data["userguess"]);
    // Writes to the model, not to this record: from here on scenenum, and with it the dialog's
    // layout, is the new one.
    if (data["gamedata"].IsObject())
        BattleSkyAreaModel::instance().gamedata() = *recordIn<skyarena_gamedata>(data["gamedata"]);
}

const round_guess_info* skybattle_guess_info::round(int number) const {
    const auto* found = dict_round_guess_info.tryGet(number);
    return found ? found->get() : nullptr;
}

// Despite the name this is the uid bet on, not an amount.
int skybattle_guess_info::stakeOf(int round) const {
    return userguess ? userguess->dict_guess_info.valueOr(round, 0) : 0;
}

}  // namespace velmora

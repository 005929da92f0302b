#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "foundation/records/TeamInfo.h"
#include "platform/base/OrderedMap.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserRoleVO.h"
#include "player/records/UserVO.h"

// What the server tells of the sky arena's tournament.
namespace velmora {

/// Where the tournament stands.
struct skyarena_gamedata {
    int id = 0;
    int week = 0;      ///< The server's weekday.
    int scenenum = 0;  ///< 1 for a single fight per match, else three.
    int round = 0;     ///< 1 for the last 32 … 5 for the final; 0 before the first.
    int stage = 0;     ///< 0 while there is no tournament, 4 once it is over.

    static void describe(Members<skyarena_gamedata>& members);
};

/// One of the 32 in the bracket.
struct skyarena_player_info {
    int id = 0;
    int uid = 0;
    JsonData data, log;
    int jjc = 0;   ///< The place in the bracket, 1 to 32.
    int rank = 0;  ///< How far they came: 32, 16 … 1.
    std::string name, headIcon, sex;

    static void describe(Members<skyarena_player_info>& members);
};

using RoleList = std::vector<std::shared_ptr<UserRoleVO>>;
using TeamInfoList = std::vector<std::shared_ptr<team_info>>;

/// What a player's kit turns into, built once.
struct SkyKit {
    const RoleList& roles(const JsonData& roles, const JsonData& equips) const;
    const EquipList& equipsOf(const JsonData& equips) const;
    const TeamInfoList& teams(const JsonData& team) const;

private:
    mutable std::optional<RoleList> roles_;
    mutable std::optional<EquipList> equips_;
    mutable std::optional<TeamInfoList> teams_;
};

/// A player of the player's own match.
struct player_skybattle_info {
    int id = 0;
    int uid = 0;
    JsonData log;
    int jjc = 0;
    int rank = 0;
    std::string name, headIcon;
    int sex = 0;
    /// "roles", "equips", "userInfo" and "team".
    JsonData userinfo;
    JsonData team;
    JsonData roles, equips;

    const RoleList& GetUserRoles() const { return kit_.roles(userinfo["roles"], userinfo["equips"]); }
    const EquipList& GetUserEquips() const { return kit_.equipsOf(userinfo["equips"]); }
    /// Their profile, from "userInfo".
    std::shared_ptr<UserVO> GetUserVO() const;
    const TeamInfoList& GetUserTeamInfos() const { return kit_.teams(userinfo["team"]); }

    static void describe(Members<player_skybattle_info>& members);

private:
    SkyKit kit_;
};

/// A player of a match that can be bet on.
struct player_guess_info {
    int id = 0;
    int uid = 0;
    JsonData roles;
    /// "name", "level" and "headIcon".
    JsonData userInfo;
    JsonData equips, team;

    const RoleList& GetUserRoles() const { return kit_.roles(roles, equips); }
    const EquipList& GetUserEquips() const { return kit_.equipsOf(equips); }
    const TeamInfoList& GetUserTeamInfos() const { return kit_.teams(team); }
    std::string name() const { return userInfo["name"].toText(); }

    static void describe(Members<player_guess_info>& members);

private:
    SkyKit kit_;
};

/// One round's match, as the betting sees it.
struct round_guess_info {
    int id = 0;
    explicit round_guess_info(const JsonData& json);

    int win = 0;  ///< The winner's uid; 0 while undecided.
    JsonData users;
    OrderedMap<int, std::shared_ptr<player_guess_info>> dict_p_guess_info;
    JsonData fightlog;
    JsonData guessmoney;

    int getPlayerGuessNum(int uid) const;
    /// "" past the end.
    std::string getFightlogName(int index) const;
};

/// The player's own bets.
struct my_guess_info {
    int id = 0;
    explicit my_guess_info(const JsonData& json);

    int total = 0;
    /// The uid bet on, by round.
    OrderedMap<int, int> dict_guess_info;
};

/// One bet.
struct guess_info {
    int id = 0;
    explicit guess_info(const JsonData& json);

    int guess = 0, got = 0, res = 0;
};

/// The betting, or one match's detail for a replay.
struct skybattle_guess_info {
    int id = 0;
    /// Replaces the model's `gamedata` when `data` carries one.
    explicit skybattle_guess_info(const JsonData& data);

    OrderedMap<int, std::shared_ptr<round_guess_info>> dict_round_guess_info;
    /// Null for a player who has not bet.
    std::shared_ptr<my_guess_info> userguess;

    const round_guess_info* round(int number) const;
    /// 0 without bets.
    int total() const { return userguess ? userguess->total : 0; }
    /// 0 when none.
    int stakeOf(int round) const;
};

/// One tier of the tournament's awards.
struct skybattle_award {
    int rank = 0;
    JsonData award;
};

}  // namespace velmora

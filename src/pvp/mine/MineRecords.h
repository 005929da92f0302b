#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/BaseRecords.h"
#include "foundation/json/JsonData.h"
#include "platform/base/OrderedMap.h"
#include "player/records/RuneVO.h"
#include "player/records/UserHeroVO.h"
#include "player/records/UserRoleVO.h"
#include "player/records/UserVO.h"

// What the server says about the mine war: who holds which pit, and the player's own standing.
namespace velmora {

/// The kinds of cell on the mine map. Only the pits can be chosen, held and robbed.
enum class E_MINE_TYPE {
    EMPTY = 0,
    GROUND = 1,
    TREE = 2,
    E_Pit = 3,
    D_Pit = 4,
    C_Pit = 5,
    B_Pit = 6,
    A_Pit = 7,
    S_Pit = 8
};

namespace mine {

inline constexpr int kFirstPit = int(E_MINE_TYPE::E_Pit), kLastPit = int(E_MINE_TYPE::S_Pit);
/// The fights know two classes above S, which the map does not use yet.
inline constexpr int kLastFightablePit = 10;
inline constexpr int kColumns = 4;
inline constexpr int kSecondsPerHour = 3600;

/// A cell's id is 1000 + 10 × row + column, rows from 1 and columns 1 to 4.
constexpr int rowOf(int cellId) {
    return cellId / 10 - 100;
}
constexpr int columnOf(int cellId) {
    return cellId % 10;
}
constexpr int cellId(int row, int column) {
    return 1000 + 10 * row + column;
}
constexpr bool isPit(int kind) {
    return kind >= kFirstPit && kind <= kLastPit;
}

}  // namespace mine

/// The occupation of one pit, under its cell id.
struct pit_info : base_info {
    int status = 1;
    /// Which of the player's three slots shows it, when it is the player's own.
    int index = 1;
    int sex = 1;
    std::string type;
    int uid = 0;  ///< The holder; 0 or less while the pit is free.
    int zhandouli = 0;
    int maxtime = 0;  ///< Hours.
    std::string name;
    std::string headIcon;
    /// The guards' unit types, split by ","; the main character is 1.
    std::string heros;
    /// Unix seconds at which the holding began; empty while no clock runs.
    std::string occupytime;
    std::string endtime;
    /// JSON whose "num" counts the robberies.
    std::string plunder;
    /// The guards' first-skill choices, split by ",", in the order of `heros`.
    std::string defence;

    bool isHeld() const { return uid >= 1; }
    /// A start that is not a number of seconds, as a damaged reply may bring, runs no timer either.
    bool hasTimer() const;
    /// A holding too long to count in seconds lasts for as long as they go.
    int needTime() const {
        return int(std::clamp<long long>(static_cast<long long>(maxtime) * mine::kSecondsPerHour,
                                         std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    /// From 0 to 1, and 1 once the holding is over.
    float progress() const;
    /// "00:00:00" once it is over.
    std::string remainingTime() const;
    int GetRobTimes() const;
    /// The same count; the item is not consulted.
    int GetItemVoById(int itemId) const;
    std::vector<int> guardTypes() const;

    static void describe(Members<pit_info>& members);
};

using PitList = std::vector<std::shared_ptr<pit_info>>;
using PitDict = OrderedMap<int, std::shared_ptr<pit_info>>;

/// Adds every object of a list or the values of an object that has an "id", each id once.
void addPits(PitDict& pits, const JsonData& json);

/// Somebody who robbed the player or whom the player robbed: a row of the mine log.
struct opponent_info : base_info {
    int uid = 0;
    int sex = 0;
    int kid = 0;  ///< The cell that the entry is about.
    std::string name;
    std::string headIcon;
    JsonData kuangdata;
    int maxlvkuang = 0;

    /// The opponent's pits, in the order in which they came; none for a short text form.
    PitDict GetKuangDict() const;

    static void describe(Members<opponent_info>& members);
};

/// The player's own standing in the mine war.
struct my_pit_info : base_info {
    int maxkuangnum = 0;  ///< Slots unlocked.
    int maxoccupynum = 0;
    int buyoccupynum = 0;
    int remain_occupy_times = 0;
    int remain_plunder_times = 0;
    std::string time;
    std::vector<std::shared_ptr<opponent_info>> opponent;
    PitDict kuangdata;
    int uid = 0;
    PitList list_p_info;

    static std::shared_ptr<my_pit_info> from(const JsonData& data);

    std::shared_ptr<pit_info> GetPitInfoById(int pitId) const;
    /// The pit, the selected one apart, that the unit guards.
    std::shared_ptr<pit_info> GetPitInfoByHeroId(int heroId) const;
    bool IsAllReadyFight(int heroId) const { return GetPitInfoByHeroId(heroId) != nullptr; }
    std::string GetAllHerosStr() const;
    /// By rising cell id.
    const PitList& GetAllPitInfo();
    bool IsMyEnemy(int userId) const;
};

/// The holder of a pit, with all that a fight against their guards is built from.
struct player_pit_info : base_info {
    using RoleList = std::vector<std::shared_ptr<UserRoleVO>>;
    using HeroList = std::vector<std::shared_ptr<UserHeroVO>>;

    PitDict kuangdata;
    int uid = 0;
    std::shared_ptr<UserVO> userInfo;
    JsonData roles, role;
    JsonData equips, skills;
    std::string heros;
    std::string runes;
    /// JSON with "name" and "icon"; a shorter text means no guild.
    std::string guild;

    static std::shared_ptr<player_pit_info> from(const JsonData& data);

    std::shared_ptr<pit_info> GetPitInfoById(int pitId) const;
    std::string GetHerosStrByPitId(int pitId) const;
    bool isInFormation(int heroType) const;
    bool IsAllReadyFight(int heroType) const;

    // Each list is built at its first use and kept.
    const RoleList& GetUserRoles() const;
    const EquipList& GetUserEquips() const;
    const SkillList& GetUserSkills() const;
    const HeroList& GetUserHeros() const;
    const RuneList& GetAllRunes() const;
    /// The guards of the selected pit, in the order of the hero list.
    HeroList GetAllHerosList() const;
    static int SortPosition(const UserRoleVO& a, const UserRoleVO& b);

    std::string name() const { return userInfo ? userInfo->name : ""; }
    std::string headIcon() const { return userInfo ? userInfo->headIcon : ""; }
    bool hasGuild() const;
    std::string GetGuildName() const;
    /// "d_0" and "b_0" followed by the icon's tens and units; false without a guild.
    bool SetGuildIcon(std::string& background, std::string& icon) const;

private:
    mutable std::optional<RoleList> userRoles_;
    mutable std::optional<EquipList> userEquips_;
    mutable std::optional<SkillList> userSkills_;
    mutable std::optional<HeroList> heros_;
    mutable std::optional<RuneList> runes_;
};

/// How many pits of one kind are held on the whole map.
struct pit_type_num_info : base_info {
    int type = 0;
    int num = 0;
};

}  // namespace velmora

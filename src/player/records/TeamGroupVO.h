#pragma once

#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"

namespace velmora {

/// A guild. The server may send each JSON member nested or as text; it is held parsed.
struct TeamGroupVO {
    int id = 0;
    int icon = 0;  ///< Its flag, 11 to 99.
    std::string name;
    std::string notice;
    int level = 0;
    int exp = 0;
    JsonData members;        ///< "owner", "manager" (user ids), "members" and "infos". Write it with `setMembers`.
    JsonData joinCondition;  ///< The lowest level "lv", and "needResponse" when requests must be approved.
    JsonData science;        ///< For each attribute its "lv" and "exp".
    JsonData joinRequest;
    JsonData hongbao;  ///< The red envelope.
    JsonData dailyExp;
    JsonData boss;  ///< "bossId", a `config_monster_group` row, and "buffs".

    /// Keeps the "infos" already held when the new value has none.
    void setMembers(const JsonData& value);
    /// Whether the player is a manager. The owner is not, unless listed as one.
    bool IsOwnAuthority(int userId) const;
    int GetJoinLevel() const { return joinCondition["lv"].toInt(); }
    int GetJoinResponse() const { return joinCondition["needResponse"].toInt(); }

    static void describe(Members<TeamGroupVO>& table);
};

/// What a guild's science adds to an attribute at a level. `rules` is the parsed `config_guild::science`.
double scienceValue(const JsonData& rules, std::string_view attribute, int level);
/// The attribute set that a guild's `science` gives every fighter of a member.
JsonData scienceAttributes(const JsonData& science);

}  // namespace velmora

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"

namespace velmora {

/// Something that can carry a badge.
struct INotice {
    bool state = false;
};

/// A stack of items.
struct UserItemVO {
    int id = 0;
    int uid = 0;
    int itemType = 0;  ///< Its `config_item` row.
    int num = 0;

    /// The id counts too, as the server gives them out: a negative one named a stack that the server does not keep.
    static constexpr std::array<std::string_view, 3> kAlwaysSent{"id", "itemType", "num"};
    static constexpr std::array<std::string_view, 2> kCounts{"id", "num"};

    static void describe(Members<UserItemVO>& members);
};

/// A skill of the main character.
struct UserSkillVO : INotice {
    int id = 0;
    int uid = 0;
    int skillType = 0;  ///< Its `config_skill` row.
    int havePoint = 0;
    int level = 0;

    /// A skill without its level would read as one of level 0, which no skill is.
    static constexpr std::array<std::string_view, 3> kAlwaysSent{"id", "skillType", "level"};
    static constexpr std::array<std::string_view, 1> kCounts{"level"};

    static void describe(Members<UserSkillVO>& members);
};

/// The main character's skill points and their purchases.
struct UserSkillPointVO {
    int uid = 0;
    int point = 0;
    int lastPointTime = 0;
    int todayBuyTime = 0;

    static void describe(Members<UserSkillPointVO>& members);
};

/// The player's daily and one-off counters.
struct UserTimesVO {
    int uid = 0;
    int todayBuyCoinTime = 0;
    int starTime = 0;  ///< Below 1 the award for rating the game is still open.
    int changeNameTime = 0;
    std::string userLevelUpAwards;
    JsonData userArenaLiBao;
    int xianShiLiBao = 0;  ///< The states of the three limited packs; 2 once claimed.
    int xianShiLiBao1 = 0;
    int xianShiLiBao2 = 0;
    int yiyuanBought = 0;  ///< 1 once the cheap one-time pack is bought.
    std::string serverRankAward;

    static void describe(Members<UserTimesVO>& members);
};

/// Who invited the player, and whom the player has invited.
struct UserInvite {
    int whoInviteMe = 0;
    std::string myInvites;   ///< Player ids split by ",".
    std::string got_awards;  ///< JSON
    int dailyInvite = 0;     ///< Not 0 once today's invitation is made.

    static void describe(Members<UserInvite>& members);
};

}  // namespace velmora

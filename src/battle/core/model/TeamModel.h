#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/Forward.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

struct config_att;
struct TeamGroupVO;

/// One side of a fight: its waves, the bonuses that all its fighters get, and the MP that they share.
class TeamModel : public Tracked {
public:
    static constexpr int MAX_MP_BAR = 8;
    /// Every so many actions the side gains MP: the first amount, then the second, then always the last.
    static constexpr int MAX_ACTION_BAR = 6;
    static constexpr std::array<int, 3> ADD_MP_NUM{3, 4, 5};

    // Filled in by whoever sets the fight up.
    Wave fightRoles;
    std::vector<Wave> others;
    /// The number of waves that the mode announces.
    int totalGroup = 1;
    int uid = -1;
    int needScore = 0;
    /// `config_add_buff` rows.
    std::vector<int> addBuffs;
    /// Negative for the game's usual starting MP.
    int initMp = -1;
    bool allAutoFight = true;

    // Kept by the `install` calls; the texts go into the fight record.
    std::vector<std::shared_ptr<config_att>> moreAtt;
    std::string teamStar, forgeAttEquips, guildScience;
    int guildIcon = -1;
    JsonData guildSc;

    // Kept by the fight.
    int totalOthers = 0;
    int oldMemberNum = 0;
    int lianjiTime = 0;
    double myHpRecv = 0;
    double myGotDamage = 0;
    int currentAction = 0;
    int addMpNum = 0;

    /// Talent levels by id. This and the next give the sums that they add, or nothing when there are none.
    JsonData installStar(const JsonData& star);
    /// A JSON list of forged pieces, each with its kind under "i".
    JsonData installForgeMore(const std::string& equips);
    void installGuildIconAndScience(const TeamGroupVO& guild);
    void installGuildIconAndScience(const JsonData& guild);
    void AddTowerAtt(const JsonData& attributes);

    /// Hands the bonuses and the bonds' buffs to the fighters of every wave. The battle calls it.
    void init();
    static void addBuffMianYi(FightRoleModel& frm, std::string_view mianyi);

    /// Visits the fighters of every wave.
    void forEachFighter(const std::function<void(FightRoleModel&)>& visit) const;

    int currentMp() const { return _currentMp; }
    int getNextGetMp() const;
    /// Counts an action, and tells whether that gave MP.
    bool addAction();
    void addMp(int mp);
    void delMp(int mp) { addMp(-mp); }
    /// Shows the MP, if this is the left side.
    void refreshMP() const;

    /// A developer's rough measure of the side's strength.
    double getTeamRealFightScore(bool min) const;

    static void describe(Members<TeamModel>& members);

private:
    void initWave(const Wave& wave);

    int _currentMp = 2;
};

}  // namespace velmora

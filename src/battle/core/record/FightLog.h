#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/core/FightType.h"
#include "battle/core/Forward.h"
#include "battle/core/machine/RoleStateNames.h"
#include "platform/base/OrderedMap.h"

// The entries of a fight record, as they are read back. Fighters go by their `fightIndexId`.
namespace velmora {

/// How a fight ended for the left side. The numbers go into records and to the server.
enum class FightOutcome {
    Lost = 0,
    Won = 1,
    GaveUp = 2,
    /// A replay that did not get to a recorded result.
    Unfinished = 4,
};

struct FightLogFightStart {
    int seed = 0;
    std::string background, sceneEffect;
    FightType ftype = FightType::Main;
};

struct FightLogTeam {
    /// Ready to fight, once.
    std::shared_ptr<TeamModel> team;
};

struct FightLogFightFinish {
    FightOutcome result = FightOutcome::Lost;
};

struct FightLogStateChange {
    int roleindex = 0;
    int currentRound = 0;
    /// In a foreign record, possibly none that has a name.
    RoleStateNames state{};

    /// The state's name, or else its number.
    std::string rname() const {
        return nameOf(state).empty() ? std::to_string(static_cast<int>(state)) : std::string(nameOf(state));
    }
    bool operator==(const FightLogStateChange&) const = default;
};

struct FightLogChangeAuto {
    bool isOn = false;
};

struct FightLogChangeNormalFirst {
    int fightIndex = 0;
    std::uint8_t normalFirst = 0;
};

struct FightLogSelectSkillAndTarget {
    int roundFightIndex = 0;
    int selectSkillId = 0;
    int targetFightIndex = 0;
};

struct FightLogChangeSpeed {
    bool speed = false;
};

struct FightLogAutoSelectTarget {
    /// 0 when the first target was cleared.
    int fightIndex = 0;
};

// Checkpoints for hunting down a replay that strays. The game writes none of them by itself.

struct FightLogRecordFightRolePosition {
    /// The action bars of the living.
    OrderedMap<int, int> position;
};

struct FightLogRandomVf {
    int fightIndex = 0;
    float vf = 0;
};

struct FightLogRandomVi {
    int fightIndex = 0;
    int vi = 0;
};

using BaseFightLog =
    std::variant<FightLogFightStart, FightLogTeam, FightLogFightFinish, FightLogStateChange, FightLogChangeAuto,
                 FightLogChangeNormalFirst, FightLogSelectSkillAndTarget, FightLogChangeSpeed, FightLogAutoSelectTarget,
                 FightLogRecordFightRolePosition, FightLogRandomVf, FightLogRandomVi>;
using FightLogs = std::vector<BaseFightLog>;

}  // namespace velmora

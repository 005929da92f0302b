#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/core/FightListener.h"
#include "battle/core/record/FightLog.h"
#include "battle/core/record/RecordBytes.h"
#include "platform/base/Errors.h"

namespace velmora {

/// A record in a format that this client does not know.
struct RecordVersionError : FormatError {
    using FormatError::FormatError;
};

/// Writes a fight down: its seed, its teams, and then every choice and change of state. See docs/fight-records.md.
class FightRecord : public FightListener {
public:
    static constexpr char VERSION = 8;
    static constexpr std::size_t HEAD_LENGTH = 8;
    /// Unpacked; some thirty thousand turns.
    static constexpr std::size_t kMaxSize = 1 << 20;

    /// Drops whatever was written before. The left and the right team come next, before the battle has touched them.
    void logFightStart(const FightLogFightStart& start);
    void logOneTeam(const TeamModel& team, bool isleft);

    void logStateChange(RoleStateMachine& fighter, RoleStateNames state) override;
    void logSelectOneSkillAndTarget(const RoleStateMachine& fighter) override;
    void logNormalFirst(const FightRoleModel& fighter) override;
    void logLeftChangeAuto(bool isOn) override;
    void logAutoSelectTarget(const FightRoleModel* enemy) override;
    void logDoubleSpeed(bool isOn);
    void logFightFinish(FightOutcome result);

    void logCurrentPosition(const TeamModel& left, const TeamModel& right);
    void logFightRandomf(const FightRoleModel& fighter, float value);
    void logFightRandomv(const FightRoleModel& fighter, int value);

    /// Takes the finished record; none when nothing has been written since the last one.
    std::optional<std::string> saveFightLog();

    /// A record is used whole or not at all: this throws for any damage, and for a row that the tables lack.
    static FightLogs readFightLog(std::string_view data);

    /// Between a record and its bare entries.
    static std::string pack(std::string_view entries);
    static std::string unpack(std::string_view data);

private:
    RecordWriter stream_;
};

}  // namespace velmora

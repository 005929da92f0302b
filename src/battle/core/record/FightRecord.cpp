/*
 * Writes a fight as a run of binary entries and reads such a record back. The log methods append a
 * type byte and then the fields to one stream, and readEntry takes the same fields in the same
 * order, so the two must change together. logFightStart empties the stream, the teams and events
 * follow, and saveFightLog packs what has gathered. Nothing separates the entries, so a field read
 * with the wrong width shifts everything after it.
 */
#include "battle/core/record/FightRecord.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/TeamRecord.h"
#include "platform/base/Encodings.h"

namespace velmora {
namespace {

// The bytes after these three are zero. Of the whole head, unpack looks only at the first byte.
constexpr char kHead[FightRecord::HEAD_LENGTH] = {FightRecord::VERSION, 'z', 'j'};
// A type byte and one byte of data, as in a changeAuto entry.
constexpr std::size_t kShortestEntry = 2;

FightLogRecordFightRolePosition readPositions(RecordReader& in) {
    FightLogRecordFightRolePosition entry;
    for (int count = in.readByte(); count > 0; --count) {
        const int fightIndex = in.readByte();
        entry.position.set(fightIndex, in.readInt());
    }
    return entry;
}

// Braces evaluate from left to right, which is the order of the fields.
BaseFightLog readEntry(RecordReader& in) {
    switch (in.readType()) {
        case LogType::fightStart:
            return FightLogFightStart{in.readInt(), in.readString(), in.readString(), FightType{in.readInt()}};
        case LogType::team: return FightLogTeam{readTeam(in)};
        case LogType::fightFinish: return FightLogFightFinish{FightOutcome{in.readByte()}};
        case LogType::stateChange:
            return FightLogStateChange{in.readByte(), in.readInt(), RoleStateNames{in.readByte()}};
        case LogType::changeAuto: return FightLogChangeAuto{in.readBool()};
        case LogType::changeNormalFirst: return FightLogChangeNormalFirst{in.readByte(), in.readByte()};
        case LogType::selectOneSkillAndTarget:
            return FightLogSelectSkillAndTarget{in.readByte(), in.readInt(), in.readByte()};
        case LogType::changeSpeed: return FightLogChangeSpeed{in.readBool()};
        case LogType::autoSelectTarget: return FightLogAutoSelectTarget{in.readByte()};
        case LogType::currentPosition: return readPositions(in);
        case LogType::randomVf: return FightLogRandomVf{in.readByte(), in.readFloat()};
        case LogType::randomVi: return FightLogRandomVi{in.readByte(), in.readInt()};
        // Entries carry no length, so an unknown one can't be stepped over and the whole read ends
        // here. Types that readEntry has no case for, such as equip, which belongs inside a team's
        // entry, end up here too.
        default: throw FormatError("unkonw record type");
    }
}

}  // namespace

void FightRecord::logFightStart(const FightLogFightStart& start) {
    stream_.clear();
    stream_.writeType(LogType::fightStart);
    stream_.writeInt(start.seed);
    stream_.writeString(start.background);
    stream_.writeString(start.sceneEffect);
    stream_.writeInt(static_cast<int>(start.ftype));
}

void FightRecord::logOneTeam(const TeamModel& team, bool isleft) {
    stream_.writeType(LogType::team);
    writeTeam(stream_, team, isleft);
}

void FightRecord::logStateChange(RoleStateMachine& fighter, RoleStateNames state) {
    stream_.writeStateChange(fighter.frm->fightIndexId, fighter.frm->currentRound, static_cast<int>(state));
}

// The fighter's skill and target must both be set before this call, since their numbers are read
// straight through the pointers.
void FightRecord::logSelectOneSkillAndTarget(const RoleStateMachine& fighter) {
    stream_.writeType(LogType::selectOneSkillAndTarget);
    stream_.writeByte(fighter.frm->fightIndexId);
    stream_.writeInt(fighter.frm->selectSkill->id());
    stream_.writeByte(fighter.frm->selectTarget->frm->fightIndexId);
}

void FightRecord::logNormalFirst(const FightRoleModel& fighter) {
    stream_.writeType(LogType::changeNormalFirst);
    stream_.writeByte(fighter.fightIndexId);
    stream_.writeByte(fighter.NormalFirst());
}

void FightRecord::logLeftChangeAuto(bool isOn) {
    stream_.writeType(LogType::changeAuto);
    stream_.writeBool(isOn);
}

void FightRecord::logAutoSelectTarget(const FightRoleModel* enemy) {
    stream_.writeType(LogType::autoSelectTarget);
    stream_.writeByte(enemy ? enemy->fightIndexId : 0);
}

void FightRecord::logDoubleSpeed(bool isOn) {
    stream_.writeType(LogType::changeSpeed);
    stream_.writeBool(isOn);
}

void FightRecord::logFightFinish(FightOutcome result) {
    stream_.writeType(LogType::fightFinish);
    stream_.writeByte(static_cast<int>(result));
}

void FightRecord::logCurrentPosition(const TeamModel& left, const TeamModel& right) {
    // The living are gathered first because their count goes ahead of the pairs. Waves still
    // waiting in others are left out.
    Wave alive;
    for (const TeamModel* team : {&left, &right})
        for (const auto& fighter : team->fightRoles)
            if (fighter->rsm && !fighter->rsm->isDie()) alive.push_back(fighter);

    stream_.writeType(LogType::currentPosition);
    stream_.writeCount(alive.size());
    for (const auto& fighter : alive) {
        stream_.writeByte(fighter->fightIndexId);
        stream_.writeInt(fighter->currentPosition);
    }
}

void FightRecord::logFightRandomf(const FightRoleModel& fighter, float value) {
    stream_.writeType(LogType::randomVf);
    stream_.writeByte(fighter.fightIndexId);
    // The float is kept bit for bit, so a replay can compare its own value exactly.
    stream_.writeFloat(value);
}

void FightRecord::logFightRandomv(const FightRoleModel& fighter, int value) {
    stream_.writeType(LogType::randomVi);
    stream_.writeByte(fighter.fightIndexId);
    stream_.writeInt(value);
}

std::optional<std::string> FightRecord::saveFightLog() {
    if (stream_.bytes().empty()) return std::nullopt;
    // Packing comes before clearing because bytes() is a view into the stream. If packing throws,
    // the entries are still there.
    std::string record = pack(stream_.bytes());
    stream_.clear();
    return record;
}

FightLogs FightRecord::readFightLog(std::string_view data) {
    // The reader only views these bytes, so they need a variable that lives through the loop.
    const std::string entries = unpack(data);
    RecordReader in(entries);
    FightLogs logs;
    // At least one read is tried, so a record that unpacks to nothing throws instead of giving an
    // empty list.
    do {
        logs.push_back(readEntry(in));
    } while (in.remaining() >= kShortestEntry);
    return logs;
}

std::string FightRecord::pack(std::string_view entries) {
    return gzip(entries, {kHead, HEAD_LENGTH});
}

std::string FightRecord::unpack(std::string_view data) {
    // The version is tested before the length, so a three-byte record starting with 9 counts as a
    // foreign version and not as a damaged one. An empty record has no version to test and fails
    // on its length.
    if (!data.empty() && data.front() != VERSION)
        throw RecordVersionError("战斗记录的版本号大于播放器版本号，请升级战斗播放器");
    if (data.size() < HEAD_LENGTH) throw FormatError("The fight record ends within its head");
    return gunzip(data.substr(HEAD_LENGTH), kMaxSize);
}

}  // namespace velmora

/*
 * Holds the fight record to its format: the exact bytes of its entries, fighters that survive a
 * round trip, and errors instead of crashes on damaged data. Entries are logged, packed by the
 * save and unpacked again for comparison. Since a save empties the record, one record can serve
 * several checks in a row, each seeing only what was logged since the last.
 */
#include <gmock/gmock.h>

#include <random>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/FightRecord.h"
#include "battle/core/record/ReplayCheck.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/core/setup/Teams.h"
#include "driver/LocalFightService.h"
#include "driver/SampleFights.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Log.h"
#include "player/records/RankVO.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::SizeIs;

std::string hex(std::string_view bytes) {
    // The bytes are copied as unsigned numbers, because a signed char such as 0xC3 would print as
    // a negative number.
    return fmt::format("{:02X}", fmt::join(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), " "));
}

std::string entriesOf(FightRecord& record) {
    // With nothing logged since the last save there is no value, and value() throws.
    return FightRecord::unpack(record.saveFightLog().value());
}

/// The sample job's side: a main character with equipment and runes, four heroes and a guild.
std::shared_ptr<TeamModel> jobTeam(int side) {
    const JsonData job = JsonMapper::ToObject(LocalFightService::sampleJob());
    return defenceTeam(*job["info"][side].GetType<RankVO>(), side == 0);
}

TEST(FightRecord, EventsHaveTheirExactBytes) {
    FightPlan plan = sampleFight("1001", "m1");
    // Numbers start at 10 on the left, so the hero is 0A and the wolf 0B in the bytes below.
    numberFighters(*plan.teamLeft, *plan.teamRight);
    Battle battle({.teamLeft = plan.teamLeft, .teamRight = plan.teamRight});
    battle.placeFighters();
    RoleStateMachine &hero = *battle.leftRoles()[0], &wolf = *battle.rightRoles()[0];
    hero.frm->currentRound = 3;
    // Three different bytes show the order: the position is written as 03 02 01 00, lowest byte
    // first.
    hero.frm->currentPosition = 0x010203;
    hero.frm->selectSkill = hero.frm->getSkills()[0];
    hero.frm->selectTarget = wolf;
    // The skill's id comes from the sample tables, so its bytes are made by the writer and not
    // spelled out.
    RecordWriter skillId;
    skillId.writeInt(hero.frm->selectSkill->id());

    FightRecord record;
    const auto written = [&] { return hex(entriesOf(record)); };
    record.logFightStart({-2, "é", "", FightType::Battle});
    // After the entry's kind, 07, comes -2 as FE FF FF FF. A text has a two-byte length with the
    // high byte first, unlike the numbers: "é" is 00 02 C3 A9 and the empty text 00 00. The fight
    // type closes the entry as 04 00 00 00.
    EXPECT_EQ(written(), "07 FE FF FF FF 00 02 C3 A9 00 00 04 00 00 00");
    record.logStateChange(hero, RoleStateNames::skillAttack);
    EXPECT_EQ(written(), "0A 0A 03 00 00 00 04");
    record.logSelectOneSkillAndTarget(hero);
    EXPECT_EQ(written(), "0D 0A " + hex(skillId.bytes()) + " 0B");
    record.logCurrentPosition(*plan.teamLeft, *plan.teamRight);
    EXPECT_EQ(written(), "10 02 0A 03 02 01 00 0B 00 00 00 00");
    record.logFightRandomf(*hero.frm, 0.5f);
    record.logFightRandomv(*wolf.frm, 258);
    // 0.5f has the bits 3F000000, and 258 is 0x0102; both go out lowest byte first.
    EXPECT_EQ(written(), "11 0A 00 00 00 3F 12 0B 02 01 00 00");
    record.logLeftChangeAuto(true);
    record.logNormalFirst(*wolf.frm);
    record.logDoubleSpeed(false);
    record.logAutoSelectTarget(wolf.frm.get());
    record.logAutoSelectTarget(nullptr);
    record.logFightFinish(FightOutcome::Won);
    // The null target is written as 13 00, apart from any fighter numbered from 10 on.
    EXPECT_EQ(written(), "0B 01 0C 0B 28 0F 00 13 0B 13 00 06 01");

    record.logFightStart({.background = std::string(300, 'x')});
    const std::string saved = record.saveFightLog().value();
    // Eight bytes of head come before the packed entries, which begin with the gzip mark 1F 8B.
    EXPECT_EQ(hex(saved.substr(0, 10)), "08 7A 6A 00 00 00 00 00 1F 8B");
    // The kind and the first number take five bytes, so the background's length stands at offset
    // 5: 300 is 01 2C.
    EXPECT_EQ(hex(FightRecord::unpack(saved).substr(5, 2)), "01 2C");
    EXPECT_FALSE(record.saveFightLog());
}

TEST(FightRecord, TeamsHaveTheirExactBytes) {
    FightRecord record;
    const auto monsters = sampleTeam("m1@3/m2@300", false);
    // The empty wave must still be counted: 01 02 01 00 is one fighter in front and two further
    // waves, of one and of none.
    monsters->others.emplace_back();
    monsters->fightRoles[0]->fightIndexId = 12;
    monsters->fightRoles[0]->initHp = 1;
    monsters->addBuffs = {7};
    monsters->needScore = 256;
    record.logOneTeam(*monsters, false);
    // The second monster's level of 300 appears as 2C 01 00 00, the first one's health of 1 as 00
    // 00 80 3F, and the needed score of 256 as 00 01 00 00 before the last four bytes.
    EXPECT_EQ(hex(entriesOf(record)),
              "01 00 02 01 07 00 00 00 01 02 01 00 "
              "08 01 00 00 00 03 00 00 00 0C 00 00 80 3F "
              "08 02 00 00 00 2C 01 00 00 00 00 00 00 00 "
              "00 00 00 00 00 00 00 01 00 00 FF FF FF FF");

    const auto party = sampleTeam("blade@9", true);
    // The role belongs to the fighter in the team, so the values set here reach the logged bytes.
    // Small, differing values make each field easy to find: 00 01 31 04 06 00 00 00 03 is fuwen
    // "1", evolveLv 4, score 6 and atkType 3.
    UserRoleVO& role = *party->fightRoles[0]->role();
    role.setSkills(
        {std::make_shared<UserSkillVO>(UserSkillVO{.id = 5, .skillType = role.useSkills()[0]->skillType, .level = 2})});
    role.strength = "s";
    role.fuwen = "1";
    role.evolveLv = 4;
    role.score = 6;
    role.atkType = 3;
    role.runes = "[0]";
    party->fightRoles[0]->headIcon = "h";
    RecordWriter skillType;
    skillType.writeInt(role.useSkills()[0]->skillType);
    record.logOneTeam(*party, true);
    EXPECT_EQ(hex(entriesOf(record)),
              "01 01 02 00 01 00 "
              "03 00 00 00 00 01 00 00 00 01 00 00 00 1F 00 00 00 0B 00 00 00 "
              "5B C3 00 00 6B EA 00 00 00 00 00 00 12 27 00 00 00 00 00 00 00 00 00 00 "
              "00 09 00 01 68 00 01 73 00 00 80 3F 00 00 00 00 01 31 04 06 00 00 00 03 "
              "03 04 12 27 00 00 12 27 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 "
              "04 5B C3 00 00 5B C3 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 "
              "04 6B EA 00 00 6B EA 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 "
              "01 05 05 00 00 00 " +
                  hex(skillType.bytes()) +
                  " 02 "
                  "01 0E FF FF FF FF 00 03 5B 30 5D 00 00 00 00 "
                  "00 00 00 00 00 00 00 00 00 00 FF FF FF FF");
}

TEST(FightRecord, ATeamReadsBackAsTheSameFighters) {
    const auto waves = sampleTeam("m1,m2,m3/m4", true)->others;
    const auto team = jobTeam(0);
    team->others = {waves[0], {}};
    team->fightRoles[1]->initHp = 0.25f;
    team->initMp = 5;
    FightRecord record;
    record.logOneTeam(*team, true);
    const std::string saved = record.saveFightLog().value();

    const auto copy = std::get<FightLogTeam>(FightRecord::readFightLog(saved).at(0)).team;
    EXPECT_THAT(copy->others, ElementsAre(SizeIs(1), SizeIs(0)));
    EXPECT_EQ(copy->guildSc.ToJson(), team->guildSc.ToJson());
    // Compares computed values, so the copy must be fully set up and not just hold the same
    // fields.
    const auto stats = [](const FightRoleModel& f) {
        return std::tuple(f.hpMax(), f.finalAtk(), f.defence(), f.speedV(), f.getSkills().size(), f.buffers().size());
    };
    for (std::size_t i = 0; i < team->fightRoles.size(); ++i)
        EXPECT_EQ(stats(*copy->fightRoles.at(i)), stats(*team->fightRoles[i]));
    // Equal values alone would not show that the runes count; this does.
    EXPECT_GT(copy->fightRoles[1]->finalAtk(), copy->fightRoles[1]->finalAtkWithoutFuWen());
    // Writing the copy again must give the same bytes, which also covers written fields that the
    // values above leave out.
    record.logOneTeam(*copy, true);
    EXPECT_EQ(record.saveFightLog(), saved);
}

TEST(FightRecord, ReadingForgivesOnlyWhatTheFormatAllows) {
    installSampleTables();
    // The s suffix keeps the zero bytes inside the text. Two whole entries are followed by the
    // unknown kind 0x63, which adds no entry and raises no error.
    std::string oddHead = FightRecord::pack(
        "\x0A\x0C\x03\0\0\0\x0C"
        "\x06\x01"
        "\x63"s);
    // The head's second byte may differ; its first is the version, and 9 is refused below.
    oddHead[1] = '?';
    const FightLogs logs = FightRecord::readFightLog(oddHead);
    ASSERT_THAT(logs, SizeIs(2));
    EXPECT_EQ(std::get<FightLogStateChange>(logs[0]).rname(), "12");
    EXPECT_EQ(std::get<FightLogFightFinish>(logs[1]).result, FightOutcome::Won);
    // Entries that can be read need not make a fight: there are no teams here.
    EXPECT_THROW(ReplayCheck{logs}, FormatError);

    oddHead[0] = 9;
    EXPECT_THROW(FightRecord::readFightLog(oddHead), RecordVersionError);
    // One sound entry does not excuse a cut one after it. For the unknown monster, 23 filler bytes
    // match what follows the second monster's id in the byte test above: nine of its own and
    // fourteen that close the team.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"only a head", FightRecord::pack("").substr(0, 8)},
        {"no entries", FightRecord::pack("")},
        {"a cut entry", FightRecord::pack("\x06\x01\x0A\x0C\x03"s)},
        {"a team's part at the top", FightRecord::pack("\x04\x01"s)},
        {"text that is not UTF-8", FightRecord::pack("\x07\0\0\0\0\0\x01\xFF\0\0\0\0\0\0"s)},
        {"an unknown monster", FightRecord::pack("\x01\0\x02\0\x01\0\x08\xFF\xFF\0\0"s + std::string(23, '\1'))},
        {"too many fighters", FightRecord::pack("\x01\0\x02\0\xFF\x01\x01"s + std::string(99, '\0'))},
        {"too long", FightRecord::pack(std::string(FightRecord::kMaxSize + 2, '\x0B'))},
    };
    for (const auto& [what, data] : damaged)
        EXPECT_THROW(FightRecord::readFightLog(data), Error) << what;

    // A hero's inserted runes are named by their place in the grade, from 1 to 5. The reader's commas are optional.
    FightRecord record;
    record.logOneTeam(*sampleTeam("1001", true), true);
    std::string entries = entriesOf(record);
    const std::size_t runes = entries.find(R"("funwen":"",)");
    ASSERT_NE(runes, entries.npos);
    // Old and new text are both 12 characters long, so the length stored before the text stays
    // right. That is why the comma gives way to the 0.
    entries.replace(runes, 12, R"("funwen":"0")");
    EXPECT_THROW(FightRecord::readFightLog(FightRecord::pack(entries)), FormatError);
}

TEST(FightRecord, NoDamageToARecordCrashesItsReplay) {
    const auto monsters = sampleTeam("m1,m21/m4", false);
    const std::string record = computeFight({.teamLeft = jobTeam(0), .teamRight = monsters, .seed = 3}).record;
    const std::string entries = FightRecord::unpack(record);
    log::setConsoleLevel(log::Level::Exception);

    // Cuts the packed record at 0, 7, 14 and so on, always short of its full size.
    for (std::size_t size = 0; size < record.size(); size += 7)
        EXPECT_THROW(checkRecord(record.substr(0, size)), Error) << size;

    std::mt19937 random(1);
    int refused = 0;
    for (int attempt = 0; attempt < 600; ++attempt) {
        // The unpacked entries are changed and packed anew; otherwise gzip's checksum would refuse
        // them before the reader saw them.
        std::string changed = entries;
        for (int bytes = 1 + attempt % 3; bytes > 0; --bytes) {
            const std::size_t place = random() % changed.size();
            changed[place] = static_cast<char>(random());
        }
        try {
            checkRecord(FightRecord::pack(changed));
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Some changes must be refused and some must pass, or one of the two paths would go untested.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(0), testing::Lt(600)));
}

}  // namespace
}  // namespace velmora

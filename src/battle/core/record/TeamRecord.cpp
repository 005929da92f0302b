/*
 * Writes a team into a fight record and builds it again from there. The fields carry no names, so
 * each write function and its read function must handle the same fields in the same order and
 * width. A team holds its buffs, the sizes of its waves, the fighters one after another and some
 * closing texts and numbers. A type byte before each fighter tells a role, a monster or a hero,
 * and roles and heroes carry further lists of parts, each part behind a type byte of its own.
 */
#include "battle/core/record/TeamRecord.h"

#include <numeric>
#include <string>

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/RecordBytes.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/json/JsonParse.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

// The limit for all waves of a team together, not for one wave.
constexpr int kMaxFighters = 255;
// Written as the id of an empty rune slot, with no further fields behind it.
constexpr int kNoRune = -1;

// Both `writeRole` and `readRole` go through this list, so the two cannot fall out of step. Its
// order is the order in the record: moving, adding or removing a member makes records already
// written unreadable.
constexpr int UserRoleVO::*kRoleLooks[] = {&UserRoleVO::id,         &UserRoleVO::sex,       &UserRoleVO::skin,
                                           &UserRoleVO::face,       &UserRoleVO::hair,      &UserRoleVO::equipTop,
                                           &UserRoleVO::equipLow,   &UserRoleVO::equipHair, &UserRoleVO::equipWeapon,
                                           &UserRoleVO::equipRing1, &UserRoleVO::equipRing2};

/// Where a text of JSON is made before it is written: each fighter's hero and runes write several, and they need no
/// block of their own.
std::string& emptyScratch() {
    // One string serves the whole thread, and each call empties it. A text must therefore be
    // written out before the next call, also when that call is made inside another function.
    thread_local std::string text;
    text.clear();
    return text;
}

/// A count, and then each part behind its type byte.
template <class Parts, class Write>
void writeParts(RecordWriter& out, LogType type, const Parts& parts, Write write) {
    // Empty slots are counted too, so the count may be larger than the list that is read back.
    out.writeCount(parts.size());
    for (const auto& part : parts) {
        out.writeType(type);
        write(out, part.get());
    }
}

/// Leaves out a part of another type, and one that reads as null.
template <class Read>
auto readParts(RecordReader& in, LogType type, Read read) {
    // The element type is whatever `read` returns, here a shared pointer, which is what lets a
    // part read as null.
    std::vector<decltype(read(in))> parts;
    for (int count = in.readByte(); count > 0; --count) {
        if (in.readType() == type) {
            if (auto part = read(in)) parts.push_back(std::move(part));
        } else if (type == LogType::equip) {
            log::warning("equip not follow role");
        }
    }
    return parts;
}

// The piece must not be null, and the same holds for `writeSkill`; of the three kinds of parts,
// only a rune may be missing.
void writeEquip(RecordWriter& out, const UserEquipVO* piece) {
    out.writeInt(piece->id);
    out.writeInt(piece->equipType);
    out.writeInt(piece->star);
    out.writeByte(piece->level);
    out.writeByte(piece->evolveLevel);
    out.writeString(piece->baseAtt);
    out.writeString(piece->randomAtt);
    out.writeString(piece->gems());
    out.writeByte(piece->resonateLevel);
}

std::shared_ptr<UserEquipVO> readEquip(RecordReader& in) {
    auto piece = std::make_shared<UserEquipVO>();
    piece->id = in.readInt();
    piece->equipType = in.readInt();
    piece->star = in.readInt();
    piece->level = in.readByte();
    piece->evolveLevel = in.readByte();
    piece->baseAtt = in.readString();
    piece->randomAtt = in.readString();
    piece->setGems(in.readString());
    piece->resonateLevel = in.readByte();
    return piece;
}

void writeSkill(RecordWriter& out, const UserSkillVO* skill) {
    out.writeInt(skill->id);
    out.writeInt(skill->skillType);
    out.writeByte(skill->level);
}

std::shared_ptr<UserSkillVO> readSkill(RecordReader& in) {
    auto skill = std::make_shared<UserSkillVO>();
    skill->id = in.readInt();
    skill->skillType = in.readInt();
    skill->level = in.readByte();
    return skill;
}

void writeRune(RecordWriter& out, const RuneVO* rune) {
    out.writeInt(rune ? rune->i : kNoRune);
    // A null rune and one with the id -1 give the same record: the id alone. `readRune` stops at
    // the same point.
    if (!rune || rune->i == kNoRune) return;
    out.writeInt(rune->t);
    out.writeInt(rune->l);
    out.writeString(rune->a);
    out.writeInt(rune->p);
    out.writeInt(rune->s);
    out.writeInt(rune->c);
    for (const JsonData* attributes : {&rune->m, &rune->f, &rune->e}) {
        std::string& text = emptyScratch();
        // An absent value is written as an empty text, so that three texts follow in any case.
        if (attributes->isPresent()) JsonParse::appendEncoded(text, *attributes);
        out.writeString(text);
    }
}

std::shared_ptr<RuneVO> readRune(RecordReader& in) {
    auto rune = std::make_shared<RuneVO>();
    rune->i = in.readInt();
    // Nothing else was written for this slot, so reading on would eat into the next part.
    // `readParts` drops the null.
    if (rune->i == kNoRune) return nullptr;
    rune->t = in.readInt();
    rune->l = in.readInt();
    rune->a = in.readString();
    rune->p = in.readInt();
    rune->s = in.readInt();
    rune->c = in.readInt();
    for (JsonData* attributes : {&rune->m, &rune->f, &rune->e})
        *attributes = JsonMapper::ToObject(in.readString());
    return rune;
}

void writeRole(RecordWriter& out, const FightRoleModel& fighter) {
    const UserRoleVO& role = *fighter.role();
    for (const auto field : kRoleLooks)
        out.writeInt(role.*field);
    out.writeByte(fighter.fightIndexId);
    out.writeByte(role.level);
    out.writeString(fighter.headIcon);
    out.writeString(role.strength);
    out.writeFloat(static_cast<float>(role.star));
    out.writeString(role.superStar());
    out.writeByte(role.breakThrough);
    out.writeString(role.fuwen);
    out.writeByte(role.evolveLv);
    out.writeInt(role.score);
    out.writeByte(role.atkType);
    // The equipment comes from the fighter, while the skills and runes come from the role.
    writeParts(out, LogType::equip, fighter.equips(), writeEquip);
    writeParts(out, LogType::skill, role.useSkills(), writeSkill);
    writeParts(out, LogType::runes, role.GetRunes(), writeRune);
    // A text apart from the list of runes above, so both are recorded.
    out.writeString(role.runes);
}

// The role is filled completely before `initRole` gets it at the end, so the fighter is built from
// finished data.
void readRole(RecordReader& in, FightRoleModel& fighter) {
    const auto role = std::make_shared<UserRoleVO>();
    for (const auto field : kRoleLooks)
        (*role).*field = in.readInt();
    fighter.fightIndexId = in.readByte();
    role->level = in.readByte();
    fighter.headIcon = in.readString();
    role->strength = in.readString();
    // By way of its digits, 1.1 is the same double again that it was before it was narrowed.
    role->star = parseDouble(numberText(in.readFloat()));
    role->setSuperStar(in.readString());
    role->breakThrough = in.readByte();
    role->fuwen = in.readString();
    role->evolveLv = in.readByte();
    role->score = in.readInt();
    role->atkType = in.readByte();
    // Kept under a name because both the role and `initRole` need it.
    const EquipList equips = readParts(in, LogType::equip, readEquip);
    role->setEquips(equips);
    role->setSkills(readParts(in, LogType::skill, readSkill));
    role->myRune = readParts(in, LogType::runes, readRune);
    role->runes = in.readString();
    fighter.initRole(role, equips, false);
}

void writeMonster(RecordWriter& out, const FightRoleModel& fighter) {
    // Only the id and the level are recorded. The rest comes from the monster table at the time of
    // reading, so a changed table row changes the fighters of old records.
    out.writeInt(fighter.cm()->id);
    out.writeInt(fighter.level());
    out.writeByte(fighter.fightIndexId);
}

void readMonster(RecordReader& in, FightRoleModel& fighter) {
    // The id is read in a statement of its own. Were both reads arguments of one call, the order
    // in which they ran would not be fixed, and id and level could be swapped.
    const auto monster = tables().monsterDic.at(in.readInt());
    fighter.initMonster(monster, in.readInt());
    fighter.fightIndexId = in.readByte();
}

void writeHero(RecordWriter& out, const FightRoleModel& fighter) {
    std::string& text = emptyScratch();
    fighter.hero()->appendHeroJson(text);
    // The text must go out before the runes are written, since `writeRune` empties the same
    // scratch string.
    out.writeString(text);
    out.writeByte(fighter.fightIndexId);
    writeParts(out, LogType::runes, fighter.hero()->GetRunes(), writeRune);
}

void readHero(RecordReader& in, FightRoleModel& fighter) {
    const auto hero = JsonMapper::ToObject<UserHeroVO>(in.readString());
    // Tested before the hero is used, so that a text that gives no hero, or one whose type the
    // table lacks, ends in a format error.
    if (!hero || !tables().heroDic.contains(hero->heroType)) throw FormatError("The record names an unknown hero");
    fighter.fightIndexId = in.readByte();
    // The runes are not taken from the JSON but from the parts behind it, and have to be in place
    // before `initHero`.
    hero->myRune = readParts(in, LogType::runes, readRune);
    fighter.initHero(hero);
}

void writeFighter(RecordWriter& out, const FightRoleModel& fighter) {
    // The first of the three that is set decides the type byte, which goes ahead of the fields
    // because `readFighter` chooses its reader by it.
    if (fighter.role()) {
        out.writeType(LogType::role);
        writeRole(out, fighter);
    } else if (fighter.cm()) {
        out.writeType(LogType::monster);
        writeMonster(out, fighter);
    } else if (fighter.hero()) {
        out.writeType(LogType::hero);
        writeHero(out, fighter);
    } else {
        throw ArgumentError("A fighter has not been built");
    }
    out.writeFloat(fighter.initHp);
}

std::shared_ptr<FightRoleModel> readFighter(RecordReader& in, bool isLeft) {
    auto fighter = std::make_shared<FightRoleModel>();
    fighter->isLeft = isLeft;
    switch (in.readType()) {
        case LogType::role: readRole(in, *fighter); break;
        case LogType::monster: readMonster(in, *fighter); break;
        case LogType::hero: readHero(in, *fighter); break;
        // The length of an unknown kind cannot be told, so there is no place to go on reading
        // from.
        default: throw FormatError("role or monster or hero not follow buff");
    }
    // Read after the fighter is built, so that the recorded value replaces whatever building it
    // left here.
    fighter->initHp = in.readFloat();
    return fighter;
}

// The bytes are the size of the first wave, the number of later waves, and then the size of each.
// For example 5, 2, 5, 3 gives the sizes 5, 5 and 3, which is 13 fighters.
std::vector<int> readWaveSizes(RecordReader& in) {
    std::vector<int> sizes{in.readByte()};
    for (int laterWaves = in.readByte(); laterWaves > 0; --laterWaves)
        sizes.push_back(in.readByte());
    // Tested before any fighter is read: 255 in all still pass, 256 do not.
    if (std::reduce(sizes.begin(), sizes.end()) > kMaxFighters) throw FormatError("A recorded team is too large");
    return sizes;
}

void readWaves(RecordReader& in, TeamModel& team, bool isLeft) {
    std::vector<Wave> waves;
    // The wave starts as `size` null pointers, which are then filled from front to back in the
    // order of the record.
    for (const int size : readWaveSizes(in))
        std::ranges::generate(waves.emplace_back(size), [&] { return readFighter(in, isLeft); });
    // There is always a first wave, as `readWaveSizes` returns at least one size, though that size
    // may be 0.
    team.fightRoles = waves.front();
    team.others.assign(waves.begin() + 1, waves.end());
}

}  // namespace

void writeTeam(RecordWriter& out, const TeamModel& team, bool isLeft) {
    out.writeBool(isLeft);
    out.writeType(LogType::addbuffs);
    out.writeIntList(team.addBuffs);
    out.writeCount(team.fightRoles.size());
    out.writeCount(team.others.size());
    // All sizes precede the first fighter, as `readWaves` needs them to divide the fighters up.
    for (const Wave& wave : team.others)
        out.writeCount(wave.size());
    // The order must be the first wave and then the later ones, as in the sizes above, or fighters
    // would be read into the wrong waves.
    team.forEachFighter([&out](const FightRoleModel& fighter) { writeFighter(out, fighter); });
    out.writeString(team.teamStar);
    out.writeString(team.forgeAttEquips);
    out.writeString(team.guildScience);
    out.writeInt(team.needScore);
    out.writeInt(team.initMp);
}

std::shared_ptr<TeamModel> readTeam(RecordReader& in) {
    auto team = std::make_shared<TeamModel>();
    const bool isLeft = in.readBool();
    if (in.readType() == LogType::addbuffs)
        team->addBuffs = in.readIntList();
    else
        log::warning("buff not follow team");
    readWaves(in, *team, isLeft);
    // The star and guild texts are JSON and are parsed only when they hold something. The forge
    // text between them is handed over even when empty.
    if (const std::string stars = in.readString(); !stars.empty()) team->installStar(JsonMapper::ToObject(stars));
    team->installForgeMore(in.readString());
    if (const std::string guild = in.readString(); !guild.empty())
        team->installGuildIconAndScience(JsonMapper::ToObject(guild));
    team->needScore = in.readInt();
    team->initMp = in.readInt();
    return team;
}

}  // namespace velmora

/*
 * Joins a hero's record with its `config_hero` row to answer what screens and fight records need.
 * `config` finds the row and keeps it, `requiredConfig` turns a missing one into an exception, and
 * the growth, rune and element methods build on that, with the growth arithmetic left to the
 * `growth` functions. Skills are read afresh from their JSON at each `GetSkills` call.
 * `heroOfKnownKind` and `heroIn` make heroes from reply records and try out that same call before
 * they hand a hero over.
 */
#include "player/records/UserHeroVO.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/json/JsonParse.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/graphics/Image.h"
#include "platform/script/ScriptClass.h"
#include "player/records/AttributeSet.h"
#include "player/records/Growth.h"
#include "player/records/KnownKinds.h"

namespace velmora {
namespace {

constexpr int kLeaderSkillType = 4;
// Bounds the shift in `GetAttackType`: the largest result is 1 << 10, or 1024.
constexpr int kHighestAttackBit = 10;

// Indexed by `GetRankByAdvance`, so it needs an entry for each rank from 0 to 4.
constexpr std::array colRank{Color::white(), Color::fromRgb(0x15d25c), Color::fromRgb(0x1cb4f0),
                             Color::fromRgb(0xd32fdc), Color::fromRgb(0xfdcb08)};

/// Why the screens could not read the hero's skills, which a damaged reply can leave naming no skill or by no number
/// at all; every row that shows the hero would fail on them until the next reload. None when they read.
std::optional<std::string> unreadableSkills(const UserHeroVO& hero) {
    // The list itself is thrown away; what counts is whether building it throws. The catch is wide
    // because an id can fail as a number or in the table lookup.
    try {
        hero.GetSkills();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

VELMORA_SCRIPT_CLASS(UserHeroVO);

void UserHeroSkillVo::describe(Members<UserHeroSkillVo>& members) {
    VELMORA_FIELDS(members, skillc, level);
}

std::shared_ptr<UserHeroVO> UserHeroVO::copy() const {
    // Everything is copied first and then cleared, so a field added to the class is carried over
    // unless it is also reset here.
    auto hero = std::make_shared<UserHeroVO>(*this);
    hero->myRune.clear();
    hero->score = 0;
    hero->temp_icon.reset();
    hero->temp_skills.clear();
    hero->temp_normalFisrt = kNoFirstSkill;
    // The copy looks its row up again, so its `heroType` may be changed before the first `config`
    // call.
    hero->config_.reset();
    return hero;
}

Row<config_hero> UserHeroVO::config() const {
    // Once found, the row is kept and a later change of `heroType` does not replace it. A failed
    // search is not kept, so each further call searches and logs again.
    if (!config_) config_ = tables().heroDic.find(heroType);
    if (!config_) log::error("佣兵配置不存在：ID {}", heroType);
    return config_;
}

const config_hero& UserHeroVO::requiredConfig() const {
    // The call to `config` has filled `config_` when this does not throw, and the reference
    // returned below points into the row held there.
    if (!config()) throw KeyError(fmt::format("config_hero has no row {}", heroType));
    return *config_;
}

int UserHeroVO::starInt() const {
    return growth::wholeStars(star);
}

float UserHeroVO::starFloat() const {
    return growth::starFraction(star);
}

JsonData UserHeroVO::GetRune(int grade) const {
    return growth::evolveRunes(requiredConfig(), grade);
}

std::vector<int> UserHeroVO::advanceUsed() const {
    return growth::insertedRunes(requiredConfig(), evolveLv, funwen);
}

JsonData UserHeroVO::GetHeroAttJson() const {
    // The braces are filled by position, so the order matters. `GetHeroAtt` passes the same values
    // and has to change together with this, or the JSON set and the block would disagree.
    return growth::attributes(requiredConfig(), {lv, breakThrough, evolveLv, advanceUsed(), superStar["pro"], star});
}

std::shared_ptr<config_att> UserHeroVO::GetHeroAtt() const {
    return growth::attributeBlock(requiredConfig(),
                                  {lv, breakThrough, evolveLv, advanceUsed(), superStar["pro"], star});
}

std::vector<UserHeroSkillVo> UserHeroVO::GetSkills() const {
    // The leader's skill does not count against this limit: at break-through 0 a hero has up to
    // two skills and the leader's, from 1 on up to three and the leader's.
    const int limit = breakThrough >= 1 ? 3 : 2;
    std::vector<UserHeroSkillVo> usable;
    UserHeroSkillVo leaderSkill;
    for (const auto& [skillId, level] : skills.members()) {
        UserHeroSkillVo skill{tables().skillDic.at(parseInt(skillId)), level.toInt()};
        if (skill.skillc->type == kLeaderSkillType) {
            // Held back so that it ends up last wherever it stands in the JSON. Of several such
            // skills the last one read wins.
            leaderSkill = std::move(skill);
        } else if (std::ssize(usable) < limit) {
            usable.push_back(std::move(skill));
        }
    }
    if (leaderSkill.skillc) usable.push_back(std::move(leaderSkill));
    return usable;
}

RoleAttackType UserHeroVO::GetRoleAttackType() const {
    return rat != RoleAttackType::None ? rat : GetAttackType(requiredConfig());
}

std::vector<int> UserHeroVO::getEquips() const {
    std::vector<int> worn;
    for (const JsonData& place : equips.elements()) {
        // Empty places are dropped, so an index in the result is no place number: 0, 12, 0, 7
        // gives 12, 7.
        if (place.toInt() != 0) worn.push_back(place.toInt());
    }
    return worn;
}

RuneList UserHeroVO::GetRunes() const {
    return runesInSlots(runes, myRune, uid);
}

std::shared_ptr<RuneVO> UserHeroVO::GetRuneByPos(int pos) const {
    return runes.isAbsent() ? nullptr : runeInSlot(GetRunes(), pos);
}

std::string UserHeroVO::getHeroJsonStr() const {
    std::string text;
    appendHeroJson(text);
    return text;
}

void UserHeroVO::appendHeroJson(std::string& text) const {
    // The keys are the field names that `describe` registers, so a field renamed there has to be
    // renamed here too. `myRune` and the line-up's choices are not written.
    JsonParse::appendFields(text, {
                                      {"heroType", heroType},
                                      {"lv", lv},
                                      {"exp", exp},
                                      {"evolveLv", evolveLv},
                                      {"funwen", funwen},
                                      {"skills", skills},
                                      {"star", star},
                                      {"superStar", superStar},
                                      {"uid", uid},
                                      {"equips", equips},
                                      {"breakThrough", breakThrough},
                                      {"runes", runes},
                                      {"score", score},
                                  });
}

RoleAttackType UserHeroVO::GetAttackType(const config_hero& cfg) {
    // The attribute type counts from 1 and becomes a single bit: 1 gives 1 (Physical), 3 gives 4
    // (Ice), 6 gives 32 (Holy). Values below 1 are raised to 1, which keeps the shift from being
    // negative.
    return static_cast<RoleAttackType>(1 << (std::clamp(cfg.attrType, 1, kHighestAttackBit + 1) - 1));
}

std::string UserHeroVO::GetAttackIconName(RoleAttackType rat) {
    switch (rat) {
        case RoleAttackType::Physical: return "sh_wuli";
        case RoleAttackType::Fire: return "sh_huoyan";
        case RoleAttackType::Ice: return "sh_bingleng";
        case RoleAttackType::Thunder: return "sh_shandian";
        case RoleAttackType::Chaos: return "sh_hundun";
        case RoleAttackType::Holy: return "sh_shensheng";
        // Reached by None, ALL and the bits above Holy, which `GetAttackType` yields for attribute
        // types from 7 on.
        default: return "";
    }
}

int UserHeroVO::GetStarNeedCount(const JsonData& growth_Json, float curr_star) {
    return growth_Json[growth::starKey(curr_star)]["num"].toInt();
}

int UserHeroVO::GetRankByAdvance(int advanceLv) {
    // Grade 0 is rank 0, 1 and 2 are rank 1, 3 to 5 rank 2, 6 to 10 rank 3; whatever lies outside
    // 0 to 10 is rank 4.
    if (advanceLv < 0 || advanceLv > 10) return 4;
    if (advanceLv > 5) return 3;
    if (advanceLv > 2) return 2;
    return advanceLv > 0 ? 1 : 0;
}

Color UserHeroVO::GetRankCol(int advanceLv) {
    return colRank.at(GetRankByAdvance(advanceLv));
}

std::string UserHeroVO::GetRankSpriteName(int advanceLv, int breakValue, std::string_view t) {
    // The placeholders are numbered because `t` comes last in the arguments but first in the name:
    // grade 3, break-through 2 and "a" give "yxka_3_2".
    return fmt::format("yxk{2}_{0}_{1}", advanceLv, breakValue, t);
}

void UserHeroVO::describe(Members<UserHeroVO>& members) {
    VELMORA_FIELDS(members, heroType, uid, lv, exp, star, breakThrough, evolveLv, funwen, skills, superStar, equips,
                   runes, myRune, score, normalFirst, temp_icon, temp_skills, temp_normalFisrt);
    VELMORA_GETTERS(members, config, starInt, starFloat, advanceUsed);
    VELMORA_METHODS(members, GetRune, GetHeroAttJson, GetHeroAtt, GetSkills, GetRoleAttackType, getEquips, GetRunes,
                    GetRuneByPos, getHeroJsonStr, copy);
    VELMORA_METHODS(members, GetAttackType, GetAttackIconName, GetStarNeedCount, GetRankByAdvance, GetRankCol,
                    GetRankSpriteName);
}

std::shared_ptr<UserHeroVO> heroOfKnownKind(const JsonData& record) {
    auto hero = recordOfKnownKind(record, tables().heroDic, &UserHeroVO::heroType, "A hero");
    if (!hero) return nullptr;
    // Tried only after the kind is known, on the finished hero, since `GetSkills` works on its
    // parsed fields.
    if (const auto why = unreadableSkills(*hero)) {
        log::warning("A hero whose skills do not read was left out ({}): {}", *why, record.ToJson());
        return nullptr;
    }
    return hero;
}

std::vector<std::shared_ptr<UserHeroVO>> heroesOfKnownKinds(const JsonData& records) {
    return recordsOfKnownKinds(records, tables().heroDic, &UserHeroVO::heroType, "A hero");
}

std::shared_ptr<UserHeroVO> heroIn(const JsonData& record) {
    auto hero = recordIn<UserHeroVO>(record);
    // Here a failure throws instead of giving null, so the caller never goes on with a missing
    // hero.
    if (!tables().heroDic.find(hero->heroType))
        throw FormatError(fmt::format("The reply's hero is of no known kind: {}", record.ToJson()));
    if (const auto why = unreadableSkills(*hero))
        throw FormatError(fmt::format("The reply's hero has skills that do not read ({}): {}", *why, record.ToJson()));
    return hero;
}

}  // namespace velmora

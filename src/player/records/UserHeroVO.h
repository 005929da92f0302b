#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/Row.h"
#include "platform/base/Geometry.h"
#include "player/records/RuneVO.h"

namespace velmora {

class Image;
struct config_att;
struct config_hero;
struct config_skill;

/// The elements, as bits.
enum class RoleAttackType { None = 0, Physical = 1, Fire = 2, Ice = 4, Thunder = 8, Chaos = 16, Holy = 32, ALL = 63 };

/// A hero's skill at its level.
struct UserHeroSkillVo {
    Row<config_skill> skillc;
    int level = 1;

    static void describe(Members<UserHeroSkillVo>& members);
};

/// A collected hero: the player's own, another player's, or one read back from a fight record.
class UserHeroVO {
public:
    static constexpr int kNoFirstSkill = 40;
    static constexpr std::array<std::string_view, 3> kAlwaysSent{"heroType", "lv", "star"};
    static constexpr std::array<std::string_view, 5> kCounts{"lv", "exp", "star", "breakThrough", "evolveLv"};

    int heroType = 0;  ///< Its `config_hero` row.
    int uid = 0;
    int lv = 1;
    int exp = 0;
    double star = 1;  ///< In steps of 0.1.
    int breakThrough = 0;
    int evolveLv = 0;
    std::string funwen;  ///< The runes inserted towards the next evolve grade, "1,4".
    JsonData skills;     ///< Skill id to level.
    JsonData superStar;  ///< The sublimation level "lv" and the points "pro" by attribute.
    JsonData equips;     ///< The ids of the worn pieces, 0 for an empty place.
    JsonData runes;      ///< The rune id of each slot, "0" for an empty one.
    RuneList myRune;     ///< The runes that came with a foreign or recorded hero.
    int score = 0;       ///< Power, as the server reports it.
    /// Which of its fight skills the line-up has it use first.
    int normalFirst = kNoFirstSkill;
    /// The element of a record that stands for a main character; a hero has that of its row.
    RoleAttackType rat = RoleAttackType::None;

    // For the line-up screens to keep their work in.
    std::shared_ptr<Image> temp_icon;
    std::vector<Row<config_skill>> temp_skills;
    int temp_normalFisrt = kNoFirstSkill;

    /// Shares the JSON values, and leaves out `myRune`, `score` and the line-up's work.
    std::shared_ptr<UserHeroVO> copy() const;

    /// Null, and logged, for a hero that the table lacks.
    Row<config_hero> config() const;
    /// The same, for what cannot be shown without it: throws `KeyError` for a hero that the table lacks.
    const config_hero& requiredConfig() const;
    int starInt() const;
    float starFloat() const;
    /// The five runes that complete an evolve grade, or absent.
    JsonData GetRune(int grade) const;
    /// For each rune of the next evolve grade, 1 when it is inserted.
    std::vector<int> advanceUsed() const;
    /// The hero's own attributes, without worn runes.
    JsonData GetHeroAttJson() const;
    /// Null when there are none.
    std::shared_ptr<config_att> GetHeroAtt() const;
    /// As many skills as the break-through grade allows, then the leader's skill if there is one.
    std::vector<UserHeroSkillVo> GetSkills() const;
    RoleAttackType GetRoleAttackType() const;

    std::vector<int> getEquips() const;
    RuneList GetRunes() const;
    std::shared_ptr<RuneVO> GetRuneByPos(int pos) const;

    /// The hero as a fight record holds it.
    std::string getHeroJsonStr() const;
    /// The same text at the end of `text`.
    void appendHeroJson(std::string& text) const;

    static RoleAttackType GetAttackType(const config_hero& cfg);
    /// The element's sprite; empty unless it is a single one.
    static std::string GetAttackIconName(RoleAttackType rat);
    /// The shards that the step from that star grade takes; 0 when there is no such step.
    static int GetStarNeedCount(const JsonData& growth_Json, float curr_star);
    /// From 0, white, to 4, gold.
    static int GetRankByAdvance(int advanceLv);
    static Color GetRankCol(int advanceLv);
    static std::string GetRankSpriteName(int advanceLv, int breakValue, std::string_view t);

    static void describe(Members<UserHeroVO>& members);

private:
    mutable Row<config_hero> config_;
};

/// A reply's hero, or none when it does not read or a damaged reply gave it a kind that the table lacks or skills that
/// do not read, which is then named in the log once: every screen that showed such a hero would fail on it until the
/// next reload.
std::shared_ptr<UserHeroVO> heroOfKnownKind(const JsonData& record);
/// The heroes of a reply's list that read and whose kinds the table has; the others are named in the log and passed
/// over.
std::vector<std::shared_ptr<UserHeroVO>> heroesOfKnownKinds(const JsonData& records);
/// The hero that a reply must hold: throws `FormatError` when it holds none, one that does not read, one of a kind
/// that the table lacks or one whose skills do not read, so that the roster keeps the hero it had.
std::shared_ptr<UserHeroVO> heroIn(const JsonData& record);

}  // namespace velmora

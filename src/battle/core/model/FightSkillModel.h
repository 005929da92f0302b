#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "battle/core/Forward.h"
#include "battle/core/model/Codes.h"
#include "battle/core/rules/SpecialText.h"
#include "foundation/config/rows/SkillRows.h"
#include "platform/base/Ref.h"
#include "player/records/UserHeroVO.h"

namespace velmora {

struct UserSkillVO;

/// A skill at the level that it has for its owner. Screens make one without an owner to show its text.
class FightSkillModel : public std::enable_shared_from_this<FightSkillModel> {
public:
    Ref<FightRoleModel> frm;
    /// The rounds of cooldown left.
    int codeTime = 0;
    /// Whom this use's special has reached, and in which round of the attacker's. Never walked.
    std::unordered_map<const RoleStateMachine*, int> lastSpecialRound;

    void initHeroSkill(const UserHeroSkillVo& heroSkill);
    void initUserSkill(const UserSkillVO& userSkill);
    void initMonsterSkill(Row<config_skill> row);

    /// Throws before one of the three calls above.
    const config_skill& get_skill() const {
        // In place, as nearly every question about the skill asks for its row.
        if (!_s) throwWithoutRow();
        return *_s;
    }
    int id() const { return get_skill().id; }
    bool is(SkillType type) const { return get_skill().type == int(type); }
    bool isMelee() const { return get_skill().skillRange == 1; }
    SkillTarget target() const { return SkillTarget(get_skill().target); }
    SkillSpread targetNum() const { return SkillSpread(get_skill().targetNum); }
    const std::string& targetCS() const { return get_skill().targetCS; }

    int level() const {
        // In place for a learnt skill, as its cost asks for it before every turn.
        return learntLevel_ ? std::max(1, *learntLevel_) : ownersLevel();
    }
    /// What the level adds to damage and healing, as a ratio, and to the chance of the skill's buffs.
    float skillR() const;
    float buffJilv() const;
    /// The MP it costs now.
    int mpMax() const;
    /// The cooldown, as it was at the first reading.
    int cd() const;

    const RuleText& specialRule() const { return special_.isKnown() ? special_.text() : resolveSpecialRule(); }
    /// Whether `specialRule` has been worked out, so that reading it runs no script.
    bool isSpecialKnown() const { return special_.isKnown(); }
    const std::string& special() const { return specialRule().text(); }
    bool isSpecial(SkillSpecial code) const { return specialRule().code() == int(code); }

    bool canUse() const;
    void useSkill() { codeTime = cd() + 1; }
    void tickRound() { codeTime = std::max(0, codeTime - 1); }

    /// The description, and a line for the cooldown if there is one.
    std::string getStr() const;
    JsonData skillDesc() const;

    static void describe(Members<FightSkillModel>& members);

private:
    [[noreturn]] static void throwWithoutRow();
    /// The level of a skill that is not learnt, which a monster's level sets.
    int ownersLevel() const;
    const RuleText& resolveSpecialRule() const;
    template <class Number>
    Number levelSum(std::string_view key) const;
    /// What the owner's buffs of that action add up to; they bear on active skills only.
    int buffSum(BuffSpecialAction code) const;

    Row<config_skill> _s;
    /// From the hero's or the main character's record.
    std::optional<int> learntLevel_;
    mutable std::optional<float> _cacheSkillR, _cacheBuffJilv;
    mutable std::optional<int> _cacheCD;
    /// The level, and what it takes off the MP.
    mutable std::optional<std::pair<int, int>> _cacheMpSteps;
    mutable SpecialText special_;
};

}  // namespace velmora

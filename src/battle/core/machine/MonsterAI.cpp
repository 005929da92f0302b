#include <numeric>

#include "battle/core/Battle.h"
#include "battle/core/machine/AutomaticChoice.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "foundation/config/ConfigManager.h"

namespace velmora {
namespace {

/// The first field of each part of an AI row's `condition`.
enum class Condition {
    Always,
    OwnHp,            ///< 0 below or 1 at least, share
    Cooldown,         ///< period[_offset]
    InRounds,         ///< round_round...
    Carries,          ///< buff
    FewMonsters,      ///< monster_0_atMost
    HitHard,          ///< share of its HP
    SomebodyCarries,  ///< buff; holds in any case
    DoesNotCarry,     ///< buff
    TeamHp,           ///< 0 at most or 1 above, share
    MoreAliveThan,    ///< count
    NobodyCarries,    ///< buff
};

/// `config_monster::aiType`.
enum class Pick { ByWeight, InTurn, FirstLucky };

/// The rows lie in their table, which holds them for as long as the tables stay as they are, and so beyond a turn.
using Rows = std::vector<const config_monsterAI*>;

/// The list of the rows of the thread's last turn, whose room is kept.
thread_local Rows keptRows;

/// One turn's look through a monster's AI rows.
class MonsterMind {
public:
    explicit MonsterMind(RoleStateMachine& monster)
        : monster_(monster), frm_(*monster.frm), hpShare_(float(frm_.hpPrecent())) {}

    const config_monsterAI* decide() {
        // A turn looked at inside this one, as a script might, finds the list taken and makes its own.
        Rows candidates = std::exchange(keptRows, {});
        candidates.clear();
        for (const RuleText& id : RuleText::of(frm_.cm()->AIIds).split(','))
            if (const config_monsterAI* row = tables().monsterAIDic.at(id.toInt()).get(); isCandidate(*row))
                candidates.push_back(row);
        frm_.lastDamage = 0;
        const config_monsterAI* picked = pick(candidates);
        keptRows = std::move(candidates);
        return picked;
    }

private:
    bool isCandidate(const config_monsterAI& row) {
        const Row<config_skill> skill = tables().skillDic.at(row.skillId);
        if (!row.condition.empty())
            for (const RuleText& part : RuleText::of(row.condition).split(';'))
                if (!holds(part, *skill)) return false;

        const auto type = SkillType(skill->type);
        if (type == SkillType::PASSIVE_SKILL || type == SkillType::DEFENCE_SKILL) return false;
        if (type == SkillType::ACTIVE_SKILL && frm_.isForbidSkillAttack()) return false;
        return frm_.AIUseTime.valueOr(row.id) < row.maxNumber;
    }

    bool holds(const RuleText& part, const config_skill& skill) {
        switch (Condition(part[0].toInt())) {
            case Condition::Always:
            case Condition::SomebodyCarries: return true;
            case Condition::OwnHp:
                if (part[1].toInt() == 0) return hpShare_ < part[2].toFloat();
                return part[1].toInt() != 1 || hpShare_ >= part[2].toFloat();
            case Condition::Cooldown: return isCooledDown(part[1].toInt(), part.fieldCount() > 2 ? part[2].toInt() : 0);
            case Condition::InRounds:
                return std::ranges::count(part.split('_').begin() + 1, part.split('_').end(), frm_.currentRound,
                                          &RuleText::toInt) > 0;
            case Condition::Carries: return frm_.haveBuff(part[1].text());
            case Condition::FewMonsters:
                return part[2].toInt() == 0 && monster_.battle.getLiveMonsterById(part[1].toInt()) <= part[3].toInt();
            case Condition::HitHard: return frm_.lastDamage / frm_.hpMax() > part[1].toFloat();
            case Condition::DoesNotCarry: return !frm_.haveBuff(part[1].text());
            case Condition::TeamHp: return someTeammateHas(part[1].toInt(), part[2].toFloat());
            case Condition::MoreAliveThan: return std::ssize(living(monster_.getTeammate())) > part[1].toInt();
            case Condition::NobodyCarries: return nobodyCarries(part[1].text(), SkillTarget(skill.target));
        }
        return false;
    }

    bool isCooledDown(int period, int offset) {
        const int round = offset + frm_.currentRound - frm_.monsterCDChange;
        if (round < 0) return true;
        const bool isDue = period < 1 || round % period == 0;
        // Only the first cooldown of a turn serves a delay that an enemy has imposed.
        if (std::exchange(hasSeenCooldown_, true) || !isDue || frm_.monsterCDAdd == 0) return isDue;
        if (frm_.monsterCDChange != frm_.monsterCDAdd) {
            ++frm_.monsterCDChange;
            return false;
        }
        frm_.monsterCDChange = frm_.monsterCDAdd = 0;
        return true;
    }

    bool someTeammateHas(int direction, float share) const {
        if (direction != 0 && direction != 1) return true;
        return std::ranges::any_of(monster_.getTeammate(), [&](const RoleStateMachine* mate) {
            return !mate->isDie() && (mate->frm->hpPrecent() > share) == (direction == 1);
        });
    }

    bool nobodyCarries(const std::string& buffId, SkillTarget aim) const {
        const Fighters& side = aim == SkillTarget::OtherSide ? monster_.getEnermys() : monster_.getTeammate();
        return std::ranges::none_of(side,
                                    [&](auto* other) { return other != &monster_ && other->frm->haveBuff(buffId); });
    }

    const config_monsterAI* pick(const Rows& candidates) {
        constexpr int kCertain = 1000;
        switch (Pick(frm_.cm()->aiType)) {
            case Pick::ByWeight: return pickByWeight(candidates);
            case Pick::InTurn:
                if (candidates.empty()) return nullptr;
                frm_.lastUseSkillIndex = int(std::size_t(frm_.lastUseSkillIndex + 1) % candidates.size());
                return candidates[frm_.lastUseSkillIndex];
            case Pick::FirstLucky:
                for (const auto& row : candidates)
                    if (row->weight >= frm_.rand(kCertain)) return row;
        }
        return nullptr;
    }

    /// The first row also takes the draw 0, and so comes up a little more often than its weight says.
    const config_monsterAI* pickByWeight(const Rows& candidates) const {
        const auto addWeight = [](int sum, const auto& row) { return sum + row->weight; };
        int left = frm_.rand(std::accumulate(candidates.begin(), candidates.end(), 0, addWeight));
        for (const auto& row : candidates)
            if ((left -= row->weight) <= 0) return row;
        return nullptr;
    }

    RoleStateMachine& monster_;
    FightRoleModel& frm_;
    const float hpShare_;
    bool hasSeenCooldown_ = false;
};

}  // namespace

SkillPtr selectOneSkill(RoleStateMachine& monster) {
    const config_monsterAI* row = MonsterMind(monster).decide();
    if (!row) return nullptr;
    monster.frm->monsterSelectAI = row->id;
    const std::vector<SkillPtr>& skills = monster.frm->getSkills();
    const auto last = std::ranges::find(skills.rbegin(), skills.rend(), row->skillId, &FightSkillModel::id);
    return last == skills.rend() ? nullptr : *last;
}

}  // namespace velmora

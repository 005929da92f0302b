#include "battle/core/model/FightSkillModel.h"

#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/ForEachAction.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/KeptForTables.h"
#include "foundation/json/JsonParse.h"
#include "foundation/text/Lan.h"
#include "platform/base/Numbers.h"

namespace velmora {
namespace {

int monsterSkillLevel(int monsterLevel) {
    constexpr int kFirstGrowth = 10, kLevelsPerStep = 5, kHighest = 9;
    return std::min((monsterLevel - kFirstGrowth) / kLevelsPerStep, kHighest);
}

/// What a row's level steps add up to for one level and one key, in whole numbers or in floats: every fight's skills
/// are made anew, and each of them sums the same steps of the same few rows. Each thread keeps its own, for the tables
/// as they are. A float and a whole number both come back exactly from the double that holds them. The names are the
/// literals of this file, which outlive the sums, and each is told by where it lies, without reading it.
class SharedLevelSums {
public:
    struct Key {
        const config_skill* row;
        int level;
        const char* name;
        bool isWhole;
        bool operator==(const Key&) const = default;
    };

    const double* find(const Key& key) {
        auto& sums = sums_.get();
        const auto found = sums.find(key);
        return found == sums.end() ? nullptr : &found->second;
    }
    void keep(const Key& key, double sum) { sums_.get().emplace(key, sum); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const std::size_t parts =
                std::hash<const void*>{}(key.name) ^ std::size_t(key.level) << 1 ^ std::size_t(key.isWhole);
            return std::hash<const void*>{}(key.row) ^ parts * 0x9E3779B97F4A7C15ull;
        }
    };
    KeptForTables<std::unordered_map<Key, double, KeyHash>> sums_;
};

thread_local SharedLevelSums sharedLevelSums;

[[gnu::noinline]] int sumOfActions(const FightRoleModel& owner, BuffSpecialAction code) {
    int sum = 0;
    const auto add = [&](const BufferModel&, const RuleText& action) { sum += action[1].toInt(); };
    forEachFoundAction(owner, code, add, 0);
    return sum;
}

}  // namespace

void FightSkillModel::initHeroSkill(const UserHeroSkillVo& heroSkill) {
    _s = heroSkill.skillc;
    learntLevel_ = heroSkill.level;
}

void FightSkillModel::initUserSkill(const UserSkillVO& userSkill) {
    _s = tables().skillDic.at(userSkill.skillType);
    learntLevel_ = userSkill.level;
}

void FightSkillModel::initMonsterSkill(Row<config_skill> row) {
    _s = std::move(row);
}

void FightSkillModel::throwWithoutRow() {
    throw NullError("The skill has no row");
}

int FightSkillModel::ownersLevel() const {
    return std::max(1, frm && frm->cm() ? monsterSkillLevel(frm->level()) : 1);
}

template <class Number>
Number FightSkillModel::levelSum(std::string_view key) const {
    const SharedLevelSums::Key shared{&get_skill(), level(), key.data(), std::is_integral_v<Number>};
    if (const double* known = sharedLevelSums.find(shared)) return Number(*known);
    const JsonData steps = get_skill().levelMore_Json();
    Number sum = 0;
    for (int step = 0, count = std::min(level() - 1, steps.Count()); step < count; ++step) {
        const JsonData gain = steps[step][key];
        if constexpr (std::is_integral_v<Number>) {
            sum += gain.toInt();
        } else if (gain.isPresent()) {
            sum += gain.toFloat();
        }
    }
    sharedLevelSums.keep(shared, double(sum));
    return sum;
}

inline int FightSkillModel::buffSum(BuffSpecialAction code) const {
    // Asked before every turn, when the owner seldom has a buff with the action: only one that may have is summed, in a
    // call of its own.
    const FightRoleModel* owner = frm.get();
    if (!owner || !is(SkillType::ACTIVE_SKILL) || !owner->mayHaveAction(code)) return 0;
    return sumOfActions(*owner, code);
}

float FightSkillModel::skillR() const {
    if (!_cacheSkillR) _cacheSkillR = levelSum<float>("damage");
    return *_cacheSkillR;
}

float FightSkillModel::buffJilv() const {
    // The steps count in whole numbers.
    if (!_cacheBuffJilv) _cacheBuffJilv = float(levelSum<int>("buff"));
    return *_cacheBuffJilv;
}

int FightSkillModel::mpMax() const {
    // Asked before every turn of every fighter, so the level's share is kept; the buffs' share changes.
    if (const int now = level(); !_cacheMpSteps || _cacheMpSteps->first != now)
        _cacheMpSteps = std::pair(now, levelSum<int>("mp"));
    return std::max(0, get_skill().mpMax + buffSum(BuffSpecialAction::BUFF_CHANGE_SKILL_MP) - _cacheMpSteps->second);
}

int FightSkillModel::cd() const {
    if (!_cacheCD) {
        const int rounds = truncateToInt(get_skill().cd) - levelSum<int>("cd");
        _cacheCD = std::max(0, rounds - buffSum(BuffSpecialAction::DELETE_SKILL_CD));
    }
    return *_cacheCD;
}

const RuleText& FightSkillModel::resolveSpecialRule() const {
    const ScriptHook hook = hookFor(frm ? frm->rsm.get() : nullptr, "skill_special_", id());
    return special_.resolve(hook, get_skill().special, forScript(this));
}

bool FightSkillModel::canUse() const {
    if (!frm) return true;
    if (codeTime > 0 || (frm->ownTeam && frm->ownTeam->currentMp() < mpMax())) return false;
    return !is(SkillType::ACTIVE_SKILL) || !frm->isForbidSkillAttack();
}

std::string FightSkillModel::getStr() const {
    const std::string description = skillDesc()["skill_desc"].toText();
    return cd() < 1 ? description : description + '\n' + lan("UI_fight_skill_cd_is", cd() + 1);
}

JsonData FightSkillModel::skillDesc() const {
    const std::string json = get_skill().str();
    return json.empty() ? JsonData() : JsonParse::decode(json);
}

}  // namespace velmora

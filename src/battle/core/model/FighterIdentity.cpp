/*
 * Answers what a fighter is and how it looks, from its gear and skills to its icons and animation
 * names. Level, class, height and icons depend on which record the fighter holds, _hero, _role or
 * _cm, so these methods test the records in turn and fall back to a default. The lookups of gear
 * and skills return null, zero or an empty list when nothing matches.
 */
#include "battle/core/model/FightRoleModel.h"
#include "battle/core/rules/Targets.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/rows/ItemRows.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr int kMainCharacterHeight = 155;
constexpr int kMainCharacterExtraType = 2;
/// Projectiles strike a hero this far below its bars.
constexpr int kHeadRoom = 20;
/// The figures of heroes and monsters have one set of animations, numbered like a weapon class.
constexpr int kFigureAnimationSet = 7;
constexpr std::string_view kRoundPortraits = "suipian";

}  // namespace

std::shared_ptr<UserEquipVO> FightRoleModel::getEquipByType(int type) const {
    const auto found = std::ranges::find(_equips, type, [](const auto& piece) { return piece->config()->type; });
    return found == _equips.end() ? nullptr : *found;
}

// The first weapon in _equips decides. Zero means no weapon, and getRealAnimatiion relies on that.
int FightRoleModel::weaponClass() const {
    // Asked at every automatic choice: each piece's row is read once, and anew each time, as a reply may change them.
    for (const auto& piece : _equips)
        if (const Row<config_equip> row = piece->config(); row->type == bodySlot::kWeapon) return row->detailType;
    return 0;
}

std::vector<SkillPtr> FightRoleModel::getSkillByType(SkillType type) const {
    std::vector<SkillPtr> found;
    std::ranges::copy_if(_skills, std::back_inserter(found), [&](const SkillPtr& skill) { return skill->is(type); });
    return found;
}

SkillPtr FightRoleModel::getSkillById(int skillId) const {
    const auto found = std::ranges::find(_skills, skillId, &FightSkillModel::id);
    return found == _skills.end() ? nullptr : *found;
}

SkillPtr FightRoleModel::firstNormalSkill() const {
    const auto found =
        std::ranges::find_if(_skills, [](const SkillPtr& skill) { return skill->is(SkillType::NORMAL_SKILL); });
    return found == _skills.end() ? nullptr : *found;
}

int FightRoleModel::level() const {
    if (_hero) return _hero->lv;
    return _role ? _role->level : _monsterLevel;
}

// At -1, outSetJingYing leaves the rank to the monster's row; any other value makes it kElite.
// Without _cm the answer is 0, whatever outSetJingYing holds.
int FightRoleModel::isboss() const {
    if (!_cm) return 0;
    return outSetJingYing == -1 ? _cm->isboss : kElite;
}

int FightRoleModel::extraType() const {
    if (_role) return kMainCharacterExtraType;
    return _hero ? heroRow_->extraType : 0;
}

// Unlike extraType, this gives a role its own class instead of the fixed 2, and a monster its
// attId instead of 0.
int FightRoleModel::getExtraType() const {
    if (_role) return _role->getRoleClass();
    if (_hero) return heroRow_->extraType;
    return _cm ? _cm->attId : 0;
}

// Turns the sign of keZhi into 1 for an edge over the target, 2 for an even match and 3 for a
// disadvantage.
int FightRoleModel::kezhiNum(const FightRoleModel& target) const {
    const double edge = keZhi(getAtkType(), target.getAtkType());
    return edge > 0 ? 1 : edge < 0 ? 3 : 2;
}

int FightRoleModel::roleHeight() const {
    if (_cm) return _cm->hpHeight;
    return _hero ? heroRow_->hpHeight : kMainCharacterHeight;
}

int FightRoleModel::aimHeight() const {
    if (_cm) return _cm->size;
    return _hero ? heroRow_->hpHeight - kHeadRoom : GameConfig::roleHeight;
}

std::string FightRoleModel::getHeadIcon() const {
    if (_cm) return _cm->icon;
    return _hero ? fmt::format("HeroIcon/{}_a", heroRow_->id) : headIcon;
}

std::string FightRoleModel::getHeadIconYuan() const {
    if (!_cm) {
        if (_hero) return fmt::format("{}/{}", kRoundPortraits, heroRow_->id);
        return text::replaceAll(headIcon, "PlayerHeadIconF", kRoundPortraits);
    }
    if (_cm->icon.starts_with("MonsterIcon")) return text::replaceAll(_cm->icon, "MonsterIcon", kRoundPortraits);
    if (!_cm->icon.starts_with("HeroIcon")) return _cm->icon;
    // HeroIcon/12_a becomes suipian/12_a and then suipian/12, the same form that a hero gets
    // above. Without an underscore, rfind gives npos and the whole name stays.
    const std::string icon = text::replaceAll(_cm->icon, "HeroIcon", kRoundPortraits);
    return icon.substr(0, icon.rfind('_'));
}

std::string FightRoleModel::getRealAnimatiion(std::string_view animation) const {
    const int weapon = weaponClass();
    // The name "run" with weapon class 3 gives run3, and with no weapon run7.
    return fmt::format("{}{}", animation, weapon != 0 ? weapon : kFigureAnimationSet);
}

}  // namespace velmora

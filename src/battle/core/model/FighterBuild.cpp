/*
 * Turns a main character's, a hero's or a monster's record into a fighter's stats, skills and
 * standing buffs. Each of the three builders adds the base attributes first, then what gear, sets
 * or runes give where it has them, and last makes the skills and their passives. Attribute blocks
 * go through `changeAtt`, which keeps current HP and shield in step with their maxima, and buffs
 * go through `addBuffer`, which may hold them back or refuse them. Gear effects that wait for a
 * hit, a heal or an HP threshold are only gathered here as text lists.
 */
#include "battle/core/Battle.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/rules/SpecialActions.h"
#include "foundation/config/ConfigManager.h"
#include "player/records/AttributeSet.h"
#include "player/records/RuneAttributes.h"

namespace velmora {
namespace {

/// When a piece of gear tries its buffs; the number before the ":" of its `addBuff`.
enum class GearEffect { SelfOnHit = 1, TargetOnHit, TargetOnHeal, SelfWhenHit, AttackerWhenHit, BelowHp, AboveHp };

// The entry may be a comma list itself: "101" followed by "102,103" gives "101,102,103". The first
// entry gets no leading comma.
void appendEntry(std::string& list, const std::string& entry) {
    if (!list.empty()) list += ',';
    list += entry;
}

// Compares the id of the owned piece, not of its config row, with the six slots of the record.
bool wears(const UserRoleVO& role, int pieceId) {
    return std::ranges::count(std::array{role.equipHair, role.equipTop, role.equipLow, role.equipWeapon,
                                         role.equipRing1, role.equipRing2},
                              pieceId) > 0;
}

// Works on its own copy, so the shared table row stays as it is. At level 11 `above` is 10: HP,
// attack and defence take the growth entry at index 10, or the last one if the list is shorter,
// while speed gains 0.6% and the three odds 2%.
config_att grownTo(config_att att, int level) {
    if (level < 1) throw ArgumentError("A monster's level must be 1 or more");
    const std::vector<RuleText>& monsterGrowth = RuleText::of(tables().constant("monsterLevelGrowth")).split(',');
    // Past the end of the list the factor stays at its last entry, while the small bonuses keep growing by level.
    const int above = level - 1;
    const double growth = monsterGrowth[std::min(above, int(monsterGrowth.size()) - 1)].toFloat();
    const double speedGain = float(above) * 0.0006f, oddsGain = float(above) * 0.002f;

    att.hpMaxV *= growth;
    att.atkV *= growth;
    att.defenceV *= growth;
    att.speedV += att.speedV * speedGain;
    att.effectHitR += att.effectHitR * oddsGain;
    att.effectEesistanceR += att.effectEesistanceR * oddsGain;
    att.criOddsV += att.criOddsV * oddsGain;
    return att;
}

}  // namespace

// Gear must be worn before the sets are worked out, since they are counted from `_equips`. Without
// `CoordinatiesBufferAdd` complete sets are still recorded and their gear effects listed; just the
// sets' own buffs are left out.
void FightRoleModel::initRole(std::shared_ptr<UserRoleVO> role, const EquipList& equips, bool CoordinatiesBufferAdd) {
    if (!role) throw NullError("There is no main character to build a fighter from");
    _role = std::move(role);
    addAtt(_role->getRoleAtt().get(), AttSource::Base);
    _equips.clear();
    for (const auto& piece : equips)
        if (piece && wears(*_role, piece->id)) wear(piece);
    initCoordinaties();
    if (CoordinatiesBufferAdd) addSetBuffs();
    addRunes(_role->GetRunes());

    _skills.clear();
    for (const auto& learnt : _role->useSkills()) {
        const SkillPtr skill = newSkill();
        skill->initUserSkill(*learnt);
        _skills.push_back(skill);
        addPassives(skill);
    }
}

void FightRoleModel::initHero(std::shared_ptr<UserHeroVO> hero) {
    if (!hero) throw NullError("There is no hero to build a fighter from");
    heroRow_ = tables().heroDic.at(hero->heroType);
    _hero = std::move(hero);
    addAtt(_hero->GetHeroAtt().get(), AttSource::Base);
    addRunes(_hero->GetRunes());

    _skills.clear();
    for (const UserHeroSkillVo& learnt : _hero->GetSkills()) {
        const SkillPtr skill = newSkill();
        skill->initHeroSkill(learnt);
        // Skipped before `addPassives`, so a skill that the hero's level has not opened gives no
        // passive attributes or buffs either.
        if (skill->get_skill().openLevel > _hero->lv) continue;
        if (skill->is(SkillType::NORMAL_SKILL) || skill->is(SkillType::ACTIVE_SKILL)) _skills.push_back(skill);
        // Kept apart from `_skills`; `addPassives` returns at once for this type, so it adds
        // nothing to the hero here.
        if (skill->is(SkillType::DEFENCE_SKILL)) leaderSkill = skill;
        addPassives(skill);
    }
}

void FightRoleModel::initMonster(Row<config_monster> monster, int level) {
    if (!monster) throw NullError("There is no monster to build a fighter from");
    // Set before the passives, because `addBuffer` checks each buff against the immunities of this
    // row.
    _cm = std::move(monster);
    _monsterLevel = level;
    const config_att att = grownTo(*tables().attDic.at(_cm->attId), level);
    addAtt(&att, AttSource::Base);
    addEquipAddBuff(_cm->addBuff);

    _skills.clear();
    for (const RuleText& aiId : RuleText::of(_cm->AIIds).split(',')) {
        const SkillPtr skill = newSkill();
        skill->initMonsterSkill(tables().skillDic.at(tables().monsterAIDic.at(aiId.toInt())->skillId));
        _skills.push_back(skill);
        addPassives(skill);
    }
}

// Scales the stats as they stand and then fills HP to the new maximum. Each call multiplies again,
// so two calls give about 1.44 times the stats.
void FightRoleModel::makeMonsterToJingYing() {
    constexpr double kEliteFactor = 1.2f;
    _hpMaxV *= kEliteFactor;
    _atkV *= kEliteFactor;
    _defenceV *= kEliteFactor;
    currentHp = hpMax();
}

void FightRoleModel::wear(const std::shared_ptr<UserEquipVO>& piece) {
    const Row<config_equip> row = piece->config();
    addAtt(piece->GetEquipAtt().get(), AttSource::Base);
    addEquipAddBuff(row->addBuff);
    _equips.push_back(piece);
    TeamModel::addBuffMianYi(*this, row->buffMianYi);
}

// Looks up the sets of each worn piece and counts the members that are worn. Members are counted,
// not pieces: two worn pieces with the same `coordinatesId` count once, and the first one found
// gives its `resonateLevel`.
void FightRoleModel::initCoordinaties() {
    for (const auto& piece : _equips) {
        for (const Row<config_coordinates>& row : tables().getCoordinateByEquipType(piece->config()->id)) {
            auto set = std::make_shared<CoordinateModel>();
            set->setConfig(row);
            for (const RuleText& member : RuleText::of(row->coordinates).split(',')) {
                const auto worn = std::ranges::find(_equips, member.toInt(),
                                                    [](const auto& other) { return other->config()->coordinatesId; });
                if (worn == _equips.end()) continue;
                ++set->haveParts;
                set->cuilian += (*worn)->resonateLevel;
            }
            // Every worn piece of a complete set leads to the same row, so the set is taken from
            // the first piece and dropped for the others; otherwise its `addBuff` would be listed
            // once per piece.
            const auto isSameSet = [&](const auto& other) { return other->config()->id == row->id; };
            if (set->haveParts < set->totalNeed || std::ranges::any_of(coordinatesNow, isSameSet)) continue;
            coordinatesNow.push_back(std::move(set));
            addEquipAddBuff(row->addBuff);
        }
    }
}

void FightRoleModel::addSetBuffs() {
    for (const auto& set : coordinatesNow) {
        for (const RuleText& id : RuleText::of(set->buffers()).split(',')) {
            if (id.isNone()) continue;
            const auto buff = newBuff(id.toInt(), nullptr, 0);
            // Set before the buff is added, as `addBuffer` may apply the buff's attributes at
            // once.
            buff->cuilian = set->cuilian;
            addBuffer(buff, nullptr, true, AttSource::Base);
        }
    }
}

// Adds the runes' own attributes first, then the attributes and buffs that their sets give, all
// marked as coming from runes.
void FightRoleModel::addRunes(const RuneList& runes) {
    addAtt(toAttributeBlock(RunesToAtt(runes)).get(), AttSource::Rune);
    const JsonData sets = RunesSuitToAtt(runes);
    addAtt(toAttributeBlock(sets["att"]).get(), AttSource::Rune);
    for (const RuleText& id : RuleText::of(sets["buffers"].toText()).split(','))
        if (id.tryInt()) addOwnBuff(id.toInt(), AttSource::Rune, nullptr);
}

// The skill has an owner but no row yet: one of its init calls must follow before it is asked
// anything about its row.
SkillPtr FightRoleModel::newSkill() {
    auto skill = std::make_shared<FightSkillModel>();
    skill->frm = this;
    return skill;
}

// Needs a skill that already has its row. The attributes go straight into the fighter's base,
// while the buffs can still be held back or refused by `addBuffer`.
void FightRoleModel::addPassives(const SkillPtr& skill) {
    if (skill->is(SkillType::DEFENCE_SKILL)) return;
    const JsonData passives = skill->get_skill().passiveAttId_Json();
    addAtt(toAttributeBlock(passives["baseAtt"]).get(), AttSource::Base);
    for (const RuleText& id : RuleText::of(passives["buffs"].toText()).split(','))
        if (!id.isNone()) addOwnBuff(id.toInt(), AttSource::Base, skill);
}

// The fighter is both source and target. A buff that is held back waits in `_tmpBuffs` as the same
// object, so the skill set at the end reaches it too.
void FightRoleModel::addOwnBuff(int buffId, AttSource type, const SkillPtr& skill) {
    const auto buff = newBuff(buffId, nullptr, 0);
    buff->bufferFrom = this;
    const FightTarget self(rsm.get());
    addBuffer(buff, &self, true, type);
    // Only now, so a passive's attributes do not grow with the skill's level.
    buff->fsmm = skill;
}

// Reads "kind:list". "2:101,102" appends "101,102" to `_my_addto_enermy`, and "6:301" appends
// "6_301" to `_hp_time_buff`, where the prefix keeps the two HP kinds apart. Text without a ":"
// and unknown kinds add nothing.
void FightRoleModel::addEquipAddBuff(std::string_view equipAddBuff) {
    const std::vector<RuleText>& parts = RuleText::of(equipAddBuff).split(':');
    if (parts.size() < 2) return;
    const std::string& list = parts[1].text();
    switch (const int kind = parts[0].toInt(); GearEffect(kind)) {
        case GearEffect::SelfOnHit: return appendEntry(_my_addto_my, list);
        case GearEffect::TargetOnHit: return appendEntry(_my_addto_enermy, list);
        case GearEffect::TargetOnHeal: return appendEntry(_my_addto_friend, list);
        case GearEffect::SelfWhenHit: return appendEntry(_other_addto_my, list);
        case GearEffect::AttackerWhenHit: return appendEntry(_other_addto_enermy, list);
        case GearEffect::BelowHp:
        case GearEffect::AboveHp: return appendEntry(_hp_time_buff, std::to_string(kind) + '_' + list);
    }
}

void FightRoleModel::addAtt(const config_att* att, AttSource type) {
    changeAtt(att, type, 1);
}

// The type must be the one that the block was added with, as `removeBuffer` ensures by passing the
// buff's `attType`.
void FightRoleModel::delAtt(const config_att* att, AttSource type) {
    changeAtt(att, type, -1);
}

void FightRoleModel::changeAtt(const config_att* att, AttSource type, double sign) {
    if (!att) return;
    // Read before `accumulate` changes the stats, since the difference is what current HP and
    // shield move by.
    const double oldHpMax = hpMax(), oldShieldMax = shieldMax();
    accumulate(*att, type, sign);
    // Missing HP stays the same: 80 of 100 becomes 130 of 150 when the maximum grows by 50. Losing
    // those 50 again at 30 HP leaves 1, so the loss of a buff's attributes cannot kill.
    currentHp = std::max(currentHp + (hpMax() - oldHpMax), 1.0);
    // The shield, unlike HP, may drop to 0, and it is also capped at its new maximum.
    currentShield = std::max(currentShield + float(shieldMax() - oldShieldMax), 0.f);
    if (currentShield > shieldMax()) currentShield = float(shieldMax());
}

void FightRoleModel::initWithLua() {
    // A fighter in a battle uses that battle's scripts; one without a state machine looks the hook
    // up by name alone.
    if (const ScriptHook hook = rsm ? rsm->battle.scripts.hook("init_role") : ScriptHook("init_role"); hook)
        hook({forScript(this)});
    // Comes after the script, so a summon's special action meets the fighter as the script left
    // it.
    if (isSummon && rsm) summonSpecialAction(*rsm);
}

}  // namespace velmora

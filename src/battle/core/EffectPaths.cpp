/*
 * Collects the resource paths of the effects that a fighter's skills may show. `effectPathsOf`
 * hands each skill that is neither passive nor defensive to a `PathList`, which follows it from
 * display rows to damage rows and on to buffs. A main character also gets the effects of the
 * skill's animation through `getEffectConfigs`. Those lists come from text assets and stay in one
 * map for the whole process, which `effectConfigsRead` turns into JSON.
 */
#include "battle/core/EffectPaths.h"

#include "battle/core/model/FightRoleModel.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Text.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {
namespace {

class PathList {
public:
    std::vector<std::string> paths;

    void addSkill(const config_skill& skill, const FightRoleModel& user) {
        const RuleText& displays = RuleText::of(skill.displayId);
        if (user.role()) {
            for (const std::string& list : getEffectConfigs(skill.action, user.sex()))
                for (const RuleText& entry : RuleText::of(list).split(','))
                    add("effects", entry.piece(':', 0).text());
        }
        // The row's id stands behind the last "_", so "2_1105" leads to display row 1105. For a
        // main character only the first value of the display text is followed.
        for (const RuleText& blow : (user.role() ? displays.value(0) : displays).split(','))
            if (!blow.isNone()) addDisplay(*tables().skill_displayDic.at(blow.split('_').back().toInt()));
    }

private:
    void add(std::string_view folder, const std::string& name) {
        // The name serves as folder and as file: "fire" under "effects" gives
        // "SpineRes/effects/fire/fire".
        if (!name.empty()) paths.push_back(fmt::format("SpineRes/{0}/{1}/{1}", folder, name));
    }

    void addDisplay(const config_skill_display& display) {
        add("effects", display.effectName);
        add("effects", display.underAttackEffect);
        add("FlyEffects", display.flyEffect);
        if (display.damageId <= 0) return;

        const Row<config_damage> damage = tables().damageDic.at(display.damageId);
        addBuffs(RuleText::of(damage->addBuff));
        // Here the buffs are the second piece of each entry, behind the ":".
        for (const RuleText& entry : RuleText::of(damage->addBuffToMe).split(';'))
            if (!entry.isNone()) addBuffs(entry.piece(':', 1));
    }

    void addBuffs(const RuleText& list) {
        for (const RuleText& entry : list.split(',')) {
            if (entry.isNone()) continue;
            const Row<config_buff> buff = tables().buffDic.at(entry[0].toInt());
            add("buffs", buff->effect);
            add("buffs", buff->computeEffect);
        }
    }
};

/// The lists read so far, each text once in the process.
OrderedMap<std::string, std::vector<std::string>> _effectConfigs;

}  // namespace

std::vector<std::string> getEffectConfigs(const std::string& animation, int sex) {
    const std::string key = (sex == 1 ? "m_" : "w_") + animation;
    // An empty list counts as known too, so a missing asset is looked for only once.
    if (const std::vector<std::string>* known = _effectConfigs.tryGet(key)) return *known;

    std::vector<std::string> lists;
    if (const auto asset = Resources::instance().find<TextAsset>("SpineRes/RoleAnimationConfig/" + key)) {
        lists = text::split(text::trim(asset->text), ';');
        // Whoever finds an asset gets exactly two lists: a lone "a:x" is followed by an empty one,
        // and a third is dropped.
        lists.resize(2);
    }
    _effectConfigs.set(key, lists);
    return lists;
}

JsonData effectConfigsRead() {
    JsonData read = JsonData::object();
    for (const auto& [key, lists] : _effectConfigs)
        read.set(key, JsonData::array({lists.begin(), lists.end()}));
    return read;
}

std::vector<std::string> effectPathsOf(const FightRoleModel& fighter) {
    PathList list;
    for (const SkillPtr& skill : fighter.getSkills())
        if (!skill->is(SkillType::PASSIVE_SKILL) && !skill->is(SkillType::DEFENCE_SKILL))
            list.addSkill(skill->get_skill(), fighter);
    // A member of a local is not moved by itself; without this the vector would be copied.
    return std::move(list.paths);
}

}  // namespace velmora

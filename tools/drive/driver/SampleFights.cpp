/*
 * Turns short text line-ups into teams and a fight plan, drawing on the sample tables for skills,
 * heroes and monsters. A line-up is cut at slashes into waves and at commas into fighters, and
 * each fighter's description then picks a main character in a fixed outfit, a monster or a hero.
 * The builders read the shared tables, so these must be installed first; building a team does that
 * itself when the skill table is empty.
 */
#include "driver/SampleFights.h"

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/TeamModel.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/resources/Resources.h"
#include "platform/script/ScriptManager.h"
#include "support/SampleTables.h"

namespace velmora {
namespace {

constexpr int kUsualLevel = 20;
constexpr int kLevelsPerBreakThrough = 10, kTopBreakThrough = 6;

struct Outfit {
    std::string_view name;
    int sex, hair, weapon, top, low;
};

constexpr Outfit kOutfits[] = {
    {"blade", 1, 11, 10002, 50011, 60011}, {"staff", 2, 21, 20002, 50012, 60012}, {"bow", 2, 22, 30002, 50013, 60013}};

// One break-through for every ten full levels, capped at six: level 39 gives 3, and level 75 gives
// 6 rather than 7.
int breakThroughAt(int level) {
    return std::min(level / kLevelsPerBreakThrough, kTopBreakThrough);
}

void buildMainCharacter(FightRoleModel& fighter, const Outfit& outfit, int level) {
    EquipList equips;
    // The piece's kind doubles as its id, so the ids stay distinct only while an outfit's three
    // pieces differ in kind.
    const auto wear = [&equips](int equipType) {
        const auto& piece = equips.emplace_back(std::make_shared<UserEquipVO>());
        return piece->id = piece->equipType = equipType;
    };
    SkillList skills;
    // Every skill with a positive group is given at level 1, whatever the character's own level.
    for (const auto& row : tables().skillDic.rows())
        if (row->group > 0)
            skills.push_back(
                std::make_shared<UserSkillVO>(UserSkillVO{.id = row->id, .skillType = row->id, .level = 1}));

    const auto role = std::make_shared<UserRoleVO>();
    role->sex = outfit.sex;
    role->skin = 1;
    role->hair = outfit.hair;
    role->face = 31;
    role->equipWeapon = wear(outfit.weapon);
    role->equipTop = wear(outfit.top);
    role->equipLow = wear(outfit.low);
    role->level = level;
    role->breakThrough = breakThroughAt(level);
    role->setEquips(equips);
    role->setSkills(skills);
    fighter.initRole(role, equips, false);
    fighter.headIcon = UserRoleVO::GetHeadIconStr("1", role->sex, 2);
}

void buildHero(FightRoleModel& fighter, int heroType, int level) {
    const auto hero = std::make_shared<UserHeroVO>();
    hero->heroType = heroType;
    hero->lv = level;
    hero->breakThrough = breakThroughAt(level);
    for (const std::string& skill : text::split(tables().heroDic.at(heroType)->skills, ','))
        hero->skills.set(skill, 1);
    fighter.initHero(hero);
}

std::shared_ptr<FightRoleModel> sampleFighter(std::string_view description, bool isLeft) {
    const auto parts = text::split(description, '@');
    const std::string& who = parts.front();
    const int level = parts.size() > 1 ? parseInt(parts[1]) : kUsualLevel;

    auto fighter = std::make_shared<FightRoleModel>();
    fighter->isLeft = isLeft;
    // Outfit names are compared whole and before the "m" test, so a new outfit may begin with any
    // letter. "m101@40" falls through to monster 101 at level 40, and "1001" to hero 1001 at level
    // 20.
    if (const auto outfit = std::ranges::find(kOutfits, who, &Outfit::name); outfit != std::end(kOutfits))
        buildMainCharacter(*fighter, *outfit, level);
    else if (who.starts_with('m'))
        fighter->initMonster(tables().monsterDic.at(parseInt(who.substr(1))), level);
    else
        buildHero(*fighter, parseInt(who), level);
    return fighter;
}

}  // namespace

void installSampleRules() {
    installSampleTables();
    ScriptManager::instance().reader = [](const std::string& module) -> std::optional<std::string> {
        const auto source = Resources::instance().find<TextAsset>("Lua/" + text::replaceAll(module, ".", "/"));
        return source ? std::optional(source->text) : std::nullopt;
    };
}

std::shared_ptr<TeamModel> sampleTeam(std::string_view lineUp, bool isLeft) {
    if (tables().skillDic.empty()) installSampleTables();
    auto team = std::make_shared<TeamModel>();
    for (const std::string& fighters : text::split(lineUp, '/')) {
        // The first wave fills fightRoles; once that holds a fighter, each later wave becomes a
        // new entry in others. "blade/m101,m102/m103" puts two entries there, for a totalGroup of
        // 3.
        Wave& wave = team->fightRoles.empty() ? team->fightRoles : team->others.emplace_back();
        for (const std::string& fighter : text::split(fighters, ','))
            wave.push_back(sampleFighter(fighter, isLeft));
    }
    team->totalGroup = 1 + static_cast<int>(team->others.size());
    return team;
}

FightPlan sampleFight(std::string_view left, std::string_view right, FightType type) {
    return {.teamLeft = sampleTeam(left, true),
            .teamRight = sampleTeam(right, false),
            .background = "Textures/bg_008/tuceng02",
            .ftype = type,
            .seed = 1};
}

}  // namespace velmora

/*
 * Turns a friend's JSON record into units that can fight or be shown. The record has a "user" part
 * and a "roleData" part, and the latter holds the main character, heroes, equipment, skills and
 * runes separately. The readers here join these again, and `lentFighter` builds on them, cutting a
 * stranger's skills before the fighter is set up.
 */
#include "lineup/LentFighter.h"

#include <algorithm>

#include "battle/core/model/Codes.h"
#include "battle/core/model/FightRoleModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/json/JsonMapper.h"
#include "platform/base/Numbers.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kSquarePortrait = 2;

RuneList runesOf(const JsonData& lender) {
    // The runes are stored as JSON text inside the record, so the text has to be parsed once more.
    return recordsOf<RuneVO>(JsonMapper::ToObject(lender["roleData"]["runes"].toText()));
}

std::string portraitNameOf(const JsonData& lender) {
    return UserRoleVO::GetHeadIconStr(lender["user"]["headIcon"].toText(),
                                      lender["roleData"]["firstRole"]["sex"].toInt(), kSquarePortrait);
}

bool strangersLend(int skillId) {
    // `at` throws for a skill id that has no configuration row.
    const auto type = SkillType(tables().skillDic.at(skillId)->type);
    return type == SkillType::NORMAL_SKILL || type == SkillType::DEFENCE_SKILL;
}

void keepStrangersSkills(UserHeroVO& hero) {
    // The hero shares its skills with the lender's record, which must keep them all.
    JsonData kept = JsonData::object();
    for (const auto& [skillId, level] : hero.skills.members())
        if (strangersLend(parseInt(skillId))) kept.set(skillId, level);
    hero.skills = kept;
}

void keepStrangersSkills(UserRoleVO& role) {
    SkillList kept = role.useSkills();
    // Here `skillType` serves as the id of the skill's row, not as its `SkillType`.
    std::erase_if(kept, [](const auto& skill) { return !strangersLend(skill->skillType); });
    role.setSkills(kept);
}

}  // namespace

bool isStranger(const JsonData& lender) {
    return lender.Contains("stranger");
}

EquipList equipmentOf(const JsonData& lender) {
    return piecesOfKnownKinds(lender["roleData"]["equips"]);
}

std::shared_ptr<UserRoleVO> mainCharacterOf(const JsonData& lender) {
    const auto role = lender["roleData"]["firstRole"].GetType<UserRoleVO>();
    // A record without a main character is an error here, whereas a missing hero gives null in
    // `lentFighter`.
    if (!role) throw NullError("A friend's record has no main character");
    role->setEquips(equipmentOf(lender));
    role->setSkills(skillsOfKnownKinds(lender["roleData"]["skills"]));
    role->myRune = runesOf(lender);
    return role;
}

std::vector<std::shared_ptr<UserHeroVO>> heroesOf(const JsonData& lender) {
    const auto heroes = heroesOfKnownKinds(lender["roleData"]["heros"]);
    const RuneList runes = runesOf(lender);
    // The runes belong to the record as a whole, so each hero gets the same list.
    for (const auto& hero : heroes)
        hero->myRune = runes;
    return heroes;
}

std::shared_ptr<Image> portraitOf(const JsonData& lender) {
    return ResUtil::getIconTexture(portraitNameOf(lender));
}

std::shared_ptr<FightRoleModel> lentFighter(const JsonData& lender, int heroType) {
    auto fighter = std::make_shared<FightRoleModel>();
    if (heroType == 0) {
        const auto role = mainCharacterOf(lender);
        // The skills must be cut before `initRole` takes the role.
        if (isStranger(lender)) keepStrangersSkills(*role);
        fighter->headIcon = portraitNameOf(lender);
        fighter->initRole(role, equipmentOf(lender), false);
    } else {
        const auto heroes = heroesOf(lender);
        // The type is compared as it stands, sign included, so a caller must pass the number that
        // the record uses.
        const auto hero = std::ranges::find(heroes, heroType, &UserHeroVO::heroType);
        if (hero == heroes.end()) return nullptr;
        if (isStranger(lender)) keepStrangersSkills(**hero);
        fighter->initHero(*hero);
    }
    fighter->isLeft = true;
    return fighter;
}

}  // namespace velmora

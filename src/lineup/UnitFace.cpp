/*
 * Fills in the parts of a unit's card that list cards and bottom cards share, and offers helpers
 * for portraits, long presses and the leader's skill. The card must have the child names used
 * here, as each is looked up and its widget required.
 */
#include "lineup/UnitFace.h"

#include <fmt/format.h>

#include <utility>

#include "battle/core/model/Codes.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/SkillRows.h"
#include "lineup/FightParterModel.h"
#include "platform/widgets/Sprite.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/View.h"
#include "screen/widgets/LongPress.h"

namespace velmora {
namespace {

bool isHero(const UserHeroVO& unit) {
    return unit.heroType != unitType::kMainCharacter && unit.heroType != unitType::kLentMainCharacter;
}

}  // namespace

void showUnitFace(SceneObject& card, const UserHeroVO& unit, std::shared_ptr<Image> portrait) {
    const auto sprite = [&](std::string_view name) -> Sprite& { return findNamed(card, name).require<Sprite>(); };
    findNamed(card, "image").require<Picture>().setImage(std::move(portrait));
    sprite("sprite_kuang").setSprite(UserHeroVO::GetRankSpriteName(unit.evolveLv, unit.breakThrough, "s"));
    sprite("damage_type").setSprite(UserHeroVO::GetAttackIconName(unit.GetRoleAttackType()));
    // The rank is read from a hero's configuration row; both kinds of main character get an empty
    // sprite name instead.
    sprite("sprite_x").setSprite(isHero(unit) ? fmt::format("iconx_{}", unit.requiredConfig().rank) : "");
    findNamed(card, "sprite_lead").setActive(leaderSkillOf(unit) != nullptr);
    // Sibling indices start at 0, so a unit with 3 stars has children 0 to 2 white and the rest
    // black.
    for (SceneObject* star : findNamed(card, "Grid_stars_1").children())
        star->require<Sprite>().setColor(star->siblingIndex() < unit.starInt() ? Color::white() : Color::black());
}

std::shared_ptr<Image> heroPortrait(const UserHeroVO& hero, std::string_view size) {
    // Lent heroes have a negative type but share the picture of the positive one: -205 loads the
    // icon of 205.
    return ResUtil::getIconTexture(fmt::format("HeroIcon/{}_{}", std::abs(hero.heroType), size));
}

void onLongPress(SceneObject& object, Callback action) {
    // Both callbacks share this flag, and the pointer keeps it alive after the function returns.
    // `action` runs once, then not again until the second callback clears the flag.
    const auto hasRun = std::make_shared<bool>(false);
    const auto runOnce = [hasRun, action] {
        if (!std::exchange(*hasRun, true)) action();
    };
    object.getOrAdd<LongPress>().Init(
        runOnce, [hasRun] { *hasRun = false; }, LongPress::Type::Slow, true);
}

Row<config_skill> leaderSkillOf(const UserHeroVO& unit) {
    const std::vector<UserHeroSkillVo> skills = unit.GetSkills();
    // Only the last skill is looked at, so a leader's skill must end the list to be found. A unit
    // without skills gives null.
    const bool leads = !skills.empty() && SkillType(skills.back().skillc->type) == SkillType::DEFENCE_SKILL;
    return leads ? skills.back().skillc : nullptr;
}

}  // namespace velmora

/*
 * Fills one fighter's card: portrait, rank, experience gained and a bar that runs from the state
 * before the fight to the state after it. showMainCharacter and showHero collect the two states
 * from different records, then share showRank and showGrowth. Experience is a running total over
 * all levels, so the level table's starting total is subtracted before anything is shown as
 * progress within a level.
 */
#include "campaign/result/ResultCard.h"

#include "common/HeadPortrait.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "lineup/FightParterModel.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

constexpr int kSquarePortrait = 2;
constexpr float kFillSeconds = 1;

// The constant is a comma-separated list indexed by breakthrough, and its last entry serves all
// higher ones. Were it "20,40,60", breakthrough 1 would cap at 40 and breakthrough 5 at 60. A
// missing constant reads as 0, which caps everybody. A level with no successor in the table also
// counts as capped, so callers may look up level + 1 when this is false.
bool isAtCap(int level, int breakThrough) {
    const auto limits = text::split(tables().findConstant("heroBreakThroughMaxLevel").value_or("0"), ',');
    const int limit = parseInt(limits[std::min(std::size_t(breakThrough), limits.size() - 1)]);
    return level >= limit || !tables().levelDic.contains(level + 1);
}

int experienceAt(int level) {
    return tables().levelDic.at(level)->heroExp;
}

}  // namespace

VELMORA_COMPONENT(ResultCard);

void ResultCard::showMainCharacter() {
    UserModel& store = UserModel::instance();
    const UserRoleVO& role = store.mainRole();
    const Growth before{store.oldUserRoleVO->level, store.oldUserRoleVO->exp};

    picture("image").setImage(GetHeadIcon(store.profile().headIcon, role.sex, kSquarePortrait));
    showRank(role.starInt(), role.evolveLv, role.breakThrough,
             FightParterModel::instance().role2hero()->GetRoleAttackType());
    label("label_add_exp").setText(lan("UI_fightResult_6", role.exp - before.exp));
    showGrowth({role.level, role.exp}, before, role.breakThrough);
    // Or a later fight that brings no experience would tell of this gain again.
    store.DiffRoleExp();
}

void ResultCard::showHero(const UserHeroVO& hero, const UserHeroVO& before) {
    // Without a portrait the picture already on the card stays.
    if (auto portrait = ResUtil::getIconTexture(fmt::format("HeroIcon/{0}_a", hero.requiredConfig().id)))
        picture("image").setImage(std::move(portrait));
    showRank(hero.starInt(), hero.evolveLv, hero.breakThrough, hero.GetRoleAttackType());

    // A capped hero shows no gain even if the totals differ, and a gain of 0 leaves the label
    // blank.
    const int gain = isAtCap(hero.lv, hero.breakThrough) ? 0 : hero.exp - before.exp;
    label("label_add_exp").setText(gain == 0 ? "" : lan("UI_fightResult_6", gain));
    show("biaoqian_01");
    showGrowth({hero.lv, hero.exp}, {before.lv, before.exp}, hero.breakThrough);
}

void ResultCard::showRank(int stars, int evolveLv, int breakThrough, RoleAttackType element) {
    // Missing stars are painted black, not hidden, so the row keeps its full length.
    for (SceneObject* star : object("Grid_stars_1").children())
        star->require<Sprite>().setColor(star->siblingIndex() < stars ? Color::white() : Color::black());
    sprite("sprite_kuang").setSprite(UserHeroVO::GetRankSpriteName(evolveLv, breakThrough, "s"));
    sprite("damage_type").setSprite(UserHeroVO::GetAttackIconName(element));
}

void ResultCard::showGrowth(Growth now, Growth before, int breakThrough) {
    const bool isCapped = isAtCap(now.level, breakThrough), hasRisen = before.level < now.level;
    label("label_level").setText(lan("UI_role_level", now.level));
    component<TweenPosition>("label_process").setEnabled(isCapped);
    show("arrow", hasRisen);
    // Must return before the lookups below, because the highest level has no next row to read.
    if (isCapped) {
        label("label_process").setText(lan("UI_max_level"));
        slider("sprite_process").setValue(1);
        return show("biaoqian_01");
    }
    const int base = experienceAt(now.level);
    // If the level starts at 300 and the next at 500, a total of 360 reads "60/200", and
    // fractionOf gives 0.3.
    label("label_process").setText(fmt::format("{0}/{1}", now.exp - base, experienceAt(now.level + 1) - base));
    TweenBar(fractionOf(now), fractionOf(before), hasRisen);
}

float ResultCard::fractionOf(Growth growth) {
    const int base = experienceAt(growth.level);
    return float(growth.exp - base) / float(experienceAt(growth.level + 1) - base);
}

// After a level-up the bar runs twice: from 0.8 to 1, say, then from 0 to 0.3. Several levels
// gained at once still make one full run and one partial run.
void ResultCard::TweenBar(float toValue, float fromValue, bool isLevelUp) {
    slider("sprite_process").setValue(fromValue);
    Tween& filling = TweenSlider::Begin(slider("sprite_process"), kFillSeconds, isLevelUp ? 1 : toValue);
    // Cleared so that a callback from an earlier run on this slider cannot start the second run
    // again. That second run passes false and adds none, which ends the chain.
    filling.onFinished.clear();
    if (isLevelUp) filling.onFinished.add(bind(this, [this, toValue] { TweenBar(toValue, 0, false); }));
}

}  // namespace velmora

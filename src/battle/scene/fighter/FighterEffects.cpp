/*
 * Shows the effects that belong to one fighter, mostly as children of its object. Hits and blocks
 * are played once and forgotten. Buff effects are listed with their buff, so that `onLateUpdate`
 * can keep them on the figure's bones. Attack effects are listed too, because the next skill
 * removes them and because they share the fighter's pace and pauses. Effects that end by
 * themselves leave these lists through their end callback.
 */
#include "battle/scene/fighter/FighterEffects.h"

#include "battle/core/EffectPaths.h"
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/scene/fighter/ColorMatrixConfigs.h"
#include "battle/scene/fighter/Effect.h"
#include "common/figures/RoleCreate.h"
#include "foundation/config/ConfigManager.h"
#include "platform/base/Text.h"
#include "platform/base/ValueTraits.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

/// `config_skill_display::positionType`.
enum class Stage { Target, Field, Caster };
/// The values of `config_buff::bone` that have a place even on a figure without that bone.
enum class BuffBone { AboveHead = 2, Feet = 4, InFront = 5 };

constexpr float kUsualHitHeight = 130;
constexpr float kInFront = -5, kBehind = 5, kBeforeEverybody = -250, kHintZ = -10;
constexpr float kBackListZ = 10, kFrontListZ = -1, kListStepZ = -0.5f;
constexpr std::string_view kCastingEffect = "w_e_all:w_e_all";

/// Effects on a fighter are drawn for a blow from the front.
Vec3 facingAttacker(float scale) {
    return {-scale, scale, scale};
}

}  // namespace

// Fighters without a `cm` row get the usual height here, and a scale of 1 in `effectScale`.
float FighterEffects::hitHeight() const {
    return frm_->cm() ? float(frm_->cm()->size) : kUsualHitHeight;
}

float FighterEffects::effectScale() const {
    return frm_->cm() ? float(frm_->cm()->effectScale) : 1;
}

void FighterEffects::playEffect(const DelayUseSkill& dus, SceneObject* caster, bool playFullScreenEffect) {
    const config_skill_display& row = *dus.csd;
    const Stage stage{row.positionType};
    // An effect on the field is left to the caller's flag, so that a skill with several targets
    // needn't show it once for each.
    if (row.effectName.empty() || (stage == Stage::Field && !playFullScreenEffect)) return;

    Vec3 position{float(row.x), float(row.y), kInFront};
    Vec3 scale = Vec3::all(effectScale());
    // The target's effect hangs on this fighter, the caster's on the object passed in, and the
    // field's on this fighter's parent, beside the fighters.
    SceneObject* parent = stage == Stage::Target ? &object() : stage == Stage::Caster ? caster : object().parent();
    if (stage == Stage::Field) {
        // Rows are written for a caster on the left. For one on the right, an x of 200 becomes
        // -200 and the effect is flipped; without a caster nothing is mirrored.
        const float mirror = dus.from && !dus.from->frm->isLeft ? -1 : 1;
        position = {position.x * mirror, position.y, kBeforeEverybody};
        scale.x *= mirror;
    }
    if (!parent || !parent->isActive()) return;
    SceneObject* shown = RoleCreate::fightCreateEffect(row.effectName, parent);
    effect::place(shown, position, scale);
    effect::playOnce(shown);
}

SceneObject* FighterEffects::makeHitEffect(std::string_view name, float y) {
    if (name.empty()) return nullptr;
    SceneObject* shown = RoleCreate::fightCreateEffect(name, &object());
    // A negative height asks for the fighter's own hit height, while 0 is taken as it stands.
    effect::place(shown, {0, y >= 0 ? y : hitHeight(), kInFront}, facingAttacker(effectScale()));
    return shown;
}

void FighterEffects::playUnderAttackEffect(const DelayUseSkill& dus) {
    SceneObject* shown = makeHitEffect(dus.csd->underAttackEffect, float(dus.csd->underAttackEffect_y));
    // The tint has to come before the effect is played, since `playOnce` may give the effect back
    // at once.
    if (const std::string* matrix = tables().effectCM().tryGet(dus.csd->id)) effect::tint(shown, *matrix);
    effect::playOnce(shown);
}

void FighterEffects::playEffectOnly(std::string_view effectName, float y) {
    effect::playOnce(makeHitEffect(effectName, y));
}

void FighterEffects::showBlock() {
    SceneObject* shown = RoleCreate::fightCreateEffect("hit_204", &object());
    // Neither scaled nor turned, unlike the effects of a hit.
    effect::place(shown, {0, hitHeight(), kInFront});
    effect::playOnce(shown);
}

SceneObject* FighterEffects::makeBuffEffect(std::string_view name, float z) {
    if (name.empty()) return nullptr;
    SceneObject* shown = RoleCreate::fightCreateEffectWithPrefix(name, "buffs", &object());
    // Buffs have a scale of their own, apart from `effectScale`. The height is a first guess that
    // `updateOneBMPos` may replace; the depth stays.
    effect::place(shown, {0, hitHeight(), z}, facingAttacker(frm_->cm() ? float(frm_->cm()->bufferScale) : 1));
    return shown;
}

void FighterEffects::addBufferEffect(BufferModel& bm) {
    const auto isItsEffect = [&](const BuffEffect& each) { return each.isLasting && each.buff.get() == &bm; };
    // Adding the same buff again keeps its running effect. A passing effect from `playBuffEffect`
    // doesn't count as one.
    if (std::ranges::any_of(buffEffects_, isItsEffect)) return;
    SceneObject* shown = makeBuffEffect(bm.config().effect, bm.config().front == 1 ? kBehind : kInFront);
    if (!shown) return;

    // The opening plays once, and the loop is queued behind it on the same track.
    if (auto& skeleton = shown->require<SkeletonAnimation>(); skeleton.hasAnimation("ani_start")) {
        skeleton.play("ani_start", false);
        skeleton.state().addAnimation(0, effect::kUsualAnimation, true);
    } else {
        effect::playLooping(shown);
    }
    if (const std::string* matrix = tables().buffCM().tryGet(bm.buffId)) effect::tint(shown, *matrix);
    bm.effect = toValue(shown);
    // The entry shares ownership of the buff, whose row is read for the effect's place in each
    // late update.
    buffEffects_.push_back({bm.shared_from_this(), shown, true});
}

void FighterEffects::playBuffEffect(BufferModel& bm) {
    SceneObject* shown = makeBuffEffect(bm.config().computeEffect, kInFront);
    if (!shown) return;
    bm.computeEffect = toValue(shown);
    // Entered before it is played: if the animation is missing, the end callback runs within
    // `playOnce` and must find the entry, or it would stay in the list.
    buffEffects_.push_back({bm.shared_from_this(), shown, false});
    effect::playOnce(shown, effect::kUsualAnimation, bind(this, [this, shown, buff = bm.shared_from_this()] {
                         buff->computeEffect = {};
                         std::erase_if(buffEffects_, [&](const BuffEffect& each) { return each.object == shown; });
                     }));
}

// Takes away just the lasting effect; a passing one runs to its end and removes itself.
void FighterEffects::removeBufferEffect(BufferModel& bm) {
    const auto found = std::ranges::find_if(
        buffEffects_, [&](const BuffEffect& each) { return each.isLasting && each.buff.get() == &bm; });
    if (found == buffEffects_.end()) return;
    if (found->object) RoleCreate::fightDestoryEffect(*found->object);
    bm.effect = {};
    buffEffects_.erase(found);
}

void FighterEffects::onLateUpdate() {
    for (const BuffEffect& shown : buffEffects_)
        if (shown.object) updateOneBMPos(shown);
}

void FighterEffects::updateOneBMPos(const BuffEffect& shown) const {
    const int bone = shown.buff->config().bone;
    Vec3 place = shown.object->localPosition();
    const Skeleton& figure = object().require<SkeletonAnimation>().skeleton();
    // The bone is looked up afresh each time, so the effect follows the figure's movement. Only x
    // and y come from it, and the depth from `makeBuffEffect` is kept.
    if (const auto onBone = figure.bonePosition(fmt::format("buff_bar_{}", bone))) {
        place = {*onBone, place.z};
    } else if (shown.isLasting) {
        // Without the bone, a lasting effect gets a fixed place: bone 5 stands 100 ahead of the
        // fighter, on the side it faces, bone 4 at height 0 and bone 2 at 200. Other bones leave
        // it where it was.
        if (BuffBone{bone} == BuffBone::InFront) place.x = frm_->isLeft ? 100 : -100;
        if (BuffBone{bone} == BuffBone::Feet) place.y = 0;
        if (BuffBone{bone} == BuffBone::AboveHead) place.y = 200;
    }
    shown.object->setLocalPosition(place);
}

void FighterEffects::doEffects(const FightSkillModel& skill) {
    // What is left of the previous skill goes first, so that two sets never overlap.
    destoryEffects();
    if (frm_->role()) {
        const auto lists = getEffectConfigs(skill.get_skill().action, frm_->role()->sex);
        // The first list lies behind the figure, from depth 10, and the second before it, from -1.
        // Further lists are ignored.
        if (lists.size() > 0) addEffects(lists[0], kBackListZ);
        if (lists.size() > 1) addEffects(lists[1], kFrontListZ);
    } else if (skill.is(SkillType::ACTIVE_SKILL)) {
        addEffects(kCastingEffect, kInFront);
    }
}

/// The items are "effect:animation[:colour matrix]", split by ",".
void FighterEffects::addEffects(std::string_view list, float startZ) {
    float z = startZ;
    for (const std::string& item : text::withoutEmpty(text::split(list, ','))) {
        const auto fields = text::split(item, ':');
        SceneObject* shown = RoleCreate::fightCreateEffect(fields[0], &object());
        // A missing effect ends the whole list: the items after it aren't shown either.
        if (!shown) return log::warning("res {} does not exist!!", fields[0]);
        effect::place(shown, {0, 0, z});
        if (fields.size() > 2) effect::tint(shown, fields[2]);
        // Listed before it is played, so that an end callback that comes at once can still strike
        // it out.
        attackEffects_.emplace_back(shown);
        effect::playOnce(shown, fields.size() > 1 ? fields[1] : effect::kUsualAnimation,
                         bind(this, [this, shown] { std::erase(attackEffects_, shown); }));
        // Later items lie nearer the front: three in the back list stand at 10, 9.5 and 9.
        z += kListStepZ;
    }
}

void FighterEffects::destoryEffects() {
    for (const auto& shown : std::exchange(attackEffects_, {}))
        if (shown) RoleCreate::fightDestoryEffect(*shown);
}

void FighterEffects::setScale(float timeScale) {
    // Only attack effects follow the fighter's pace, here and in `pause`; buffs run on.
    for (const auto& shown : attackEffects_)
        if (shown) shown->require<SkeletonAnimation>().SetTimeScale(timeScale);
}

void FighterEffects::pause(bool isPaused) {
    for (const auto& shown : attackEffects_)
        if (shown) shown->require<SkeletonAnimation>().pause = isPaused;
}

void FighterEffects::showRoleWaitForSkill(bool full) {
    // After the first load the hint is merely switched on and off. A failed load leaves it null,
    // so the next call with `full` tries again.
    if (mpfullEffect_) return mpfullEffect_->setActive(full);
    if (!full) return;
    mpfullEffect_ = ResUtil::LoadAndAdd("SpineRes/effects/tishi/tishi", &object());
    if (!mpfullEffect_) return;
    mpfullEffect_->setName("mp_full_effect");
    effect::place(mpfullEffect_.get(), {0, 0, kHintZ});
    effect::playLooping(mpfullEffect_.get());
    mpfullEffect_->require<SkeletonAnimation>().setColorMatrix(ColorMatrixConfigs::highBlue);
}

}  // namespace velmora

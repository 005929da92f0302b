/*
 * Turns the battle's events into pictures and sound. An event about one fighter is looked up in
 * `actors_`, which pairs fighters with their views, and acts on that view's moves, effects or
 * speech; the others go to the scene's field effects, its loot view or, through `tell`, its parts.
 * `fighterPlaced` adds an entry, `fighterRemoved` and `destoryAllRoles` take entries away, and a
 * fighter without one simply shows nothing. Work that goes through `onView` runs guarded, so that
 * a failure in drawing stays out of the battle code that raised the event.
 */
#include "battle/scene/FightStage.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/field/FieldEffects.h"
#include "battle/scene/field/LootView.h"
#include "battle/scene/fighter/Effect.h"
#include "battle/scene/fighter/FighterEffects.h"
#include "battle/scene/fighter/FighterMoves.h"
#include "battle/scene/fighter/RoleInfo.h"
#include "battle/scene/fighter/RoleView.h"
#include "common/figures/RoleCreate.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace velmora {

template <class Work>
void FightStage::onView(const Fighter& fighter, Work work) const {
    if (RoleView* view = viewOf(fighter)) log::guarded([&] { work(*view); });
}

// Null for a fighter without an entry, and also for an entry whose `Ref` holds no view. Fighters
// are matched by address.
RoleView* FightStage::viewOf(const Fighter& fighter) const {
    const auto actor = std::ranges::find(actors_, &fighter, &Actor::fighter);
    return actor == actors_.end() ? nullptr : actor->view.get();
}

// The result is a copy, so it stays usable when `actors_` changes. Entries without a view are left
// out: three fighters on the left, one of them without a view, give a list of two.
std::vector<Ref<RoleView>> FightStage::side(bool isLeft) const {
    std::vector<Ref<RoleView>> views;
    for (const Actor& actor : actors_)
        if (actor.view && actor.fighter->frm->isLeft == isLeft) views.push_back(actor.view);
    return views;
}

// Each view gets a guard of its own, so one that fails does not keep the rest from being
// refreshed.
void FightStage::refresh(float seconds) {
    for (const Actor& actor : actors_)
        onView(*actor.fighter, [&](RoleView& view) { view.refresh(seconds); });
}

void FightStage::destoryAllRoles() {
    // The list is emptied before the first release, so a lookup made during the release finds
    // nothing, and a second call has nothing left to do.
    for (const Actor& actor : std::exchange(actors_, {}))
        if (actor.view) actor.view->release();
    closeUps_.clear();
}

void FightStage::fighterPlaced(Fighter& fighter) {
    log::guarded([&] {
        // Counted before the new entry is added, and for the fighter's own side only: the first on
        // a side gets 0, the third gets 2.
        const int index = int(side(fighter.frm->isLeft).size());
        actors_.push_back({&fighter, RoleView::create(fighter, scene_, index)});
        // A newcomer can belong anywhere between the others, so the order is worked out again
        // after each placement.
        orderForTouches();
    });
}

/// Where touch areas overlap, the later sibling gets the touch: the nearer fighter, and anybody before a broad boss.
void FightStage::orderForTouches() const {
    // A copy is sorted, because `actors_` itself has to keep the line-up order that `side` gives
    // out.
    std::vector<Actor> ordered = actors_;
    // False sorts before true, so a boss comes first, and then the others from high y to low. A
    // boss at y 0 and fighters at y 50 and y -30 have the keys (false, 0), (true, -50) and (true,
    // 30), and so get the places 0, 1 and 2. The stable sort leaves equal keys in line-up order.
    std::ranges::stable_sort(ordered, {}, [](const Actor& actor) {
        return std::pair(actor.fighter->frm->isboss() != FightRoleModel::kBoss, -actor.fighter->fixPosition.y);
    });
    int place = 0;
    for (const Actor& actor : ordered)
        actor.view->object().setSiblingIndex(place++);
}

void FightStage::fighterRemoved(Fighter& fighter) {
    // The view is found through the entry, so it has to be released before the entry is erased.
    onView(fighter, [](RoleView& view) { view.release(); });
    std::erase_if(actors_, [&](const Actor& actor) { return actor.fighter == &fighter; });
}

void FightStage::stateEntered(Fighter& fighter, RoleStateNames state) {
    onView(fighter, [&](RoleView& view) {
        view.moves().enter(state);
        // A fighter that dies while speaking loses its line at once, without waiting for
        // `fellSilent`.
        if (state == RoleStateNames::die) view.hideSayText();
    });
}

void FightStage::roundCounted() {
    // This calls the scene directly and needs a guard here, whereas `tell` guards each part by
    // itself.
    log::guarded([&] { scene_.showRound(); });
}

void FightStage::turnStarted(Fighter& fighter) {
    scene_.tell(&FightPart::turnStarted, fighter);
}

void FightStage::skillsOffered(Fighter& fighter) {
    scene_.tell(&FightPart::skillsOffered, fighter);
}

void FightStage::choiceClosed() {
    // The scene's own state is put back first, so a part that reads it while handling the event
    // finds the choice already over.
    scene_.isChoiceSent_ = false;
    scene_.showOrHideDiBan(false);
    scene_.tell(&FightPart::choiceClosed);
}

void FightStage::closeUpBegan(Fighter& attacker, Fighter& target) {
    closeUps_.emplace_back(&attacker, &target);
    showCloseUp();
}

void FightStage::closeUpEnded(Fighter& attacker) {
    // Takes away this attacker's pairs only. If A and B both strike T, the list holds (A, T) and
    // (B, T); when A ends, A shrinks back, but T stays enlarged until B has ended too.
    std::erase_if(closeUps_, [&](const auto& pair) { return pair.first == &attacker; });
    showCloseUp();
}

// Works out every figure afresh from `closeUps_` instead of switching the two concerned, so
// beginning and ending can share it. The field leaves its close-up only when the last pair has
// gone.
void FightStage::showCloseUp() const {
    for (const Actor& actor : actors_) {
        const bool isInIt = std::ranges::any_of(
            closeUps_, [&](const auto& pair) { return pair.first == actor.fighter || pair.second == actor.fighter; });
        onView(*actor.fighter, [&](RoleView& view) { view.moves().setEnlarged(isInIt); });
    }
    log::guarded([&] { scene_.effects().setCloseUp(!closeUps_.empty()); });
}

void FightStage::attackStarted(Fighter& fighter, const FightSkillModel& skill, const std::string& animation) {
    // The first strike shares its animation and sound with the repeats; only the skill's effects
    // are added here, so a repeat does not start them again.
    attackRepeated(fighter, animation);
    onView(fighter, [&](RoleView& view) { view.effects().doEffects(skill); });
}

void FightStage::attackRepeated(Fighter& fighter, const std::string& animation) {
    onView(fighter, [&](RoleView& view) {
        view.moves().attack(animation);
        effect::playSound(fighter.attackSound(animation));
    });
}

void FightStage::attackEnded(Fighter& fighter) {
    onView(fighter, [](RoleView& view) {
        view.effects().destoryEffects();
        view.moves().idle();
    });
}

void FightStage::attackLeft(Fighter&) {
    // The marks lie over the whole field, so it makes no difference which fighter has left.
    scene_.showOrHideDiBan(false);
}

void FightStage::projectileLaunched(const FlyingEffect& projectile) {
    log::guarded([&] { scene_.effects().launch(projectile); });
}

void FightStage::projectileRemoved(const FlyingEffect& projectile) {
    scene_.effects().land(projectile);
}

void FightStage::playBlow(Fighter& target, const DelayUseSkill& hit, bool isFullScreen) const {
    // Both the picture and the sound are chosen through `csd`, so a hit without it shows nothing.
    if (!hit.csd) return;
    onView(target, [&](RoleView& view) {
        // The caster is optional: with no `from`, or a `from` that has no view, the effect is
        // played with a null caster. Without a view of the target there is neither effect nor
        // sound.
        const RoleView* caster = hit.from ? viewOf(*hit.from) : nullptr;
        view.effects().playEffect(hit, caster ? &caster->object() : nullptr, isFullScreen);
        effect::playSound(isFullScreen ? hit.csd->fullScreenSoundEffect : hit.csd->underAttackSoundEffect);
    });
}

void FightStage::fullScreenEffect(Fighter& target, const DelayUseSkill& hit) {
    playBlow(target, hit, true);
}

void FightStage::hitLanded(Fighter& target, const DelayUseSkill& hit) {
    playBlow(target, hit, false);
}

void FightStage::underAttackEffect(Fighter& target, const DelayUseSkill& hit) {
    onView(target, [&](RoleView& view) { view.effects().playUnderAttackEffect(hit); });
}

void FightStage::sound(const std::string& clip) {
    // Tied to no fighter, so it plays even when no view exists, unlike the attack and blow sounds
    // above.
    log::guarded([&] { effect::playSound(clip); });
}

void FightStage::knockedBack(Fighter& fighter) {
    onView(fighter, [](RoleView& view) { view.moves().backOnce(); });
}

void FightStage::blocked(Fighter& fighter) {
    onView(fighter, [](RoleView& view) { view.effects().showBlock(); });
}

void FightStage::guardSteppedIn(Fighter& guard, Fighter& ward) {
    onView(guard, [&](RoleView& view) { view.moves().guard(ward); });
}

void FightStage::struckBack(Fighter& fighter) {
    // Does not pass through `attackRepeated`, so no attack sound is played here.
    onView(fighter, [](RoleView& view) { view.moves().interject("attack7"); });
}

void FightStage::effectPlayed(Fighter& fighter, const std::string& effect, float height) {
    onView(fighter, [&](RoleView& view) { view.effects().playEffectOnly(effect, height); });
}

void FightStage::textFloated(Fighter& fighter, const FloatingText& text) {
    onView(fighter, [&](RoleView& view) { view.delHp(text); });
}

void FightStage::buffShown(Fighter& fighter, BufferModel& buff) {
    onView(fighter, [&](RoleView& view) { view.effects().addBufferEffect(buff); });
}

void FightStage::buffTicked(Fighter& fighter, BufferModel& buff) {
    onView(fighter, [&](RoleView& view) { view.effects().playBuffEffect(buff); });
}

void FightStage::buffRemoved(Fighter& fighter, BufferModel& buff) {
    onView(fighter, [&](RoleView& view) { view.effects().removeBufferEffect(buff); });
}

void FightStage::nextSkillTimeChanged(Fighter& fighter) {
    onView(fighter, [](RoleView& view) { view.getRoleInfo()->setNextSkillTime(); });
}

void FightStage::mpChanged(const TeamModel& team) {
    scene_.tell(&FightPart::mpChanged, team);
}

void FightStage::actionsChanged(const TeamModel& team, bool isActing) {
    scene_.tell(&FightPart::actionsChanged, team, isActing);
}

void FightStage::spoke(Fighter& fighter, const std::string& line) {
    onView(fighter, [&](RoleView& view) { view.sayText(line); });
}

void FightStage::fellSilent(Fighter& fighter) {
    onView(fighter, [](RoleView& view) { view.hideSayText(); });
}

void FightStage::dropsFell(Fighter& fighter, int count) {
    // The place is read from the fighter and not from its view, so the loot can be shown without a
    // figure.
    log::guarded([&] { scene_.object().require<LootView>().showDropAt(fighter.position(), count); });
}

void FightStage::zoneChanged(const std::string& effectPath) {
    log::guarded([&] { scene_.effects().setSceneEffect(effectPath); });
}

void FightStage::hintSwitched(Fighter& fighter, bool isOn) {
    onView(fighter, [&](RoleView& view) { view.effects().showRoleWaitForSkill(isOn); });
}

void FightStage::autoChanged(bool isOn) {
    scene_.tell(&FightPart::autoChanged, isOn);
}

void FightStage::firstSkillChanged(FightRoleModel& fighter) {
    scene_.tell(&FightPart::firstSkillChanged, fighter);
}

void FightStage::firstTargetChanged(Fighter* enemy) {
    log::guarded([&] { scene_.effects().showSelectAsFirstTarget(enemy); });
}

void FightStage::animationsPaused(bool isPaused) {
    for (const Actor& actor : actors_)
        onView(*actor.fighter, [&](RoleView& view) { view.moves().skeleton().pause = isPaused; });
    // Effects are paused by one static call that does not depend on `actors_`, so it is made even
    // when the list is empty.
    RoleCreate::pauseAllEffect(isPaused);
}

void FightStage::fighterPaused(Fighter& fighter, bool isPaused) {
    // Stops the skeleton only; the fighter's effects have their own switch in
    // `attackEffectsPaused`.
    onView(fighter, [&](RoleView& view) { view.moves().skeleton().pause = isPaused; });
}

void FightStage::attackEffectsPaused(Fighter& fighter, bool isPaused) {
    onView(fighter, [&](RoleView& view) { view.effects().pause(isPaused); });
}

void FightStage::attackEffectsScaled(Fighter& fighter, float timeScale) {
    onView(fighter, [&](RoleView& view) { view.effects().setScale(timeScale); });
}

void FightStage::waveDecided(bool leftWon) {
    scene_.tell(&FightPart::waveDecided, leftWon);
    // Read after `tell`, because the scene may have been released while the parts were hearing the
    // result. A lost wave gathers no loot either.
    if (!leftWon || scene_.isReleased_) return;
    auto& loot = scene_.object().require<LootView>();
    // The routine belongs to the loot view, so this handler returns without waiting for the loot
    // to finish.
    loot.startRoutine(loot.clearFlying());
}

void FightStage::finalBlow(Fighter& fallen) {
    log::guarded([&] { scene_.effects().showFinalBlow(fallen.position()); });
}

}  // namespace velmora

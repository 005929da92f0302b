/*
 * Brings the fighters onto the field and hands over to `startFight` once they stand there. In the
 * first wave the allies run in or appear, and the enemies follow through `rightShowAni`; later
 * waves come through `gotoNextScene` and bring on enemies alone. An unseen fight takes the same
 * steps in the battle without the show. The steps are routines of the scene, so `releaseAll` can
 * cut them short at a wait.
 */
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/HeroRelationship.h"
#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/FightStage.h"
#include "battle/scene/field/FieldEffects.h"
#include "battle/scene/field/HeroRelationShipShowView.h"
#include "battle/scene/fighter/FighterMoves.h"
#include "battle/scene/fighter/RoleView.h"
#include "common/figures/RoleCreate.h"
#include "platform/engine/resources/Resources.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/SoundManager.h"

namespace velmora {
namespace {

constexpr float kFadeInSeconds = 1, kRunInSeconds = 1.5f, kBeforeEnemiesSeconds = 1;
constexpr int kFadeFrameRate = 30;
/// The light comes a moment ahead of the fighter that steps out of it.
constexpr float kLightAheadSeconds = 0.1f, kBetweenAlliesSeconds = 0.1f, kBetweenEnemiesSeconds = 0.3f;
constexpr float kBetweenWavesSeconds = 2;
constexpr Vec3 kBannerPlace{430, 200, 0};
constexpr float kBannerShade = 0.6f;

}  // namespace

void FightSceneVL::showAnimation() {
    startRoutine(model().fastAndHide ? enterUnseen() : leftShowAni());
}

Routine FightSceneVL::enterUnseen() {
    // The battle gets the same two calls as in a fight that is watched, a frame apart instead of
    // 1.5 seconds.
    battle_->runIn();
    co_await nextFrame();
    battle_->finishRunIn();
    co_await nextFrame();
    startFight();
}

Routine FightSceneVL::leftShowAni() {
    // The first enemy alone decides on the music, so the wave must have at least one fighter.
    const bool isBossFight = battle_->rightRoles().front()->frm->isboss() == FightRoleModel::kBoss;
    SoundManager::Instance().playMusic(isBossFight ? "sound/bg_boss_f" : "sound/bg_normal_f");
    show("black_sprite");
    show("fightObjects");
    co_await nextFrame();
    // The fade is not waited for; its one second passes while the allies are already running in.
    TweenAlpha::begin(object("black_sprite"), kFadeInSeconds, 0).frameRate = kFadeFrameRate;

    battle_->runIn();
    const auto allies = stage_->side(true);
    // Figures whose `runIn` answers true come on at once. The others stay off stage until the run
    // is over and are conjured below.
    for (const auto& ally : allies)
        if (ally->moves().runIn(kRunInSeconds)) ally->moves().setOffstage(false);
    // Brings the figures up to date without letting fight time pass, before the first wait shows
    // them.
    stage_->refresh(0);
    // Measured in real time, so the game's speed does not shorten the run; the waits after it go
    // by `seconds`.
    co_await unscaledSeconds(kRunInSeconds);
    battle_->finishRunIn();

    for (const auto& ally : allies)
        if (ally->moves().isOffstage() && !ally->getRsm().isDie()) co_await conjure(ally, kBetweenAlliesSeconds);
    co_await seconds(kBeforeEnemiesSeconds);
    co_await rightShowAni();
}

// An enemy takes 0.1 + 0.3 seconds, so three of them need 1.2. The reference is taken by value
// because the routine outlives the loop step that starts it.
Routine FightSceneVL::conjure(Ref<RoleView> fighter, float pauseAfter) {
    effects().playAppearAt(fighter->getRsm().fixPosition, fighter->getRsm().frm->isLeft);
    co_await seconds(kLightAheadSeconds);
    fighter->moves().setOffstage(false);
    co_await seconds(pauseAfter);
}

Routine FightSceneVL::rightShowAni() {
    const auto enemies = stage_->side(false);
    for (const auto& enemy : enemies)
        co_await conjure(enemy, kBetweenEnemiesSeconds);

    show("uis");
    // The allies' bonds are shown once in a fight, before its first wave; the enemies' are looked
    // up anew for each wave.
    if (!std::exchange(leftHaveShowed_, true)) co_await showHeroRelationShips(true);
    co_await showHeroRelationShips(false);
    startFight();
}

Routine FightSceneVL::showHeroRelationShips(bool isleft) {
    const auto bonds = HeroRelationship::within(model().team(isleft).fightRoles);
    // Leaving here keeps the field bright when there is nothing to show. Otherwise the shade stays
    // up after the last banner, and `startFight` takes it away.
    if (bonds.empty()) co_return;
    show("black_sprite");
    widget("black_sprite").setAlpha(kBannerShade);

    // For the left side the banner stands at x = -430 with its normal scale; for the right side at
    // x = 430, flipped.
    const float mirror = isleft ? 1 : -1;
    for (const HeroRelationship& bond : bonds) {
        SceneObject& banner = addCopyOf("HeroRelationShip");
        banner.setLocalPosition({-kBannerPlace.x * mirror, kBannerPlace.y});
        banner.setLocalScale({mirror, 1, 1});
        co_await banner.add<HeroRelationShipShowView>().installRelations(bond.config);
        banner.destroy();
    }
}

Routine FightSceneVL::gotoNextScene() {
    // Stays set until `startFight` begins the new wave.
    isToNextSceneing_ = true;
    effects().showSelectAsFirstTarget(nullptr);
    co_await seconds(kBetweenWavesSeconds);

    // Has to come before `showWave`, which works out the number of the wave from those still
    // waiting.
    battle_->nextWave();
    showWave();
    RoleCreate::clearAllEffect();
    if (model().ftype == FightType::ChallengeHall) Resources::instance().unloadUnused();
    co_await nextFrame();
    if (!model().fastAndHide)
        co_await rightShowAni();
    else
        startFight();
}

}  // namespace velmora

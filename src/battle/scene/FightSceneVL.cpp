/*
 * Runs one battle on screen: it builds the battle, steps it frame by frame, keeps figures and
 * labels in line with it and hands the player's choice of target to it. `init` prepares the empty
 * scene, `installRoles` creates the battle and collects the parts, and the entrances then lead to
 * `startFight`. From there `onUpdate` drives the steps and reacts when a wave or the whole fight
 * ends. The parts are told of each stage, and as they may close the scene, `isReleased_` is
 * checked again after such calls. `releaseAll` ends the work for good.
 */
#include "battle/scene/FightSceneVL.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/FightStatus.h"
#include "battle/scene/CampaignProgress.h"
#include "battle/scene/FightStage.h"
#include "battle/scene/FightTutorial.h"
#include "battle/scene/field/FieldEffects.h"
#include "battle/scene/field/GuildFlag.h"
#include "battle/scene/field/LootView.h"
#include "battle/scene/fighter/FloatingTexts.h"
#include "battle/scene/fighter/RoleView.h"
#include "battle/scene/flow/FlowMembers.h"
#include "battle/scene/hud/BuffToolTipView.h"
#include "battle/scene/hud/MPAndSkillView.h"
#include "common/figures/RoleCreate.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Errors.h"
#include "platform/base/Members.h"
#include "platform/base/Text.h"
#include "platform/engine/DisplayRandom.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptClass.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

/// The campaign explains the elements in this dungeon; their chart shows from the next one on.
constexpr int kElementsLesson = 1012;
constexpr int kAllStars = 3;
constexpr Vec3 kAboveScreen{0, 2000, 0};
constexpr float kBossDescSlideSeconds = 0.5f;

std::string bold(std::string_view text) {
    return fmt::format("[b]{}[/b]", text);
}

bool canReach(const FightSkillModel& skill, const RoleStateMachine& user, const RoleStateMachine& target) {
    // Two yes-or-no answers are compared. A skill for the other side needs user and target on
    // different sides; a skill with another kind of target needs them on the same side. A left
    // fighter's skill for its own side thus gives false == true for an enemy, which is out of
    // reach.
    return (skill.target() == SkillTarget::OtherSide) == (user.frm->isLeft != target.frm->isLeft);
}

}  // namespace

VELMORA_SCRIPT_CLASS(FightSceneVL);

void FightSceneVL::describe(Members<FightSceneVL>& members) {
    members.inherit<Component>();
    VELMORA_GETTERS(members, battle, model, threeStarRound, isToNextSceneing);
    VELMORA_METHODS(members, init, setBackground, showOrHideDiBan, showRound, startFight, releaseAll);
    describeFlow(members);
    // Effects belong to `FieldEffects`, so scripts that know just the scene are passed on to it.
    members.method("shakeScreen", [](FightSceneVL& scene, int range) { scene.effects().shakeScreen(range); });
    members.method("setSceneEffect",
                   [](FightSceneVL& scene, const std::string& path) { scene.effects().setSceneEffect(path); });
    members.method("playDieOne", [](FightSceneVL& scene, SceneObject& figure) {
        scene.effects().playDieAtFixPosition(figure.localPosition());
    });
    // Waves come only from the line-up, so a monster cannot be brought on in the middle of one.
    members.method("addOneMonster", [](FightSceneVL&, std::span<const Value>) {});

    // Scripts that hold the scene reach the fight that runs in it as well.
    members.property(
        "totalRound", [](FightSceneVL& scene) { return scene.battle().totalRound; },
        [](FightSceneVL& scene, int rounds) { scene.battle().totalRound = rounds; });
    members.property(
        "MaxRound", [](FightSceneVL& scene) { return scene.battle().MaxRound; },
        [](FightSceneVL& scene, int rounds) { scene.battle().MaxRound = rounds; });
    members.property("TIME_SCALE", [] { return Battle::TIME_SCALE; });
    members.property("delTime", [] { return FramePacer::delTime(Time::scale()); });
    members.method("showRoundBack", [](FightSceneVL& scene) { scene.showRound(); });
    members.method("tickFlying",
                   [](FightSceneVL& scene, float seconds) { scene.object().require<LootView>().tickFlying(seconds); });
    members.property("label_item", [](FightSceneVL& scene) { return &scene.label("label_item"); });
    members.property("Label_round", [](FightSceneVL& scene) { return &scene.label("Label_round"); });
    members.property("Label_monsters", [](FightSceneVL& scene) { return &scene.label("Label_monsters"); });
    members.property("Sprite_white", [](FightSceneVL& scene) { return &scene.widget("Sprite_white"); });
    members.property("btn_pause", [](FightSceneVL& scene) { return &scene.button("btn_pause"); });
    members.property("btn_autoFight", [](FightSceneVL& scene) { return &scene.button("btn_autoFight"); });
    members.property("btn_doubleSpeed", [](FightSceneVL& scene) { return &scene.button("btn_doubleSpeed"); });
    members.property("btn_select_target", [](FightSceneVL& scene) { return &scene.button("btn_select_target"); });
    members.property("btn_giveUp", [](FightSceneVL& scene) { return &scene.button("btn_giveUp"); });
    members.property("btn_continue", [](FightSceneVL& scene) { return &scene.button("btn_continue"); });
    members.property("panel_pause", [](FightSceneVL& scene) { return &scene.object("panel_pause"); });
    members.property("uis", [](FightSceneVL& scene) { return &scene.object("uis"); });
    members.property("fightObjects", [](FightSceneVL& scene) { return &scene.object("fightObjects"); });
    members.property("black_sprite", [](FightSceneVL& scene) { return &scene.object("black_sprite"); });
    members.property("mpAndSkillV", [](FightSceneVL& scene) { return scene.object().getInChildren<MPAndSkillView>(); });
    members.property("buffToolTipView",
                     [](FightSceneVL& scene) { return scene.object().getInChildren<BuffToolTipView>(); });
    members.property("time", [](FightSceneVL& scene) { return scene.battle().time(); });
    members.property("nextFightIndex", [](FightSceneVL& scene) { return scene.battle().nextFightIndex(); });
    // Written through its setter, whereas the turn counters above are assigned directly.
    members.property(
        "_infightIndex", [](FightSceneVL& scene) { return scene.battle().infightIndex(); },
        [](FightSceneVL& scene, int index) { scene.battle().setInfightIndex(index); });
    members.property("leftRoles", [](FightSceneVL& scene) { return scene.battle().leftRoles(); });
    members.property("rightRoles", [](FightSceneVL& scene) { return scene.battle().rightRoles(); });
    members.method("thisSceneFinish", [](FightSceneVL& scene) { return scene.battle().thisSceneFinish(); });
    members.method("getRsmByFightIndex",
                   [](FightSceneVL& scene, int index) { return scene.battle().getRsmByFightIndex(index); });
    members.method("getFightRoleModeByIndex",
                   [](FightSceneVL& scene, int index) { return scene.battle().getFightRoleModeByIndex(index); });
    // These status functions are free functions; the scene argument merely lets scripts call them
    // as its methods.
    members.method("getStStr", [](FightSceneVL&, FightRoleModel& fighter) { return getStStr(fighter); });
    members.method("getCurrentStatus", [](FightSceneVL&, RoleStateMachine& actor) { return getCurrentStatus(actor); });
    members.method("getStatus", [](FightSceneVL&, RoleStateMachine& actor, FightRoleModel& target,
                                   FightSkillModel& skill) { return getStatus(actor, target, skill); });
}

FightSceneVL::FightSceneVL() : stage_(std::make_unique<FightStage>(*this)) {}

// Defined here, where `FightStage` is a complete type, as a `unique_ptr` needs that to delete it.
FightSceneVL::~FightSceneVL() = default;

Battle& FightSceneVL::battle() const {
    // Between `init` and `installRoles` the scene is open without a battle. `model` and the script
    // properties that read the battle are of use only after that.
    if (!battle_) throw StateError("The fight has no battle yet");
    return *battle_;
}

RoleView* FightSceneVL::viewOf(const RoleStateMachine& fighter) const {
    return stage_->viewOf(fighter);
}

FieldEffects& FightSceneVL::effects() const {
    return object().require<FieldEffects>();
}

void FightSceneVL::init() {
    object().add<FieldEffects>();
    object().add<FloatingTexts>();
    object().add<FightTutorial>();
    label("label_item").setText("x 0");
    // The count is raised before it is written, so the first loot collected gives "x 1".
    object().add<LootView>().onCollected =
        bind(this, [this] { label("label_item").setText(fmt::format("x {}", ++model().itemNum)); });

    // Only the furthest dungeon matters here, which does not depend on the dungeon asked about. At
    // 1012 the chart is hidden, from 1013 on it shows, and it also shows while no progress is
    // loaded.
    const auto progress = CampaignProgress::of(0);
    show("Sprite_shuxingkezhi", !progress || progress->dungeon > kElementsLesson);
    // Buttons and field stay hidden until the entrances, or `startFight`, bring them up.
    hide("uis");
    hide("fightObjects");
    opened(*this);
}

void FightSceneVL::setBackground(std::string_view background) {
    // Of several pictures in the list the first is used. When it cannot be found, the backdrop
    // stays as it is.
    const auto image = ResUtil::getOtherTexture(text::split(background, ',').front());
    if (!image) return;
    Picture& backdrop = picture("texture_background0");
    backdrop.setImage(image);
    // The picture is mirrored about half the time. The draw comes from `displayRandom` and affects
    // the looks alone.
    backdrop.flip = displayRandom::value() > 0.5f ? Flip::Horizontal : Flip::None;
}

Routine FightSceneVL::installRoles(BattleSetup setup) {
    if (battle_) throw StateError("A scene holds one fight");
    // Must be set before the setup moves into the battle. Without an observer the stage hears
    // nothing from the steps of an unseen fight, and so the parts get none of the news that comes
    // by that way.
    setup.observer = setup.fastAndHide ? nullptr : stage_.get();
    battle_ = std::make_unique<Battle>(std::move(setup));
    co_await nextFrame();

    battle_->placeFighters();
    installCounters();
    installGuildFlags();
    log::guarded([&] { readThreeStarRound(); });

    // The list is made once. A component added later hears nothing of the fight, so the parts have
    // to be in place by now.
    gatherParts();
    // Opens the way for `onUpdate`, which until now returned at once because battle and parts were
    // not ready.
    isInstalled_ = true;
    tell(&FightPart::fightInstalled, *this);
    if (model().fastAndHide) co_return;
    // The opening state is sent as if it had just changed, so that the parts can draw it without
    // waiting for the first real change.
    tell(&FightPart::mpChanged, *model().teamLeft);
    tell(&FightPart::actionsChanged, *model().teamLeft, false);
}

void FightSceneVL::gatherParts() {
    // `FightPart` is not itself a component, hence the search over all components and the cast.
    // The component is stored beside the part so that one that has gone can be recognised before
    // the part is called.
    for (Component* component : object().getAllInChildren<Component>())
        if (auto* part = dynamic_cast<FightPart*>(component)) parts_.push_back({component, part});
}

void FightSceneVL::installCounters() {
    // With a limit of 20 turns the label starts at 20 and `showRound` counts it down; without a
    // limit it starts at 0 and counts up.
    const bool isLimited = battle_->MaxRound != Battle::kNoTurnLimit;
    label("Label_round").setText(bold(std::to_string(isLimited ? battle_->MaxRound : 0)));
    showWave();
}

void FightSceneVL::installGuildFlags() {
    installOneFlag(object("flag_left"), *model().teamLeft);
    installOneFlag(object("flag_right"), *model().teamRight);
}

void FightSceneVL::readThreeStarRound() {
    const auto dungeon = tables().dungeonDic.find(model().dungeonId);
    // An unknown dungeon, an empty condition or "0" means that there is no turn target, and
    // `threeStarRound_` keeps its value.
    if (!dungeon || dungeon->starCondition.empty() || dungeon->starCondition == "0") return;
    const JsonData conditions = JsonMapper::ToObject(dungeon->starCondition);
    // The turn target is the "value" of the second of exactly two conditions: 8 there makes
    // `threeStarRound_` 8. Other shapes are ignored.
    if (conditions.IsArray() && conditions.Count() == 2) threeStarRound_ = conditions[1]["value"].toInt();
}

void FightSceneVL::showWave() {
    const TeamModel& enemies = *model().teamRight;
    // With two waves behind the first and both waiting, the label reads 2 - 2 + 1 = 1 of 3; when
    // one is left, 2 of 3. In the hall a `totalGroup` of 12 with three waiting gives 9, and never
    // less than 1.
    const int waiting = int(enemies.others.size());
    // The hall's waves are numbered on from those that earlier visits cleared.
    label("Label_monsters")
        .setText(bold(model().ftype == FightType::ChallengeHall
                          ? std::to_string(std::max(1, enemies.totalGroup - waiting))
                          : fmt::format("{}/{}", enemies.totalOthers - waiting + 1, enemies.totalOthers + 1)));
}

void FightSceneVL::showRound() {
    const int turns = battle().totalRound;
    const auto progress = CampaignProgress::of(model().dungeonId);
    std::string text = std::to_string(turns);
    // The cases go by rank. A turn limit shows the turns left: 20 with 3 taken gives 17, and it
    // stops at 0. Otherwise the turns taken are shown, followed by the three-star target while
    // stars are missing or progress is not loaded, or else by the player's fastest win, if there
    // is one.
    if (battle_->MaxRound != Battle::kNoTurnLimit)
        text = std::to_string(std::max(0, battle_->MaxRound - turns));
    else if (threeStarRound_ != -1 && (!progress || progress->stars < kAllStars))
        text += fmt::format(" ({})", lan("UI_fight_three_star_round", threeStarRound_));
    else if (progress && progress->fast_finish_round >= 1)
        text += fmt::format(" ({})", lan("UI_fight_history_fast", progress->fast_finish_round));
    label("Label_round").setText(bold(text));
}

void FightSceneVL::startFight() {
    // A part may release the scene in answer to this, hence the check that follows; without it the
    // battle would start with its figures gone.
    tell(&FightPart::waveStarting);
    if (isReleased_) return;
    show("uis");
    hide("black_sprite");
    isToNextSceneing_ = false;
    battle().startFight();
    tell(&FightPart::waveStarted);
    // The parts have just been called again, so the release is checked once more before a boss
    // card can open.
    if (!model().fastAndHide && !isReleased_) describeBoss();
}

void FightSceneVL::describeBoss() {
    const auto progress = CampaignProgress::of(model().dungeonId);
    const bool isCampaign = model().ftype == FightType::Main || model().ftype == FightType::Hard;
    // The card appears only while the player's furthest dungeon is the one being fought, not when
    // an earlier one is repeated.
    if (!isCampaign || !progress || progress->dungeon != model().dungeonId) return;
    const Fighters& enemies = battle_->rightRoles();
    if (tables().findConstant("showBossDesc") != "0" || !enemies.front()->frm->cm()) return;

    // The first enemy with a real text is described; an empty one and "0" both count as none. The
    // search also passes over enemies without a monster row, so the row can be used directly
    // afterwards.
    const auto described = std::ranges::find_if(enemies, [](const RoleStateMachine* enemy) {
        const auto& row = enemy->frm->cm();
        return row && !row->desc().empty() && row->desc() != "0";
    });
    if (described != enemies.end()) showBossDesc(*(*described)->frm->cm());
}

void FightSceneVL::showBossDesc(const config_monster& cm) {
    // The fight is held for as long as the card is open; `closeBossDesc` lets it go on.
    model().setPause(true);
    show("Panel_bossDesc");
    label("Label_bossName").setText(bold(cm.name()));
    label("Label_bossDesc").setText(bold(cm.desc()));
    picture("Texture_halfIcon").setImage(ResUtil::getOtherTexture(cm.halfIcon));
    onClick("btn_bossClose", &FightSceneVL::closeBossDesc);

    SceneObject& card = object("Panel_bossDesc/Texture");
    // The card starts 2000 units up and slides to the origin of its parent within half a second,
    // slowing towards the end.
    card.setLocalPosition(kAboveScreen);
    TweenPosition::begin(card, kBossDescSlideSeconds, {}).ease = Ease::QuarticOut;
}

void FightSceneVL::closeBossDesc() {
    hide("Panel_bossDesc");
    // A part whose component has gone is passed over. The first part that answers true ends the
    // search, so later ones are not asked, and that part then has to end the pause itself.
    const auto holdsFight = [](const Part& each) { return each.component && each.part->holdsFightAfterBossDesc(); };
    if (std::ranges::none_of(parts_, holdsFight)) model().setPause(false);
}

void FightSceneVL::onUpdate() {
    if (!isInstalled_ || isReleased_) return;
    tell(&FightPart::frameBegins);
    // Noted before the steps, because they can end the wave. The change is then acted on in this
    // same frame, while later frames leave early and do not start `gotoNextScene` a second time.
    const bool wasFighting = isFighting();
    const float seconds = wasFighting && !model().isPause() ? runSteps() : 0;
    // The parts and steps just run may have released the scene, after which there are no figures
    // to refresh.
    if (isReleased_) return;

    // Happens during a pause as well, with no time passing.
    stage_->refresh(seconds);
    effects().refresh();
    // Loot takes its time from the frame and not from the steps, so it goes on flying while the
    // fight is paused or between waves.
    object().require<LootView>().tickFlying(float(FramePacer::delTime(Time::scale())) / Battle::TIME_SCALE);

    if (!wasFighting) return;
    if (battle_->phase() == Battle::Phase::BetweenWaves) startRoutine(gotoNextScene());
    // Kept as the last step, because a part may close the scene from here and nothing after it may
    // rely on the scene.
    if (battle_->phase() == Battle::Phase::Over) tell(&FightPart::fightOver, battle_->leftWon());
}

float FightSceneVL::runSteps() {
    tell(&FightPart::beforeSteps);
    const int start = battle_->time();
    // The release is checked before every step, so a scene that closes during one step does not
    // run the next. The battle object itself remains, which lets its time be read below.
    for (int steps = pacer_.stepsInFrame(Time::scale()); steps > 0 && !isReleased_; --steps)
        battle_->step();
    const float seconds = float(battle_->time() - start) / Battle::TIME_SCALE;
    // The fight never takes less than a step a frame, so slow motion has to hold the figures back by itself.
    return Time::scale() < 1 ? std::min(seconds, Time::delta()) : seconds;
}

void FightSceneVL::showOrHideDiBan(bool show) {
    // Without `show`, an awaited fighter or a chosen skill there is no `skill`, and the loop
    // merely clears the marks.
    const RoleStateMachine* awaited = model().waitingfor();
    const SkillPtr skill = show && awaited ? awaited->frm->selectSkill : nullptr;
    for (const bool isLeft : {true, false}) {
        for (const auto& view : stage_->side(isLeft)) {
            // Old marks go first, so a change of skill does not leave targets marked that the new
            // one cannot reach.
            view->hideRuoQiangYiban();
            if (!skill) continue;
            if (canReach(*skill, *awaited, view->getRsm()))
                view->showRuoQiangYiban(*awaited);
            else
                view->enableColider(false);
        }
    }
}

void FightSceneVL::pickTarget(RoleStateMachine& target) {
    RoleStateMachine* awaited = model().waitingfor();
    const SkillPtr skill = awaited ? awaited->frm->selectSkill : nullptr;
    // A tap is ignored when no fighter is awaiting a choice, no skill is selected, the target is
    // dead or it stands on the wrong side.
    if (!skill || target.isDie() || !canReach(*skill, *awaited, target)) return;

    if (!model().isOneLine) {
        // Automatic fighting is switched off only if the battle accepts the choice; a refused one
        // leaves it as it was.
        if (battle_->choose(*awaited, skill, target)) model().teamLeft->allAutoFight = false;
    } else if (!std::exchange(isChoiceSent_, true)) {
        tell(&FightPart::onlineChoiceMade, *awaited, target);
        showOrHideDiBan(false);
        tell(&FightPart::choiceClosed);
    }
}

void FightSceneVL::releaseAll() {
    // Set before anything is torn down, so that a second call returns at once, and `onUpdate`,
    // `runSteps` and `startFight` stop where they next check it.
    if (std::exchange(isReleased_, true)) return;
    // The routines must end before the figures go, since the entrances hold on to figures across
    // their waits.
    stopAllRoutines();
    // The effects are looked up without `require`, because a scene released before `init` has
    // none.
    if (auto* field = object().get<FieldEffects>()) field->stopAllRoutines();
    stage_->destoryAllRoles();
    RoleCreate::clearAllEffect();
    // The time scale is global and would otherwise carry the fight's speed over to the next
    // screen.
    Time::setScale(1);
}

}  // namespace velmora

/*
 * Opens a fight on screen, sees it through its loading and closes it again, and answers questions
 * about its state from the battle inside the scene. A plan from a mode and a record to be replayed
 * meet in `open`, which builds the scene with its components and then leaves the staging to a
 * routine. `fsvl` is the state that the methods share: while it refers to an open scene, no other
 * fight can begin. `hideFight` undoes what `open` and `stage` did, even when the staging is still
 * under way.
 */
#include "battle/scene/FightController.h"

#include <algorithm>

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/record/ReplayCheck.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/core/setup/Teams.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/flow/FightControls.h"
#include "battle/scene/flow/FightEnding.h"
#include "battle/scene/flow/FightTips.h"
#include "battle/scene/flow/ReplayPlayer.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/RandomUtil.h"
#include "foundation/util/SelfAnalyze.h"
#include "platform/base/Encodings.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Display.h"
#include "platform/script/ScriptClass.h"
#include "player/records/LocalPlayer.h"
#include "player/records/UserVO.h"
#include "screen/GCUtil.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/list/MostRows.h"
#include "screen/loading/LoadingController.h"
#include "screen/loading/LoadingVL.h"

namespace velmora {
namespace {

constexpr int kSeedRange = 10'000'000;
constexpr int kDawn = 7, kLastHourOfDay = 17;
constexpr int kUncapped = -1;
constexpr Vec3 kOutOfView{0, 2000, 0}, kOffStage{100'000, 0, 0};
constexpr int kMainCharacter = -1;

/// A campaign stage plays alike until the next login, so that trying again and again cannot replace a better team.
int seedOf(const FightPlan& plan) {
    // Zero counts as a given seed; a negative one, such as `kAnySeed`, asks for a seed to be made
    // here.
    if (plan.seed >= 0) return plan.seed;
    if (plan.ftype != FightType::Main || plan.dungeonId == 0) return RandomUtil::rand(kSeedRange);
    const auto profile = LocalPlayer::profile();
    // A login value of 5000 and dungeon 1012 give 5000 + 101200 = 106200. The sum is formed in 64
    // bits and narrowed last. Without a profile the login counts as 0, so the seed rests on the
    // dungeon alone.
    return static_cast<int>(std::int64_t{profile ? profile->lastLogin : 0} + std::int64_t{plan.dungeonId} * 100);
}

// Replays and `BackAuto` fights get a store without functions, so they neither read nor overwrite
// the choices that the player keeps in the preferences.
FirstSkillStore firstSkillsFor(FightType type) {
    if (type == FightType::BattleRecord || type == FightType::BackAuto) return {};
    return {[](const std::string& key, int fallback) { return Preferences::instance().getInt(key, fallback); },
            [](const std::string& key, int choice) { Preferences::instance().setInt(key, choice); }};
}

// The setup shares its teams with the plan instead of copying them. `seedOf` may draw a random
// number, so two setups made from one plan can differ in their seed; call this once for a fight.
BattleSetup setupOf(const FightPlan& plan) {
    return {.teamLeft = plan.teamLeft,
            .teamRight = plan.teamRight,
            .seed = seedOf(plan),
            .ftype = plan.ftype,
            .dungeonId = plan.dungeonId,
            .isOnLine = plan.isOnLine,
            .mirrored = plan.mirrored,
            .fastAndHide = plan.fastAndHide,
            .firstSkills = firstSkillsFor(plan.ftype)};
}

// Null stands for a log that could not be decoded or read. The player has then been told by a box,
// so the caller has nothing more to report.
std::unique_ptr<ReplayCheck> readReplay(std::string_view fightlog) {
    try {
        return std::make_unique<ReplayCheck>(FightRecord::readFightLog(fromBase64(fightlog)));
    } catch (const RecordVersionError& error) {
        log::error("{}", error.what());
        MessageBox::showMessage("fight version not match", "ok");
    } catch (const std::exception& error) {
        log::error("A fight record cannot be read: {}", error.what());
        MessageBox::showMessage(lan("UI_fight_record_damaged"));
    }
    return nullptr;
}

// Lists the effects in the order in which the fighters first name them, without repeats, so that
// `warmUpEffects` loads a shared effect once.
std::vector<std::string> effectsOf(const Battle& battle) {
    std::vector<std::string> paths;
    for (const bool isLeft : {true, false})
        for (const RoleStateMachine* fighter : battle.side(isLeft))
            for (std::string& path : fighter->initRes())
                if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
    return paths;
}

// A fighter without a state machine counts as alive.
bool isDead(const FightRoleModel& fighter) {
    return fighter.rsm && fighter.rsm->isDie();
}

/// Heroes by their kind and the main character as -1; monsters by their number, when they are asked for.
std::vector<std::string> conditionsOf(const TeamModel& team, bool withMonsters) {
    std::vector<std::string> conditions;
    for (const auto& fighter : team.fightRoles) {
        // A fighter that is neither hero, main character nor a wanted monster gets no entry, so
        // the list can be shorter than the team.
        if (!fighter->hero() && !fighter->role() && !(withMonsters && fighter->cm())) continue;
        const int id = fighter->hero()   ? fighter->hero()->heroType
                       : fighter->role() ? kMainCharacter
                                         : fighter->fightIndexId;
        const auto share = static_cast<float>(fighter->hpPrecent());
        // A main character at a quarter of its HP gives "-1_0.2500", a dead one "-1_0". A living
        // fighter with a share too small for four decimals still reads "_0.0000", which keeps it
        // apart from the dead.
        conditions.push_back(isDead(*fighter) ? formatText("{0}_0", id) : formatText("{0}_{1:#0.0000}", id, share));
    }
    return conditions;
}

// Scripts pass the plan as separate arguments. They are laid into `FightPlan` by position, so a
// change to the order of its members has to be repeated here. The stories are dropped in favour of
// an empty list, and `mirrored` keeps its default.
constexpr auto showFightForScript =
    [](FightController& controller, std::shared_ptr<TeamModel> teamLeft, std::shared_ptr<TeamModel> teamRight,
       CallbackOf<int> callBack, std::string background, int dropItems, const Value& /*storys*/, FightType ftype,
       std::string sceneEffect, int dungeonId, bool isrecording, bool isOnLine, int seed, bool fastAndHide) {
        controller.showFight({teamLeft,
                              teamRight,
                              withNumericResult(callBack),
                              background,
                              dropItems,
                              {},
                              ftype,
                              sceneEffect,
                              dungeonId,
                              isrecording,
                              isOnLine,
                              seed,
                              fastAndHide});
    };

}  // namespace

FightController& FightController::instance() {
    static FightController controller;
    return controller;
}

bool FightController::isFighting() const {
    return isOpen(fsvl);
}

void FightController::showFight(FightPlan plan) {
    if (!isFighting()) open(std::move(plan), nullptr);
}

bool FightController::showReplay(std::string_view fightlog, FightResultCallBack onResult,
                                 const std::string& background) {
    // The open fight is checked first, so a request that comes during a fight returns false
    // without decoding the log or showing a box.
    auto replay = isFighting() ? nullptr : readReplay(fightlog);
    if (!replay) return false;
    // The recorded background has to be read while `replay` is still held here, since the next
    // step moves it away. `isrecording` stays false, so `open` keeps no new record of the replay.
    FightPlan plan{.fightResultCallBack = std::move(onResult),
                   .background = background.empty() ? replay->start().background : background,
                   .ftype = FightType::BattleRecord};
    open(std::move(plan), std::move(replay));
    return true;
}

void FightController::open(FightPlan plan, std::unique_ptr<ReplayCheck> replay) {
    fightStartTime_ = Time::realtime();
    SelfAnalyze::TrackBeginPage("fight");
    // Teams, seed and the rest of a replay come from its record, not from the plan. They must be
    // taken before `setFightLogs` receives the replay further down.
    BattleSetup setup = replay ? replay->setup() : setupOf(plan);
    // Null just for a `BattleRecord` fight that did not ask for recording. The other fights write
    // into the one `record_`, from which `takeFightLog` reads.
    FightRecord* record = plan.ftype != FightType::BattleRecord || plan.isrecording ? &record_ : nullptr;
    prepareFight(setup, record, plan.background, plan.sceneEffect);
    // Each drop falls on the field as its own sprite: a list of drops far longer than any stage's would fill it.
    spreadDrops(*setup.teamRight, std::min(plan.dropItems, int(kMostRowsDrawn)));

    auto& scene = openScreen<FightSceneVL>(FightSceneVL::kTemplate);
    fsvl = scene;
    // The scene gathers its parts while it installs the fighters. Components that are to hear of
    // the fight must therefore hang on its object before the routine below gets that far.
    scene.object().add<FightEnding>().init(std::move(plan.fightResultCallBack), record);
    scene.object().add<FightControls>().init(record);
    if (replay) scene.object().add<ReplayPlayer>().setFightLogs(std::move(replay));
    scene.init();
    if (!plan.fastAndHide) scene.setBackground(plan.background);
    isVeiled_ = false;
    // The setup moves into the routine, which keeps it alive across its waits. The handle is kept
    // so that `hideFight` can stop a staging that has not finished.
    starting_ = scene.startRoutine(start(std::move(setup)));
}

Routine FightController::start(BattleSetup setup) {
    // A caller with a veil of its own takes that away first.
    co_await nextFrame();
    // A failure while staging must not leave the player behind the veil. It is lifted first, and
    // then `FightEnding` is told to abandon the fight.
    try {
        co_await stage(std::move(setup));
    } catch (const std::exception& error) {
        log::exception(error);
        liftVeil();
        fsvl->object().require<FightEnding>().abandon();
    }
}

Routine FightController::stage(BattleSetup setup) {
    // Read now, because `setup` is moved into `installRoles` before the second test.
    const bool isUnseen = setup.fastAndHide;
    if (isUnseen) {
        // The caller's own screen stands in for an unseen fight, uncovered; the fight only runs as fast as frames go.
        Display::instance().targetFrameRate = kUncapped;
        fsvl->object().setLocalPosition(kOutOfView);
    } else {
        const VeilOptions veil{.showTexture = true, .outTip = getFightTip(setup.ftype, setup.dungeonId)};
        LoadingController::instance().showLoading(veil).startTime = -1;
        LoadingController::instance().setPro(0);
    }
    // Set before the fighters are installed, so that `liftVeil` cleans up properly if the
    // installation throws or the fight is closed meanwhile.
    isVeiled_ = true;

    co_await fsvl->installRoles(std::move(setup));
    // An unseen fight loads no effects ahead and keeps its uncapped frame rate; that lasts until
    // `liftVeil` is called, at the latest by `hideFight`.
    if (!isUnseen) {
        co_await warmUpEffects();
        liftVeil();
    }
    fsvl->showAnimation();
}

/// A hidden copy of each effect keeps it loaded, so that its first use does not stall the fight.
Routine FightController::warmUpEffects() {
    const std::vector<std::string> paths = effectsOf(battle());
    for (std::size_t done = 0; done < paths.size(); ++done) {
        // With four effects the bar goes through 0, 0.25, 0.5 and 0.75. Without effects the loop
        // does not run, so nothing is divided by zero.
        LoadingController::instance().setPro(float(done) / float(paths.size()));
        const Ref<SceneObject> effect = ResUtil::LoadAndAdd(paths[done], &fsvl->object());
        if (effect) effect->setLocalPosition(kOffStage);
        // The copy stays active for one frame, far off the stage, and is then switched off. The
        // reference is tested again afterwards, because the object may be gone by then.
        co_await nextFrame();
        if (effect) effect->setActive(false);
    }
}

void FightController::liftVeil() {
    // The flag makes repeated calls harmless: a second one finds it false and touches neither the
    // loading screen nor the frame rate.
    if (!std::exchange(isVeiled_, false)) return;
    LoadingController::instance().hideLoading();
    Display::instance().targetFrameRate = Display::kDefaultFrameRate;
}

void FightController::hideFight() {
    // Stopped first, so that the staging cannot go on with a scene that is being closed. Veil and
    // frame rate are put right before the check for an open fight, so they recover even when the
    // scene has already gone.
    starting_.stop();
    liftVeil();
    if (!isFighting()) return;
    // `fsvl` is emptied before the release, so whatever runs during it already finds no fight
    // here, and a nested `hideFight` returns early. The local reference carries the scene through
    // to its closing.
    const Ref<FightSceneVL> scene = std::exchange(fsvl, {});
    scene->releaseAll();
    scene->close();
    // Comes after the scene has closed, when its assets are no longer in use.
    GCUtil::UnloadUnusedAssets();
    SelfAnalyze::TrackEndPage("fight");
    log::debug("fight total time : {:.2f}", Time::realtime() - fightStartTime_);
}

void FightController::back() {
    hideFight();
    openMainPage();
}

std::string FightController::dayOrNightBackground() {
    const int hour = TimeFormatUtil::StampToDateTime(TimeFormatUtil::serverTime()).hour();
    // Both limits belong to the day: from 7:00 to 17:59 the second picture is used, from 18:00 to
    // 6:59 the first.
    return hour < kDawn || hour > kLastHourOfDay ? "Textures/bg_009/tuceng02" : "Textures/bg_008/tuceng02";
}

const Battle* FightController::findBattle() const {
    // `hasBattle` is asked first because the scene's `battle` throws until the fighters are being
    // installed, some frames after the scene opens.
    return isFighting() && fsvl->hasBattle() ? &fsvl->battle() : nullptr;
}

const Battle& FightController::battle() const {
    if (!findBattle()) throw StateError("No fight is open");
    return *findBattle();
}

std::string FightController::takeFightLog() {
    // The counterpart of `readReplay`, which undoes the Base64 before it parses the record.
    return toBase64(record_.saveFightLog().value_or(""));
}

std::vector<std::string> FightController::getMyDieHeros() const {
    // Monsters that fight on the player's side are left out, whereas the enemy's list below
    // includes them.
    return findBattle() ? conditionsOf(*battle().model.teamLeft, false) : std::vector<std::string>();
}

std::vector<std::string> FightController::getEnemyDieHeros() const {
    return findBattle() ? conditionsOf(*battle().model.teamRight, true) : std::vector<std::string>();
}

int FightController::getDieNum() const {
    if (!findBattle()) return 0;
    // Fallen monsters on the player's side do not count.
    const auto hasFallen = [](const auto& fighter) { return !fighter->cm() && isDead(*fighter); };
    return static_cast<int>(std::ranges::count_if(battle().model.teamLeft->fightRoles, hasFallen));
}

int FightController::getFightGroups() const {
    if (!findBattle()) return 1;
    const TeamModel& enemies = *battle().model.teamRight;
    // With five waves in all and three still waiting in `others`, two have been reached. Without a
    // battle the answer is 1.
    return enemies.totalGroup - static_cast<int>(enemies.others.size());
}

std::string FightController::getDamage() const {
    const double damage = findBattle() ? battle().model.teamRight->myGotDamage : 0;
    // Fractions are cut off, not rounded: 1234.9 gives "1234". A negative sum gives "0".
    return std::to_string(damage > 0 ? truncateToLong(damage) : 0);
}

int FightController::getMyTeamMp() const {
    return battle().model.teamLeft->currentMp();
}

int FightController::getFinishRound() const {
    return battle().totalRound;
}

bool FightController::allFightAuto() const {
    return battle().model.teamLeft->allAutoFight;
}

int FightController::special() const {
    return battle().model.special;
}

void FightController::describe(Members<FightController>& members) {
    VELMORA_GETTERS(members, instance);
    VELMORA_FIELDS(members, currFightType, fsvl);
    // Goes through the adapter above, since scripts do not hand over a `FightPlan`.
    members.method("showFight", showFightForScript);
    VELMORA_METHODS(members, hideFight, getFightGroups, getMyDieHeros, getEnemyDieHeros, getMyTeamMp, getDieNum,
                    getDamage);
}

VELMORA_SCRIPT_CLASS(FightController);

}  // namespace velmora

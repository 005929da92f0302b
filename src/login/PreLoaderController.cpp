/*
 * Loads what the main page needs, and tears it down again for a return to the login screen.
 * `loadUserInfo` fetches the profile first and then works through a table of requests, each
 * started by the outcome of the one before. `UserModel::isStartingUp` is set for that stretch and
 * has to be cleared on each way out: the end of the table, a failure that gives up, and a reload.
 * Configuration tables and the opening boss are loaded by separate calls with their own callbacks.
 */
#include "login/PreLoaderController.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/ThreadUtil.h"
#include "foundation/util/SelfAnalyze.h"
#include "login/PreloaderVL.h"
#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "net/content/DynamicLoader.h"
#include "net/content/DynamicScript.h"
#include "net/tables/PreLoaderModel.h"
#include "platform/engine/Scene.h"
#include "platform/script/ScriptClass.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/format/SkeletonDescription.h"
#include "player/UserModel.h"
#include "screen/GCUtil.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

// The same path as `Login::kScene`; the two have to change together.
constexpr const char* kLoginScene = "Scenes/Login";
constexpr const char* kOpeningBoss = "SpineRes/monster/qishiboss/qishiboss";

// One request of the start-up. The order of the rows is the order of loading.
struct LoadStep {
    /// What the veil shows while the request runs.
    float progress;
    // A pointer to a member, so that `loadInTurn` can run any row on the one `UserModel`.
    void (UserModel::*load)(UserModel::Loaded, UserModel::Failed);
    /// Whether the store lacks what the game cannot go on without, so that a failure gives up.
    bool (*isLacking)() = [] { return false; };
};

bool hasNoMainCharacter() {
    return UserModel::instance().userRoles.empty();
}

/// The main character acts in a fight only by its skills: without them a new player's first fight, which can be neither
/// left nor played automatically, would wait for ever.
bool hasNoSkills() {
    return UserModel::instance().userSkills.empty();
}

constexpr float kProfileProgress = 0.85f;
// The rows for equipment and items keep the default `isLacking`, so their refusal is passed over.
// The progress must not fall from row to row, or the bar would run backwards.
constexpr std::array<LoadStep, 4> kStepsAfterProfile{{{0.9f, &UserModel::getUserRoles, &hasNoMainCharacter},
                                                      {0.95f, &UserModel::getUserEquips},
                                                      {0.95f, &UserModel::getUserSkills, &hasNoSkills},
                                                      {0.99f, &UserModel::getUserItems}}};

// Clears the flag itself, because the chain stops here and never reaches the empty table that
// would clear it.
void giveUp(const Response& failure) {
    UserModel::instance().isStartingUp = false;
    abandonStartUp(failure.message);
}

// Each call sends the first row's request and leaves the rest to its reply: four rows, then three,
// down to none, which opens the main page. The span may be kept in the callbacks because the table
// it points into is static.
void loadInTurn(std::span<const LoadStep> steps) {
    if (steps.empty()) {
        UserModel::instance().isStartingUp = false;
        LoadingController::instance().clear();
        return PreLoaderController::instance().showMainPage();
    }
    const auto next = [steps] { loadInTurn(steps.subspan(1)); };
    // A kind that the server refuses keeps what the store held of it, and the town opens all the same; but not on a
    // login that is lost, nor without a main character, which the town is built on, or without its skills.
    const auto failed = [next, isLacking = steps.front().isLacking](const Response& failure) {
        // `isLacking` is asked when the failure arrives and looks at the store, not at the reply.
        // If the roles are refused but some are still held from before, loading goes on; with none
        // it gives up.
        if (failure.isLoginLost() || isLacking()) return giveUp(failure);
        next();
    };
    LoadingController::instance().setPro(steps.front().progress);
    (UserModel::instance().*steps.front().load)([next](const auto&) { next(); }, failed);
}

}  // namespace

PreLoaderController& PreLoaderController::instance() {
    static PreLoaderController controller;
    return controller;
}

void PreLoaderController::loadConfig(Callback cb, CallbackOf<float> process) {
    // Emptied at once, not when the new tables arrive, so nothing should look up a table before
    // `cb` has run.
    tables().clearDic();
    const auto finished = [cb] {
        log::info("load config finished");
        cb();
    };
    PreLoaderModel::instance().loadConfig2(finished, std::move(process));
}

void PreLoaderController::initBigBoss(Callback cb) {
    log::info("init boss");
    const auto file = Resources::instance().readBuiltIn(kOpeningBoss, SkeletonData::extensions);
    if (!file) return log::missing(SkeletonData::kind, kOpeningBoss);

    // Shared by the two lambdas: the worker fills it and `keep` reads it afterwards. It starts
    // empty, as the description is only made on the worker.
    const auto parsed = std::make_shared<std::optional<SkeletonDescription>>();
    const auto keep = [this, parsed, cb] {
        // The worker just parses; building the figure and storing it wait for `keep`. It is stored
        // under the path it was read from, so a later request for that path can find it.
        openingBoss_ = (*parsed)->build();
        Resources::instance().keepDecoded(kOpeningBoss, openingBoss_);
        log::info("boss初始化完毕");
        cb();
    };
    ThreadUtil::instance().doThingInThread([parsed, file] { parsed->emplace(file->name, file->bytes); }, keep);
}

void PreLoaderController::loadUserInfo() {
    LoadingController::instance().showLoading({.text = lan("UI_load_config"), .showTexture = true, .hurries = true});
    LoadingController::instance().setPro(kProfileProgress);
    // Stays set across all the requests that follow, until one of the ways out clears it.
    UserModel::instance().isStartingUp = true;
    const auto loadTheRest = [this](const auto&) {
        openPushSocket();
        loadInTurn(kStepsAfterProfile);
    };
    // The profile has no `isLacking` test: any failure gives up, even if an older profile is still
    // held.
    UserModel::instance().getUserInfo(loadTheRest, &giveUp);
}

void PreLoaderController::showMainPage() {
    // Only decides whether the tutorial's start is reported; the main page opens either way.
    if (UserModel::instance().profile().specialFT == 0) {
        PlatformInterface::instance().trackUserDefineEvent(PlatformInterface::TRACK_START_TUTORIAL);
        SelfAnalyze::trackEvent("flow", PlatformInterface::TRACK_START_TUTORIAL);
    }
    openMainPage();
}

void PreLoaderController::reloadGame() {
    // Comes first, while the scene and the bundles are still there for the listeners to let go of.
    beforeReload();
    // A reload can cut the start-up short, and then neither `loadInTurn` nor `giveUp` would clear
    // the flag.
    UserModel::instance().isStartingUp = false;
    UserModel::instance().userChange.clear();
    LoadingController::instance().clear();
    // Loads under way are cancelled before the bundles are unloaded and the scripts restarted. The
    // scene comes last, so that the login screen starts on the cleared state.
    PreLoaderModel::instance().cancel();
    DynamicLoader::instance().cancelUpdate();
    DynamicLoader::instance().unLoadAllAssetsBundle();
    DynamicScript::lua().restart();
    Scene::instance().load(kLoginScene);
}

void PreLoaderController::closePreloading() {
    // Empties the field before closing, so a second call finds no screen and returns.
    const Ref<PreloaderVL> screen = std::exchange(preloadingScreen, {});
    if (!screen) return;
    screen->object().setParent(nullptr);
    screen->close();
    // After the close, as assets that the screen still used would not count as unused.
    GCUtil::UnloadUnusedAssets();
}

void PreLoaderController::describe(Members<PreLoaderController>& members) {
    VELMORA_GETTERS(members, instance);
    VELMORA_METHODS(members, closePreloading, showPreloading, loadConfig, loadUserInfo, initRoles, initBigBoss,
                    reloadGame);
}

VELMORA_SCRIPT_CLASS(PreLoaderController);

}  // namespace velmora

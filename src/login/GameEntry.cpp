/*
 * Leads from a login outcome to role creation through chained steps: configuration tables, new
 * resources, then the creation screen. Each step starts the next from its completion callback,
 * hands the outcome on and moves the shared progress bar along its own stretch.
 */
#include "login/GameEntry.h"

#include "foundation/text/Lan.h"
#include "login/PreLoaderController.h"
#include "net/content/DynamicLoader.h"
#include "net/content/DynamicScript.h"
#include "net/http/Response.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "player/UserModel.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

/// A step's stretch of the progress bar. The rest is for the player's records.
struct Stretch {
    float from, to;

    // Maps 0 to 1 onto the stretch: half of the tables' step gives 0.01 + 0.5 * 0.59 = 0.305.
    void operator()(float done) const { LoadingController::instance().setPro(from + done * (to - from)); }
};

constexpr Stretch kTablesProgress{0.01f, 0.6f}, kContentProgress{0.6f, 0.8f};

void openRoleCreation(int outcome) {
    kContentProgress(1);
    LoadingController::instance().clear();
    // The update may have brought new texts.
    Lan::instance().autoUseLan(true);
    Lan::instance().resetSensitiveWord();
    // A new player gets an empty record, put in place before role creation opens.
    if (outcome == Response::kNewPlayer) UserModel::instance().setUserInfo(std::make_shared<UserVO>());
    PreLoaderController::instance().openRoleCreation(outcome);
}

void updateContent(int outcome) {
    log::info("更新动态资源:{}", Time::realtime());
    DynamicLoader::instance().loadNewRes([outcome] { openRoleCreation(outcome); }, kContentProgress);
}

}  // namespace

void enterGame(int outcome) {
    LoadingController::instance().showLoading(
        {.text = lan("UI_init_config"), .showTexture = true, .gameLoading = true, .hurries = true});
    kTablesProgress(0);
    DynamicScript::lua();
    PreLoaderController::instance().loadConfig([outcome] { updateContent(outcome); }, kTablesProgress);
    if (outcome == Response::kNewPlayer) PreLoaderController::instance().initBigBoss();
}

}  // namespace velmora

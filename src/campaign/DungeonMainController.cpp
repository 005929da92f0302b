#include "campaign/DungeonMainController.h"

#include "battle/scene/FightController.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/time/TimeDelayUtil.h"
#include "mainpage/MainPageController.h"
#include "platform/widgets/SpriteAnimation.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"
#include "screen/View.h"

namespace velmora {
namespace {

constexpr float kOpeningDelay = 0.1f;
constexpr float kAwakeSeconds = 1;

bool hasMap(FightType type) {
    return type == FightType::Main || type == FightType::Hard || type == FightType::Hero || type == FightType::Random;
}

}  // namespace

DungeonMainController& DungeonMainController::instance() {
    static DungeonMainController controller;
    return controller;
}

void DungeonMainController::ShowDungeonMainVL(FightType type, int chapterId, int dungeonId) {
    SoundManager::Instance().playMusic("sound/bg_other");
    FightController::instance().currFightType = type;
    TimeDelayUtil::instance().delaySeconds(kOpeningDelay, [=, this] {
        hasMap(type) ? ShowDungeonMainVL2(chapterId, dungeonId) : showActivityChapters(chapterId, dungeonId);
    });
}

void DungeonMainController::ShowDungeonMainVL2(int /*chapterId*/, int /*dungeonId*/) {
    MainPageController::instance().showMainPage(true);
    featureUnavailable("Chapter map");
}

void DungeonMainController::showActivityChapters(int /*chapterId*/, int /*dungeonId*/) {
    MainPageController::instance().showMainPage(true);
    featureUnavailable("Trials");
}

void DungeonMainController::HideDungeonMainVL() {
    if (hasMap(FightController::instance().currFightType)) return HideDungeonMainVL2();
    Tooltips::HideTips();
}

void DungeonMainController::HideDungeonMainVL2() {
    Tooltips::HideTips();
}

void DungeonMainController::HideDungeonClean() {
    Tooltips::HideTips();
}

void DungeonMainController::ShowEyeOpen(Callback cb) {
    const Ref<SceneObject> eyes = openTemplate("DungeonMain/EyeOpen");
    findNamed(*eyes, "Sprite").require<SpriteAnimation>().onFinished.add([eyes, cb] {
        TimeDelayUtil::instance().delaySeconds(kAwakeSeconds, [eyes, cb] {
            if (!eyes) return;
            eyes->destroy();
            cb();
        });
    });
}

}  // namespace velmora

/*
 * Opens and closes the campaign's screens and holds a reference to each, so that a second request
 * first closes the one that is open. A request for the main screen sets the fight type at once,
 * but opens the screen after a short delay and, when the player's progress is missing, after a
 * request to the server. The fight type then decides between the chapter map and the activity
 * chapters. Closing a pop-up refreshes the screen below it: the stage pop-up updates the map's red
 * point, and the star award updates the stage pop-up.
 */
#include "campaign/DungeonMainController.h"

#include "battle/scene/FightController.h"
#include "campaign/DungeonModel.h"
#include "campaign/activity/ChapterSelectVL.h"
#include "campaign/map/DungeonMainView.h"
#include "campaign/stage/DungeonPopStarAwardView.h"
#include "campaign/stage/DungeonPopView.h"
#include "common/drops/ItemDropsView.h"
#include "common/tooltips/Tooltips.h"
#include "foundation/config/rows/CampaignRows.h"
#include "foundation/time/TimeDelayUtil.h"
#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "platform/widgets/SpriteAnimation.h"
#include "screen/GCUtil.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"
#include "screen/View.h"

namespace velmora {
namespace {

constexpr float kOpeningDelay = 0.1f;
constexpr float kAwakeSeconds = 1;
// Each of these paths is both the template to open and the page name in the statistics, so begin
// and end must use the same one.
constexpr const char* kMapPage = "DungeonMain/DungeonMain2";
constexpr const char* kActivityPage = "DungeonMain/SpecialDungeon/SpecialDungon";
constexpr Vec3 kOutOfSight{-7000, -7000, 0};

// Expects the view's own clean-up to have run already. The unload follows the close, since assets
// that the view still holds are not unused. The end mark pairs with the TrackBeginPage of the
// function that opened the page.
void closePage(View& view, const char* page) {
    view.close();
    GCUtil::UnloadUnusedAssets();
    SelfAnalyze::TrackEndPage(page);
}

/// A screen that comes after a slow or retried reply may find that the town came back meanwhile: it takes the town's
/// place, as it would have had it come at once, instead of lying over a town that another way back would build anew.
void takeTheTownsPlace() {
    MainPageController& town = MainPageController::instance();
    if (town.isShowing()) town.hideMainPage();
}

// Types that are not listed here, Activity among them, lead to the activity chapters.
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
    // Set before the delay, so for a moment the type may not match the screen that is still open.
    // `HideDungeonMainVL` allows for that.
    FightController::instance().currFightType = type;
    // The arguments are captured by value, because this call has long returned when the screen
    // opens.
    TimeDelayUtil::instance().delaySeconds(kOpeningDelay, [=, this] {
        const Callback open = [=, this] {
            hasMap(type) ? ShowDungeonMainVL2(chapterId, dungeonId) : showActivityChapters(chapterId, dungeonId);
        };
        // The maps are drawn from the player's progress, which a failed request at the start may have left unknown.
        // When it does not come either, the screen that led here has gone: the town comes back in its place.
        const Callback backToTown = [] {
            MainPageController& town = MainPageController::instance();
            if (!town.isShowing()) town.showMainPage(true);
        };
        DungeonModel& campaign = DungeonModel::instance();
        // Progress that is already loaded opens the screen without a request, however old it is.
        // Otherwise GetUserDungeon gets both ways on: the screen, or the town.
        campaign.userDungeonVO ? open() : campaign.GetUserDungeon(open, backToTown);
    });
}

void DungeonMainController::ShowDungeonMainVL2(int chapterId, int dungeonId) {
    // Both main screens are closed before the new one opens, an earlier map included, so a
    // repeated request does not stack two maps.
    if (isOpen(_dmv)) HideDungeonMainVL2();
    if (isOpen(_activityView)) hideActivityChapters();
    takeTheTownsPlace();
    _dmv = openScreen<DungeonMainView>(kMapPage);
    _dmv->Init(chapterId, dungeonId);
    SelfAnalyze::TrackBeginPage(kMapPage);
}

void DungeonMainController::reopenActivity() {
    const DungeonModel& campaign = DungeonModel::instance();
    // Both rows must be known. With one missing, both ids become 0 and the chapters open with
    // nothing preselected.
    const bool isKnown = campaign.currConfigChapter && campaign.currConfigDungeon;
    ShowDungeonMainVL(FightType::Activity, isKnown ? campaign.currConfigChapter->id : 0,
                      isKnown ? campaign.currConfigDungeon->id : 0);
}

void DungeonMainController::showActivityChapters(int chapterId, int dungeonId) {
    // Needs no check beforehand, as it returns by itself when the chapters are not open.
    hideActivityChapters();
    if (isOpen(_dmv)) HideDungeonMainVL2();
    takeTheTownsPlace();
    _activityView = openScreen<ChapterSelectVL>(kActivityPage);
    _activityView->init(chapterId, dungeonId);
    SelfAnalyze::TrackBeginPage(kActivityPage);
}

void DungeonMainController::HideDungeonMainVL() {
    // The fight type picks the first screen to close, and the checks below catch the other one.
    // What this line has just closed is no longer open, so it is not closed twice.
    hasMap(FightController::instance().currFightType) ? HideDungeonMainVL2() : hideActivityChapters();
    // The fight type may already be that of the other screen, which a slow reply or the town's button has asked for.
    if (isOpen(_dmv)) HideDungeonMainVL2();
    if (isOpen(_activityView)) hideActivityChapters();
}

void DungeonMainController::HideDungeonMainVL2() {
    Tooltips::HideTips();
    if (isOpen(_dmv)) {
        // The view's own clean-up runs while its object is still there, and `closePage` then takes
        // the object away.
        _dmv->Destory();
        closePage(*_dmv, kMapPage);
    }
    // Runs even when no map was open. While a stage is selected, `needItemVO` is kept beyond the
    // closing of the map.
    if (DungeonMainView::_selectDungeonId == 0) ItemDropsView::needItemVO.reset();
}

void DungeonMainController::hideActivityChapters() {
    Tooltips::HideTips();
    if (!isOpen(_activityView)) return;
    _activityView->destory();
    closePage(*_activityView, kActivityPage);
}

void DungeonMainController::ShowDungeonPop(Row<config_dungeon> dungeon, Row<config_chapter> chapter, Callback fightCb) {
    // Goes through the full hide, so a replaced pop-up also refreshes the map before the new one
    // opens.
    if (isOpen(_pop)) HideDungeonPop();
    _pop = openScreen<DungeonPopView>("DungeonMain/DungeonPop");
    _pop->Init(std::move(dungeon), std::move(chapter), std::move(fightCb));
}

void DungeonMainController::HideDungeonPop() {
    Tooltips::HideTips();
    closeScreen(_pop);
    if (isOpen(_dmv)) _dmv->UpdateDungeonRedPoint();
}

void DungeonMainController::ShowDungeonPopStarAward(Row<config_dungeon> dungeon) {
    if (isOpen(_popStarAward)) HideDungeonPopStarAward();
    _popStarAward = openScreen<DungeonPopStarAwardView>("DungeonMain/DungeonPopStarAward");
    _popStarAward->Init(std::move(dungeon));
}

void DungeonMainController::HideDungeonPopStarAward() {
    Tooltips::HideTips();
    closeScreen(_popStarAward);
    if (isOpen(_pop)) _pop->RefreshState();
}

void DungeonMainController::MoveSelectVisible(bool isVisible) {
    // The screen is moved and not closed, so it keeps its state and still counts as open. Showing
    // it puts it back at the origin.
    if (isOpen(_activityView)) _activityView->object().setLocalPosition(isVisible ? Vec3{} : kOutOfSight);
}

void DungeonMainController::HideDungeonClean() {
    Tooltips::HideTips();
}

void DungeonMainController::ShowEyeOpen(Callback cb) {
    const Ref<SceneObject> eyes = openTemplate("DungeonMain/EyeOpen");
    findNamed(*eyes, "Sprite").require<SpriteAnimation>().onFinished.add([eyes, cb] {
        TimeDelayUtil::instance().delaySeconds(kAwakeSeconds, [eyes, cb] {
            // The object may have gone during that second, for example with its scene. Then `cb`
            // is not called, so nothing may depend on it running in every case.
            if (!eyes) return;
            eyes->destroy();
            cb();
        });
    });
}

}  // namespace velmora

#include "mainpage/MainPageController.h"

#include "activities/ActivityController.h"
#include "activities/ActivityModel.h"
#include "activities/LuckyWheelModel.h"
#include "activities/SevendaysModel.h"
#include "activities/TaskModel.h"
#include "battle/scene/FightController.h"
#include "equipment/EquipStrengthenModel.h"
#include "equipment/StrengthCheckUtil.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/time/TimeDelayUtil.h"
#include "foundation/util/RandomUtil.h"
#include "foundation/util/SelfAnalyze.h"
#include "guild/TeamGroupModel.h"
#include "heroes/RoleMercenaryController.h"
#include "login/creation/CreateModel.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageVL.h"
#include "mainpage/ModuleOpenController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "net/CrashReportLog.h"
#include "net/bridge/PlatformInterface.h"
#include "net/http/HttpClient.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/widgets/Panel.h"
#include "player/RoleMercenaryModel.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "screen/GCUtil.h"
#include "screen/Screens.h"
#include "screen/SoundManager.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/PopUpNoticeController.h"
#include "shop/LotteryHeroModel.h"
#include "shop/LotteryModel.h"
#include "shop/MysteryShopModel.h"
#include "shop/VIPModel.h"
#include "social/friends/FriendsModel.h"
#include "social/mail/MailModel.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplate = "MainPage/MainPage";
constexpr Vec3 kOutOfSight{-5000, 0, 0};
/// A guild's member gets one answer more, which nothing waits for.
constexpr int kStartUpAnswers = 19;
constexpr int kOpeningStory = 1001, kFirstChapter = 1001, kFirstStage = 1011;
/// Pop-ups, banners, the tutorial and the veil lie from this depth up.
constexpr int kOverlayDepth = 300;
/// Some screens open a moment after their reply.
constexpr float kOpeningAllowance = 0.3f;

bool isNewPlayer() {
    return CreateModel::instance().createRole || UserModel::instance().profile().tutorialStep == 0;
}

bool areRequestsOver() {
    return HttpClient::Instance().isIdle();
}

bool isAnyFeatureOpen() {
    return std::ranges::any_of(interfaceRoot().children(), [](const SceneObject* screen) {
        return screen->isActive() && isFeatureScreen(*screen) && !screen->get<MainPageVL>();
    });
}

void offerWaitingAwards() {
    const Callback showHeroAwards = [] {
        RoleMercenaryController::instance().ShowAwardsView2();
        // The town is the player's now: a lesson that the last run cut short may go on.
        TutorialGuideController::Instance().TriggerByLevelUp();
    };
    ActivityController& activities = ActivityController::instance();
    const bool isOpen =
        activities.hasScreen() && ModuleOpenController::instance().IsModelOpen(ModuleName::Active, true);
    if (!isOpen || !activities.activeRedState()) return showHeroAwards();
    activities.onNextHide(showHeroAwards);
    activities.showActivity(0);
}

}  // namespace

bool isFeatureScreen(const SceneObject& screen) {
    const auto* panel = screen.get<Panel>();
    return panel && panel->depth() < kOverlayDepth;
}

bool isAnyScreenBesideTheTown() {
    return std::ranges::any_of(interfaceRoot().children(), [](const SceneObject* screen) {
        return screen->isActive() && !screen->isDoomed() && isFeatureScreen(*screen) && !screen->get<MainPageVL>();
    });
}

MainPageController& MainPageController::instance() {
    static MainPageController controller;
    return controller;
}

void MainPageController::showMainPage(bool show) {
    ++visits_;
    hideMainPage();
    mp = openScreen<MainPageVL>(kTemplate);
    mp->init();
    mp->installUserInfo(UserModel::instance().profile());
    mp->object().setActive(show);
    SoundManager::Instance().playMusic("sound/bg_other_1");
    if (show) {
        TutorialGuideController::Instance().TriggerByLevelUp();
        ModuleOpenController::instance().PlayModuleOpenEffect();
    }
    CrashReportLog::logLastException();
    SelfAnalyze::TrackBeginPage(kTemplate);
}

void MainPageController::hideMainPage() {
    if (!isOpen(mp)) return;
    mp->releaseAll();
    mp->close();
    mp = {};
    GCUtil::UnloadUnusedAssets();
    SelfAnalyze::TrackEndPage(kTemplate);
}

void MainPageController::unfoldRail() {
    if (isOpen(mp)) mp->foldRail(false);
}

bool MainPageController::isShowing() const {
    return isOpen(mp) && mp->object().isActive();
}

bool MainPageController::MoveMainPageVisible(bool isVisible) {
    if (!isOpen(mp)) return false;
    mp->object().setLocalPosition(isVisible ? Vec3{} : kOutOfSight);
    return true;
}

void MainPageController::leaveFor(const Callback& open) {
    const bool wasIdle = areRequestsOver();
    const int visit = ++visits_;
    open();
    if (isAnyFeatureOpen()) return hideMainPage();
    if (wasIdle && areRequestsOver()) return;
    if (wasIdle) hideMainPage();
    TimeDelayUtil::instance().startRoutine([this, visit]() -> Routine {
        // A screen that the player opens from the town meanwhile is not the door's, and must not take the town away.
        bool isTouched = false;
        co_await until([&] {
            isTouched |= Input::instance().wasPointerPressed();
            return areRequestsOver();
        });
        const double end = Time::unscaledNow() + kOpeningAllowance;
        if (!isAnyFeatureOpen()) {
            co_await until([&] {
                isTouched |= Input::instance().wasPointerPressed();
                return Time::unscaledNow() >= end;
            });
        }
        // A player who has come back to a town since, or taken another door, is no longer this door's: a town built
        // now would come in the gap before that door's screen, which would then open over it.
        if (visit != visits_) co_return;
        if (isAnyFeatureOpen()) {
            if (!isTouched) hideMainPage();
        } else if (!isOpen(mp)) {
            showMainPage(true);
        }
    });
}

void MainPageController::onlyShowMainPage() {
    if (!isOpen(mp)) return;
    if (!isNewPlayer()) mp->object().setActive(true);
    FirstEnterScene();
    goOnAfterFailures();
}

void MainPageController::FirstEnterScene() {
    request_count = kStartUpAnswers;
    const Callback answered = bind(this, &MainPageController::SynchResponse);

    campaignAccess::fetchProgress(answered);
    TaskModel::Instance().GetUserTasks(answered);
    MailModel::Instance().GetAllMails([this] {
        if (isOpen(mp)) mp->UpdateUnreadMail();
        SynchResponse();
    });
    ActivityController::instance().CheckNewAward();
    FriendsModel::instance().GetFriendMessages(answered);
    VIPModel::instance().GetUserVip(answered);
    // A purchase that was paid for and not yet credited, perhaps before the game stopped, is asked after once more.
    LotteryModel::instance().checkUnfinished();
    TeamGroupModel::instance().GetUserGuild([answered] {
        TeamGroupModel& guilds = TeamGroupModel::instance();
        if (guilds.isInGuild()) guilds.GetGuild(guilds.userGuild->guildId, answered);
    });
    RoleMercenaryModel::instance().GetUserHeros([answered](const auto&) { answered(); });
    FriendsModel::instance().GetFriendsList(answered);
    UserModel::instance().GetUserTimes(answered);
    ActivityModel::instance().GetUserLevelUpAward(answered);
    ActivityModel::instance().GetUserArenaLiBao(answered);
    ActivityModel::instance().GetUserChengZhangJiJin(answered);
    MysteryShopModel::instance().GetUserMysteryShop(answered);
    MysteryShopModel::instance().GetUserEquipShop(answered);
    MysteryShopModel::instance().GetLuckyShop(answered);
    StrengthCheckUtil::instance().CheckAllStrength();
    TutorialGuideController::Instance().InitPrefsValue();
    SevendaysModel::instance().GetUserSevenDayActivity(answered);
    LotteryHeroModel::instance().getUserActivity(answered);
    RuneModel::instance().GetUserRunes(answered);
    EquipStrengthenModel::Instance().GetUserGem(answered);
    LuckyWheelModel::instance().getUserActivity(answered);
}

void MainPageController::SynchResponse() {
    if (--request_count == 0) startPlaying();
}

// A refused request never answers. A returning player has the town all the same, but a new one would have nothing.
void MainPageController::goOnAfterFailures() {
    if (!isNewPlayer()) return;
    TimeDelayUtil::instance().startRoutine([this]() -> Routine {
        co_await until([] { return areRequestsOver() && !MessageBox::msgBox; });
        if (std::exchange(request_count, 0) > 0) startPlaying();
    });
}

void MainPageController::startPlaying() {
    PlatformInterface::instance().trackUserDefineEvent(PlatformInterface::TRACK_START_GAME);
    SelfAnalyze::trackEvent("flow", PlatformInterface::TRACK_START_GAME);
    if (isOpen(mp)) mp->UpdateGridIcon();
    if (isNewPlayer()) return beginTheTale();
    PopUpNoticeController::instance().showPopUpNotice(tables().constant("startPopupNotice"), &offerWaitingAwards);
}

void MainPageController::beginTheTale() {
    campaignAccess::showEyeOpening();
    TutorialGuideController::Instance().ShowStoryView(kOpeningStory, [this] {
        TutorialGuideController::Instance().FightDungeon(kFirstStage, kFirstChapter, [this] { hideMainPage(); });
        showTownIfNoFight();
    });
}

// The town stays, hidden, until the first fight begins. If the server refuses it, the player is let into the town
// once the refusal has been read, instead of being left before an empty screen.
void MainPageController::showTownIfNoFight() {
    TimeDelayUtil::instance().startRoutine([this]() -> Routine {
        co_await until([] { return areRequestsOver() && !MessageBox::msgBox; });
        if (isOpen(mp) && !FightController::instance().isFighting()) mp->object().setActive(true);
    });
}

std::string MainPageController::GetBoardCast() {
    if (!randomBoardCast) randomBoardCast = text::split(tables().findConstant("scrollNotic").value_or(""), '|');
    return (*randomBoardCast)[RandomUtil::rand(int(randomBoardCast->size()))];
}

}  // namespace velmora

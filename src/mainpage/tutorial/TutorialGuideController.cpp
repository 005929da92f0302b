#include "mainpage/tutorial/TutorialGuideController.h"

#include "common/story/StoryController.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/MainPageController.h"
#include "mainpage/MainPageHooks.h"
#include "mainpage/ModuleOpenController.h"
#include "mainpage/tutorial/Lessons.h"
#include "mainpage/tutorial/TutorialGuideModel.h"
#include "mainpage/tutorial/TutorialGuideView.h"
#include "platform/engine/Preferences.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

/// The stages after which the finger points at the result's way back to the map.
constexpr int clickReturnDungeon[] = {1014, 1022, 1026, 1030, 1034, 1042, 1050, 1054, 1058, 1082, 37001};
/// Its lesson follows straight on from the result.
constexpr int kFirstTrial = 37001;

/// The lessons that are due by the server's count of passed steps rather than by a flag.
struct CountedLesson {
    int stage;
    /// The count at which it is due.
    int firstStep;
    TutorialGuideController::Steps (*steps)();
};

constexpr CountedLesson kCountedLessons[] = {
    {1011, 0, lessons::Dungeon1011},
    {1012, 4, lessons::Dungeon1012},
    {1013, 6, lessons::Dungeon1013},
    {1014, 9, lessons::Dungeon1014},
};

std::string flagOf(int stage) {
    return fmt::format("dungeon_{}", stage);
}

std::string entryOf(const std::string& flag) {
    return flag + std::to_string(UserModel::instance().profile().uid);
}

}  // namespace

TutorialGuideController& TutorialGuideController::Instance() {
    static TutorialGuideController controller;
    return controller;
}

// Steps wait only while one is shown, so those that a reload has left behind do not count.
bool TutorialGuideController::IsTutoring() const {
    return isOpen(_view);
}

void TutorialGuideController::play(const Steps& steps) {
    if (!IsTutoring()) queueSteps.clear();
    queueSteps.insert(queueSteps.end(), steps.begin(), steps.end());
    DoStep();
}

void TutorialGuideController::DoStep() {
    passOverUnopenedScreen();
    if (queueSteps.empty()) return HideView();
    const TutorialVO step = std::move(queueSteps.front());
    queueSteps.pop_front();
    TriggerStep(step);
}

// The main page is still there when a button's screen is locked, and the lesson goes on at its next step in the town.
// The checks of the steps passed over run all the same, since later lessons count on their reports.
void TutorialGuideController::passOverUnopenedScreen() {
    if (!MainPageController::instance().isShowing()) return;
    while (!queueSteps.empty() && !queueSteps.front().isOnMainPage) {
        const TutorialVO skipped = std::move(queueSteps.front());
        queueSteps.pop_front();
        if (!comesUp(skipped)) queueSteps.clear();
    }
}

void TutorialGuideController::TriggerStep(const TutorialVO& vo) {
    if (vo.isOnMainPage) MainPageController::instance().unfoldRail();
    TutorialGuideView& view = ShowView();
    if (vo.id == StepKind::Hidden) ToggleView(false);
    if (!comesUp(vo) || vo.id == StepKind::End) return HideView();
    view.showStep(vo, bind(this, &TutorialGuideController::DoStep));
}

bool TutorialGuideController::comesUp(const TutorialVO& vo) {
    if (vo.reportsStep) FinishOneSubStep();
    return !vo.checkFunc || vo.checkFunc();
}

void TutorialGuideController::SetInfo(const TutorialVO& hint, Callback cb) {
    ShowView().showHint(hint, std::move(cb));
}

TutorialGuideView& TutorialGuideController::ShowView() {
    if (!isOpen(_view)) _view = openScreen<TutorialGuideView>("TutorialGuide/TutorialGuide");
    return *_view;
}

void TutorialGuideController::HideView() {
    queueSteps.clear();
    closeScreen(_view);
}

void TutorialGuideController::ToggleView(bool visible) {
    if (isOpen(_view)) _view->object().setActive(visible);
}

void TutorialGuideController::ShowStoryView(int id, Callback cb) {
    StoryController::instance().playStory(id, [once = std::make_shared<Callback>(std::move(cb))] {
        std::exchange(*once, {})();
        StoryController::instance().hideStory();
    });
}

void TutorialGuideController::FightDungeon(int dungeonID, int chapterID, Callback started) {
    campaignAccess::startFight(dungeonID, chapterID, std::move(started));
}

void TutorialGuideController::InitPrefsValue() {
    // Once per login.
    isResumeDue_ = true;
    TutorialGuideModel::Instance().GetPlayerPrefs([] {
        for (const std::string& key : TutorialGuideModel::Instance().flags())
            Preferences::instance().setInt(entryOf(key), 1);
    });
}

int TutorialGuideController::GetPrefsValue(const std::string& key) const {
    return Preferences::instance().getInt(entryOf(key));
}

void TutorialGuideController::SavePrefsValue(const std::string& key) {
    TutorialGuideModel::Instance().addFlag(key);
    Preferences::instance().setInt(entryOf(key), 1);
}

bool TutorialGuideController::takeFlag(const std::string& key) {
    if (GetPrefsValue(key) != 0) return false;
    SavePrefsValue(key);
    return true;
}

bool TutorialGuideController::FinishOneSubStep() {
    TutorialGuideModel::Instance().FinishTutorialStep(UserModel::instance().profile().tutorialStep);
    return true;
}

TutorialGuideController::Steps TutorialGuideController::lessonAfter(int stage) {
    for (const CountedLesson& lesson : kCountedLessons) {
        if (lesson.stage != stage) continue;
        if (UserModel::instance().profile().tutorialStep != lesson.firstStep) return {};
        // The last of them sets a flag too as it begins, which tells the result screen to point the way back no more.
        // Until it has been taught, each win there points back.
        if (&lesson == &kCountedLessons[std::size(kCountedLessons) - 1]) SavePrefsValue(flagOf(stage));
        return lesson.steps();
    }

    const auto once = [this](int flag, Steps (*lesson)()) { return takeFlag(flagOf(flag)) ? lesson() : Steps(); };
    using namespace lessons;
    switch (stage) {
        case 1022: return once(stage, Dungeon1022);
        case 1026: return once(stage, Dungeon1026);
        case 1030: return once(stage, Dungeon1030);
        case 1034: return once(stage, Dungeon1034);
        case 1042: return once(stage, Dungeon1042);
        case 1050: return once(stage, Dungeon1050);
        case 1054: return once(stage, Dungeon1054);
        case 1058: return once(stage, Dungeon1058);
        case 1082: return once(stage, Dungeon1082);
        case 2082: return once(2054, Dungeon2054);
        default: return {};
    }
}

void TutorialGuideController::TriggerTutorial() {
    if (IsTutoring()) return;
    const Steps lesson = lessonAfter(campaignAccess::lastWonStage().value_or(0));
    if (lesson.empty()) return;
    FinishOneSubStep();
    play(lesson);
}

void TutorialGuideController::TriggerDungeonReturn() {
    const int stage = campaignAccess::lastWonStage().value_or(0);
    if (IsTutoring() || std::ranges::count(clickReturnDungeon, stage) == 0 || GetPrefsValue(flagOf(stage)) != 0) return;
    if (stage != kFirstTrial) return play(lessons::returnToMap());
    SavePrefsValue(flagOf(stage));
    play(lessons::Dungeon37001());
}

void TutorialGuideController::TriggerByLevelUp() {
    const bool isFirstSinceLogin = std::exchange(isResumeDue_, false);
    if (IsTutoring() || (isFirstSinceLogin && resumeCutShortLesson())) return;
    FirstBattle();
}

// The server's count tells how far the lesson got: it is reported as the lesson begins and at some of its steps. The
// lesson goes on from the step that made the last report, which does not report again, or from its beginning when it
// was won but never began. Its steps on other screens are passed over up to the first in the town. A lesson that is due
// by a flag has set it as it began, and so does not come back.
bool TutorialGuideController::resumeCutShortLesson() {
    const int count = UserModel::instance().profile().tutorialStep;
    for (const CountedLesson& lesson : kCountedLessons) {
        Steps steps = lesson.steps();
        const auto reports = 1 + int(std::ranges::count(steps, true, &TutorialVO::reportsStep));
        const int made = count - lesson.firstStep;
        if (made < 0 || made >= reports) continue;
        if (made == 0) {
            // The first fight is fought anew by a player whose count is still 0.
            const bool isWon = campaignAccess::nextStage().value_or(0) > lesson.stage;
            if (lesson.stage == kCountedLessons[0].stage || !isWon) return false;
            FinishOneSubStep();
            play(lessonAfter(lesson.stage));
            return true;
        }
        auto from = steps.begin();
        for (int seen = 1; seen < made; ++from)
            seen += int(from->reportsStep);
        if (made > 1) (--from)->reportsStep = false;
        play(Steps(from, steps.end()));
        return true;
    }
    return false;
}

void TutorialGuideController::FirstBattle() {
    if (MainPageHooks::arenaScore().value_or(0) > 0 && takeFlag("first_battle")) play(lessons::firstArenaScore());
}

void TutorialGuideController::ZuziLead() {
    leadLineUp("zuzi_lead", 1018, lessons::zuziId);
}

void TutorialGuideController::DwagsLead() {
    leadLineUp("dwags_lead", 1031, lessons::dwagsId);
}

void TutorialGuideController::leadLineUp(const std::string& flag, int stage, int hero) {
    if (IsTutoring() || campaignAccess::nextStage() != stage || !RoleMercenaryModel::instance().hero(hero)) return;
    if (takeFlag(flag)) play(lessons::makeLeader(hero, campaignAccess::heroesInLineUp()));
}

bool TutorialGuideController::AddFriendDungeon() {
    constexpr int kFirstStageWithHelp = 1074;
    if (campaignAccess::nextStage().value_or(0) < kFirstStageWithHelp) return false;
    if (!IsTutoring() && takeFlag("add_friend_dungeon")) play(lessons::friendsHelp());
    return true;
}

bool TutorialGuideController::FristHardDungeon() {
    // Up to here the map opens inside a chapter, where the hard track has no tab.
    constexpr int kFirstStageOfSecondChapter = 1031;
    if (campaignAccess::nextStage().value_or(0) <= kFirstStageOfSecondChapter) return false;
    const bool isDue = !IsTutoring() && ModuleOpenController::instance().IsModelOpen(ModuleName::HardDungeon, true) &&
                       takeFlag("first_hard_dungeon");
    if (isDue) play(lessons::hardStages());
    return isDue;
}

bool TutorialGuideController::Dungeon1031() {
    constexpr int kStage = 1031;
    const bool isDue =
        !IsTutoring() && bFinishFristChapter && campaignAccess::nextStage() == kStage && takeFlag(flagOf(kStage));
    if (isDue) play(lessons::secondChapter());
    return isDue;
}

}  // namespace velmora

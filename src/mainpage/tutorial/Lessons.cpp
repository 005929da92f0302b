/*
 * Builds the step lists of the tutorial's lessons. Each list is put together from the player's
 * state at the moment of the call, and steps that the player could not carry out are left out; an
 * empty list means that there is nothing to teach. Checks attached to steps run later and may
 * write to TutorialGuideController, mostly to bring a wanted task or hero to the place where a
 * following step points. Positions are fixed numbers, so a change to a screen's layout has to be
 * followed here.
 */
#include "mainpage/tutorial/Lessons.h"

#include "activities/ActivityController.h"
#include "common/EvaluateView.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeDelayUtil.h"
#include "mainpage/CampaignAccess.h"
#include "mainpage/ModuleName.h"
#include "mainpage/ModuleOpenController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/RuneVO.h"

namespace velmora::lessons {
namespace {

using namespace tutor;
using Guide = TutorialGuideController;
using enum TutorSide;

constexpr int kRuneSlots = 6;

Rect box(float x, float y, float width, float height) {
    return Rect::around({x, y}, {width, height});
}

TutorialVO at(float x, float y, float width, float height) {
    return TutorialVO::pointer(box(x, y, width, height));
}

TutorialVO icon(float x, float y) {
    return at(x, y, 88, 88);
}

// line(7) looks up "UI_tutorial_new_7". The lookup happens while a lesson is built, so the shared
// places below are kept wordless and get their words in the lessons.
std::string line(int number) {
    return lan(fmt::format("UI_tutorial_new_{}", number));
}

TutorialVO page(int number, const char* speaker, TutorSide side = Left) {
    return TutorialVO::page().saying(line(number), speaker, side);
}

// Works on its own copy, so the step handed in stays unmarked.
TutorialVO onMainPage(TutorialVO step) {
    step.isOnMainPage = true;
    return step;
}

/// A check that tells the next list what to put first.
TutorialDataCheck setting(int Guide::*property, int value) {
    // Member and value are captured by copy, and the write waits until the step is checked. The
    // answer is always true, since the check is there for the write alone.
    return [=] {
        Guide::Instance().*property = value;
        return true;
    };
}

// The leader's panel shows what the first chapter's lessons teach only when the player can do it; else those steps are
// left out, and the lesson goes on in the town as it would if the panel had not opened.

/// Whether each slot of the leader's next grade from `first` to `last`, counted from 0, is set or its charms are held,
/// with advancing open.
bool leaderCanFill(int first, int last) {
    // Asked silently, or building a lesson would float a message about the locked feature.
    if (!ModuleOpenController::instance().IsModelOpen(ModuleName::Jinjie, true)) return false;
    const UserRoleVO& leader = UserModel::instance().mainRole();
    // The slots belong to the grade above the present one. Without data for it there is nothing to
    // fill.
    const JsonData slots = leader.GetRune(leader.evolveLv + 1);
    if (slots.isAbsent()) return false;
    const std::vector<int> set = leader.advanceUsed();
    for (int slot = first; slot <= last; ++slot) {
        const bool held = UserModel::instance().GetItemsCount(slots[slot]["id"].toInt()) >= slots[slot]["num"].toInt();
        // A slot that is already set passes whatever is in the bag; an empty one that asks for 2
        // fails with 1 held. `last` must lie within the list, because at() throws beyond it.
        if (set.at(std::size_t(slot)) == 0 && !held) return false;
    }
    return true;
}

// Looks only at what is set. Charms that are merely held do not count here, unlike in
// leaderCanFill.
bool leaderHasSet(int first, int last) {
    const std::vector<int> set = UserModel::instance().mainRole().advanceUsed();
    for (int slot = first; slot <= last; ++slot)
        if (set.at(std::size_t(slot)) == 0) return false;
    return true;
}

bool leaderHoldsABook() {
    constexpr int kUniversalBook = 162;
    const UserModel& player = UserModel::instance();
    // One book of either kind is enough.
    return player.GetItemsCount(UserRoleVO::config()->skillBookId) > 0 || player.GetItemsCount(kUniversalBook) > 0;
}

// The places that several lessons point at.
const TutorialVO kBack = at(-481, 279, 178, 70);
const TutorialVO kClose = at(-470, 255, 178, 70);
const TutorialVO kLeaveRolePanel = at(-510, 289, 90, 56);
// The buttons of the town are marked through onMainPage; the places inside panels and on the map
// are not.
const TutorialVO kRoleButton = onMainPage(at(-273, -272, 76, 94));
const TutorialVO kHeroButton = onMainPage(at(-188, -272, 76, 94));
const TutorialVO kTaskButton = onMainPage(at(-18, -272, 78, 98));
const TutorialVO kCampaignButton = onMainPage(at(509, -266, 99, 118));
const TutorialVO kFirstHero = at(-464, 27, 146, 366);
// Always the top entry. A lesson that means a certain task has to bring it there first, as
// tasksWithFirst does.
const TutorialVO kFirstTask = at(354, 167, 162, 58);
const TutorialVO kAdvanceTab = at(125, 222, 166, 50);
const TutorialVO kRunesButton = at(-6, -232, 182, 64);
const TutorialVO kFeed = icon(-266, -227);
const TutorialVO kFirstMainStage = at(-130, 38, 82, 90);
const TutorialVO kFriendsHelp = at(319, -245, 44, 44);
const TutorialVO kStart = at(475, -257, 136, 68);
const TutorialVO kReturnToMap = at(-233, -185, 228, 70);

TutorialVO sideButton(float y) {
    return onMainPage(at(526, y, 72, 70));
}

// The constant itself is untouched: the check goes onto a new step, so lessons can ask for
// different tasks.
TutorialVO tasksWithFirst(int task) {
    return kTaskButton.checking(setting(&Guide::tutorTaskId, task));
}

TutorialVO heroesWithFirst(int hero) {
    return kHeroButton.checking(setting(&Guide::firstPosID, hero));
}

// Two fields have to be written in one check, which `setting` cannot do.
TutorialVO heroesToFeed() {
    return kHeroButton.checking([] {
        Guide::Instance().firstPosID = dwagsId;
        Guide::Instance().eatBreadId = 1;
        return true;
    });
}

void append(Steps& steps, const Steps& more) {
    steps.insert(steps.end(), more.begin(), more.end());
}

// May be null, so a lesson asks this before it builds steps that look into the hero.
std::shared_ptr<UserHeroVO> heroOf(int type) {
    return RoleMercenaryModel::instance().hero(type);
}

// The hero must exist, as the result is not tested here. The lessons that come this way return
// early or hand over to others when it does not.
bool testRoleHaveFuWen(int heroId, int position) {
    return heroOf(heroId)->GetRuneByPos(position) != nullptr;
}

// Goes through all six slots, not only those that a lesson fills. Empty slots are passed over.
int roleFuWenNum(int heroId, int fuwenType) {
    int count = 0;
    for (int slot = 0; slot < kRuneSlots; ++slot) {
        const auto rune = heroOf(heroId)->GetRuneByPos(slot);
        if (rune && rune->t == fuwenType) ++count;
    }
    return count;
}

/// Puts a rune into each empty one of the hero's first slots.
Steps fillRuneSlots(int hero, int slots) {
    // Four places are known, so `slots` may be 4 at most.
    constexpr Vec2 kSlots[] = {{-110, 197}, {-57, 85}, {-110, -26}, {-275, -27}};
    Steps steps;
    for (int slot = 0; slot < slots; ++slot) {
        // A slot in use gets no steps, and an empty one gets three: the slot itself and the two
        // presses that follow. With two slots asked for and the first one filled, the list has 3
        // steps.
        if (testRoleHaveFuWen(hero, slot)) continue;
        append(steps, {icon(kSlots[slot].x, kSlots[slot].y), at(240, 16, 138, 41), at(113, -193, 136, 68)});
    }
    return steps;
}

/// Without the gift the finger would point at an empty cell, or use up something else.
bool putGiftFirst() {
    constexpr int kGift = 72;
    // Leaves before bagItemId is written, so the bag's order is not changed for a gift that is not
    // there.
    if (UserModel::instance().GetItemsCount(kGift) == 0) return false;
    Guide::Instance().bagItemId = kGift;
    return true;
}

// A check used for its effects. It marks the chapter as finished and stores what is to follow the
// first recharge, which does not run here.
bool finishFirstChapter() {
    Guide::Instance().bFinishFristChapter = true;
    Guide::Instance().afterFirstRecharge = [] {
        // Registered before the panel is opened, so that the closing of this very panel brings up
        // the rating prompt.
        ActivityController::instance().onNextHide([] { EvaluateView::showIfUnrated(); });
        ActivityController::instance().showActivity(0);
    };
    return false;
}

// Played as a list of its own when the wait set up in Dungeon1050 comes true.
void runesStrengthResult() {
    Guide::Instance().play({page(50, Path_dwags), page(30, Path_dwags)});
}

}  // namespace

Steps Dungeon1011() {
    // Lit during both card steps, so the second card is visible while the first is pointed at. It
    // spans -323 to -47, while the cards at -256 and -111 reach from about -325 to -43.
    const Rect bothCards = box(-185, 137, 276, 194);
    return {
        kBack,
        onMainPage(at(152, -272, 76, 94)).saying(line(0), Path_dwags).reporting(),
        at(-315, -133, 166, 58),
        page(1, Path_ruzav, Right),
        at(92, -264, 166, 58),
        page(2, Path_zuzi, Right),
        kClose.reporting(),
        kCampaignButton,
        at(-312, 104, 56, 48),
        at(-256, 134, 137, 181).saying(line(3), Path_dwags, Right).lighting(bothCards).reporting(),
        at(-111, 134, 137, 181).lighting(bothCards),
        kStart,
    };
}

Steps Dungeon1012() {
    if (!leaderCanFill(0, 1)) {
        return {kBack.saying(line(4), Path_dwags, Right), kCampaignButton.saying(line(7), Path_dwags).reporting(),
                at(-228, 84, 56, 48), kStart};
    }
    return {
        kBack.saying(line(4), Path_dwags, Right),
        kRoleButton,
        kAdvanceTab,
        icon(-69, 146).saying(line(5), Path_dwags),
        icon(-69, 68).saying(line(6), Path_dwags),
        kBack.reporting(),
        kCampaignButton.saying(line(7), Path_dwags),
        at(-228, 84, 56, 48),
        kStart,
    };
}

Steps Dungeon1013() {
    // Runs when the task step is checked, not when the list is built. The track is chosen by then,
    // ahead of the step that points at the first main stage.
    const auto prepareTheTask = [] {
        campaignAccess::chooseNormalTrack();
        Guide::Instance().tutorTaskId = 1;
        return true;
    };
    Steps steps{kBack.saying(line(8), Path_dwags).lighting(Rect::around(kBack.pos, kBack.size))};
    // The last press in this block comes after all five slots: 0 and 1 must be set already, and 2
    // to 4 set or fillable. If slot 1 is still empty, the whole visit to the panel is dropped and
    // the lesson goes on with the tasks.
    if (leaderHasSet(0, 1) && leaderCanFill(2, 4)) {
        append(steps, {
                          kRoleButton,
                          kAdvanceTab,
                          icon(-69, -10).saying(line(9), Path_dwags),
                          icon(-69, -88),
                          icon(-69, -166),
                          at(441, -258, 188, 54).saying(line(10), Path_ruzav),
                          kLeaveRolePanel,
                      });
    }
    append(steps, {
                      kTaskButton.saying(line(11), Path_dwags).reporting(),
                      kFirstTask.checking(prepareTheTask),
                      kFirstMainStage.reporting(),
                      kStart,
                  });
    return steps;
}

Steps Dungeon1014() {
    Steps steps{kBack.saying(line(12), Path_zuzi, Right), tasksWithFirst(1), kFirstTask.saying(line(13), Path_zuzi),
                kClose};
    // The leader puts on what was earned, when there is something for the empty helm.
    if (UserModel::instance().mainRole().isEmptySlot(bodySlot::kHair)) {
        append(steps, {
                          kRoleButton,
                          icon(-480, 110),
                          icon(-294, 4),
                          at(260, -212, 180, 56),
                          at(364, 252, 56, 56),
                          kLeaveRolePanel,
                      });
    }
    // These steps follow whether or not the helm was put on, and begin at the town's task button.
    // The block above therefore has to end by leaving the leader's panel.
    append(steps, {
                      tasksWithFirst(2),
                      kFirstTask.saying(line(14), Path_zuzi),
                      at(-204, -46, 56, 48),
                  });
    return steps;
}

/// Whether the player holds what the first slot of the hero's next grade takes.
bool holdsFirstAdvanceItem(const UserHeroVO& hero) {
    const JsonData slots = hero.GetRune(hero.evolveLv + 1);
    // A hero without slots for a next grade counts as supplied, which spares the player the
    // detour.
    if (slots.Count() == 0) return true;
    return UserModel::instance().GetItemsCount(slots[0]["id"].toInt()) >= slots[0]["num"].toInt();
}

Steps Dungeon1022() {
    if (!heroOf(zuziId)) return {};
    // The five slots lie one below the other, 73 apart.
    constexpr float kSlotHeights[] = {136, 63, -10, -83, -156};
    const std::vector<int> used = heroOf(zuziId)->advanceUsed();
    // A slot beyond the end of the list counts as not free, so a short or empty list is never read
    // past its end.
    const auto isFree = [&](std::size_t slot) { return slot < used.size() && used[slot] == 0; };
    // Used twice: with words where the detour begins, and plain after it.
    const TutorialVO firstSlot = icon(478, kSlotHeights[0]);

    Steps steps{kBack, heroesWithFirst(zuziId), kFirstHero, page(40, Path_zuzi), at(366, 220, 88, 58)};
    // Slot 0 is left for later because it may need the detour. If slots 0, 2 and 3 are free, this
    // adds the places at -10 and -83.
    for (std::size_t slot = 1; slot < std::size(kSlotHeights); ++slot)
        if (isFree(slot)) steps.push_back(icon(478, kSlotHeights[slot]));
    // The detour to where the first item drops is for a player who lacks it.
    if (isFree(0) && !holdsFirstAdvanceItem(*heroOf(zuziId))) {
        append(steps,
               {firstSlot.saying(line(43), Path_zuzi), at(248, 154, 110, 58),
                kFirstMainStage.saying(line(44), Path_zuzi, Right), at(296, -15, 136, 64).saying(line(45), Path_zuzi),
                at(431, 212, 58, 62).saying(line(46), Path_zuzi), kBack});
    }
    append(steps, {firstSlot, at(371, -236, 188, 53), page(17, Path_zuzi)});
    return steps;
}

Steps Dungeon1026() {
    if (!heroOf(zuziId)) return {};
    Steps steps{kBack,        heroesWithFirst(zuziId),    kFirstHero,
                kRunesButton, page(18, Path_zuzi, Right), at(200, 149, 86, 86).saying(line(19), Path_dwags)};
    const Steps filling = fillRuneSlots(zuziId, 2);
    // With both slots already filled there is nothing to point at, so a spoken page takes the
    // place of those steps.
    append(steps, filling.empty() ? Steps{page(53, Path_dwags)} : filling);
    steps.push_back(page(20, Path_dwags));
    return steps;
}

// Unlike the other lessons about this hero, it goes on when the hero is missing, because a
// recruiting step is put in instead.
Steps Dungeon1030() {
    Steps steps{kBack, heroesToFeed(), kFirstHero};
    // A hero that is still to be recruited from its shards asks first.
    if (!heroOf(dwagsId)) steps.push_back(at(0, -193, 136, 68));
    // The feed button is pressed twice, and only the first press has words. The End step comes
    // last, since its check marks the chapter as finished.
    append(steps, {
                      page(21, Path_dwags, Right),
                      kFeed.saying(line(22), Path_dwags, Right),
                      kFeed,
                      kBack,
                      kBack,
                      // The first purchase's button, where the town's list of offers has it at this point.
                      onMainPage(at(-440, 90, 68, 74)).saying(line(47), Path_dwags, Right),
                      TutorialVO().as(StepKind::End).checking(finishFirstChapter),
                  });
    return steps;
}

Steps Dungeon1034() {
    return {
        kBack,
        kBack,
        sideButton(211).saying(line(41), Path_dwags).checking(setting(&Guide::activityId, 6)),
        at(34, 163, 668, 166),
        at(473, 148, 136, 60),
        kFriendsHelp.saying(line(24), Path_dwags),
        at(-150, 142, 96, 96),
        at(-394, -252, 220, 60),
        kStart,
    };
}

Steps Dungeon1042() {
    if (!heroOf(dwagsId)) return {};
    constexpr int kRuneSet = 2;
    Steps steps{
        kBack.saying(line(49), Path_dwags, Right),        kBack, heroesWithFirst(dwagsId), kFirstHero, kRunesButton,
        at(305, 149, 86, 86).saying(line(28), Path_dwags)};
    // Filled slots are skipped, so an empty list means that four runes are worn already, and then
    // all four can be demanded.
    const Steps filling = fillRuneSlots(dwagsId, 4);
    append(steps, filling);
    // The last rune is still on its way to the server when this is checked.
    const auto wearsTheSet = [needed = filling.empty() ? 4 : 3] { return roleFuWenNum(dwagsId, kRuneSet) >= needed; };
    // `needed` is fixed while the list is built, but the runes are counted when this step is
    // checked, after the steps that put them in. Runes of another type in those slots do not
    // count.
    steps.push_back(page(52, Path_dwags, Right).lighting(box(-356, -168, 280, 50)).checking(wearsTheSet));
    return steps;
}

Steps Dungeon1050() {
    if (!heroOf(dwagsId)) return {};
    Steps steps{kBack,      kBack,        heroesWithFirst(dwagsId),
                kFirstHero, kRunesButton, icon(-110, 197).saying(line(29), Path_dwags)};
    // Strengthening needs a rune in slot 0. Without one the lesson ends on a page of words, before
    // the wait below is set up.
    if (!testRoleHaveFuWen(dwagsId, 0)) {
        steps.push_back(page(54, Path_dwags));
        return steps;
    }
    // The panel's way into strengthening, then the level-up dialog's automatic strengthening, and the start of a run
    // to the level that the target dialog offers first.
    append(steps, {at(-1, -202, 138, 41), at(290, -180, 170, 56), at(0, -140, 200, 56)});
    // Building this list has an effect of its own: the wait is registered at once, before any step
    // is played. The list should therefore be built only when it is about to run. The name must
    // match the dialog's object path exactly, or the closing pages never appear.
    TimeDelayUtil::instance().waitForName("DialogRuneStrength(Clone)/Con_StrengthRes", &runesStrengthResult, true);
    return steps;
}

Steps Dungeon1054() {
    Steps steps{kBack, tasksWithFirst(11), kFirstTask, kClose};
    // The visit to the leader's panel is only for a player with a book to use; the task part is
    // shown in either case.
    if (leaderHoldsABook()) {
        append(steps, {
                          kRoleButton,
                          at(465, 222, 166, 50),
                          at(441, -262, 200, 52),
                          at(0, -144, 190, 56),
                          page(31, Path_zuzi),
                      });
    }
    return steps;
}

Steps Dungeon1058() {
    return {
        kBack,
        kBack,
        sideButton(121).saying(line(42), Path_dwags),
        page(32, Path_ruzav),
        at(402, -276, 79, 78).saying(line(33), Path_ruzav),
    };
}

// The gift is sought by the check on the town's button, before the steps that point at the first
// cell and the button for using it.
Steps Dungeon1082() {
    return {
        kBack,
        tasksWithFirst(18),
        kFirstTask,
        page(37, Path_ruzav),
        kClose,
        onMainPage(at(-103, -272, 76, 94)).checking(putGiftFirst),
        at(-402, 169, 100, 100),
        at(283, -221, 132, 58),
        page(38, Path_ruzav),
    };
}

Steps Dungeon2054() {
    // The words have a page of their own, or they would hide the door.
    return {kBack, sideButton(37), page(56, Path_dwags, Right), at(-118, -102, 82, 90), at(0, -232, 190, 58)};
}

Steps returnToMap() {
    return {kReturnToMap.as(StepKind::Closing)};
}

Steps Dungeon37001() {
    // Without the hero, all that is left is the one step back to the map.
    if (!heroOf(dwagsId)) return returnToMap();
    Steps steps{
        kReturnToMap,         kBack,  kBack,          tasksWithFirst(6),
        kFirstTask,           kClose, heroesToFeed(), kFirstHero.saying(line(48), Path_dwags, Right),
        at(468, 220, 88, 58),
    };
    // A hero still at grade 0 skips this press and its two pages, and the lesson goes straight on
    // to feeding.
    if (heroOf(dwagsId)->evolveLv != 0)
        append(steps, {at(369, -239, 188, 53), page(26, Path_dwags), page(27, Path_dwags)});
    append(steps, {kFeed, kFeed});
    return steps;
}

Steps firstArenaScore() {
    return {tasksWithFirst(204), kFirstTask, page(34, Path_ruzav), page(35, Path_zuzi)};
}

// Teaches dragging a hero to the first place of the line-up. Nothing is built when the hero
// already leads, or when it is absent and all five places are taken.
Steps makeLeader(int hero, const std::vector<int>& lineUp) {
    constexpr std::size_t kPlaces = 5;
    constexpr Vec2 kFirstPlace{-280, -246};
    constexpr float kPlaceWidth = 120;
    // For an absent hero the search ends at the size of the line-up, which is also the next free
    // place. With two heroes set, that is 2.
    const auto place = std::size_t(std::ranges::find(lineUp, hero) - lineUp.begin());
    const bool isInLineUp = place < lineUp.size();
    if (isInLineUp ? place == 0 : place >= kPlaces) return {};

    Steps steps;
    // An absent hero is picked from the list first. The field is written while the list is built,
    // not by a check, so it takes effect even before the first step.
    if (!isInLineUp) {
        Guide::Instance().firstPosID = hero;
        steps.push_back(at(-256, 164, 120, 120));
    }
    const bool isZuzi = hero == zuziId;
    // The drag starts where the hero stands or will land after being picked: place 2 gives x =
    // -280 + 240 = -40. It ends at the first place.
    TutorialVO drag = at(kFirstPlace.x + kPlaceWidth * float(place), kFirstPlace.y, 152, 124)
                          .as(StepKind::Drag)
                          .saying(line(isZuzi ? 15 : 23), isZuzi ? Path_zuzi : Path_dwags, Right)
                          .lighting(box(-91, -250, 342, 162));
    drag.ani_end = kFirstPlace;
    drag.leadingHero = hero;
    steps.push_back(drag);
    // The wordless page lights the bar where the leader's skill now reads.
    if (isZuzi) steps.push_back(TutorialVO::page().lighting(box(-2, -158, 1092, 56)));
    steps.push_back(isZuzi ? kStart.saying(line(51), Path_zuzi) : kStart);
    return steps;
}

Steps friendsHelp() {
    return {kFriendsHelp.saying(line(55), Path_dwags)};
}

// The last step shares its place with the main stages, so moving kFirstMainStage moves this
// lesson's finger too.
Steps hardStages() {
    return {at(472, 245, 96, 108).saying(line(36), Path_dwags), at(-323, -30, 80, 80), kFirstMainStage};
}

Steps secondChapter() {
    // The chapter lies low on the map, where the words would cover it.
    return {page(39, Path_dwags, Right), at(22, -170, 135, 72)};
}

}  // namespace velmora::lessons

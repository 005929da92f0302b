/*
 * Walks the player through certain dungeons with hints. `fightInstalled` stores the scene that the
 * rest relies on; `turnStarted` then picks a lesson by the dungeon, the fighter and its round, and
 * `teach` shows the pages one at a time, going on from each page's callback. `teachPaused` does
 * the same while the model is paused. `holdsFightAfterBossDesc` is a second way in and tells its
 * caller whether a lesson has begun.
 */
#include "battle/scene/FightTutorial.h"

#include "battle/core/machine/RoleStateMachine.h"
#include "battle/scene/CampaignProgress.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/fighter/RoleInfo.h"
#include "battle/scene/fighter/RoleView.h"
#include "battle/scene/flow/FightPreferences.h"
#include "platform/widgets/Widget.h"

namespace velmora {
namespace {

/// The dungeons that have a lesson.
constexpr int kFirstFight = 1011, kElements = 1012, kCompanions = 1013, kAdvantage = 1014, kAutoFight = 1015;
constexpr int kFirstBoss = 1030, kSecondBoss = 1054, kTargetOrder = 37002;

constexpr int kKaida = 3013, kFenn = 3014;
constexpr int kKaidasHealing = 200183;
constexpr std::string_view kKaidaPortrait = "Storys/img/zuzi", kFennPortrait = "Storys/img/ruzav";
// Remembers that this lesson has been given. The others depend on `firstVisit` instead.
constexpr FightPreference kTargetOrderTaught{"game1_fight_auto_tutorial_set_select_order_"};

const Rect kSkillButton = Rect::around({496, -265}, {100, 100});
const Rect kWholeScreen = Rect::around({}, {2000, 800});
const Rect kEnemySide = Rect::around({270, 0}, {600, 600});
// Spans x 1640 to 2240, while `kWholeScreen` ends at x 1000, so a spotlight here lights nothing on
// the screen.
const Rect kNowhere = Rect::around({1940, 0}, {600, 600});

/// Has the player tap something.
FightHint pointAt(Rect thing, std::string_view textKey, std::string_view portrait = FightHint().portrait) {
    // One rectangle serves as both click area and spotlight, so the tap has to land on what is
    // lit.
    return {thing, thing, textKey, portrait};
}

/// Goes on at a tap anywhere.
FightHint explain(Rect spotlight, std::string_view textKey, std::string_view portrait = FightHint().portrait) {
    // The click area is the whole screen, whatever the spotlight shows.
    return {kWholeScreen, spotlight, textKey, portrait, 0, false, false};
}

FightHint withoutPassing(FightHint hint) {
    hint.clickPass = false;
    return hint;
}

}  // namespace

void FightTutorial::fightInstalled(FightSceneVL& scene) {
    // Has to come before any other call, since the rest use `scene_` without testing it.
    scene_ = scene;
}

int FightTutorial::firstVisit() const {
    const int dungeon = scene_->model().dungeonId;
    const auto progress = CampaignProgress::of(dungeon);
    // Gives the dungeon only while the campaign stands at it, and otherwise 0, which matches no
    // lesson. If the progress found for 1011 stands at 1013, a fight in 1011 gives 0 and teaches
    // nothing.
    return progress && progress->dungeon == dungeon ? dungeon : 0;
}

Rect FightTutorial::boundsOf(const RoleStateMachine& fighter) const {
    return Ref(scene_->viewOf(fighter))->bounds();
}

Rect FightTutorial::boundsOf(const SceneObject& widget) const {
    // A widget for which no bounds are found gives an empty rectangle.
    return Widget::boundsOf(widget, object()).value_or(Rect{});
}

const RoleStateMachine& FightTutorial::firstEnemyFighter() const {
    // A lesson that asks for a tap must not point at somebody who has fallen.
    const Fighters& enemies = scene_->battle().rightRoles();
    const Fighters alive = living(enemies);
    // With nobody left alive this falls back to the first of the whole line-up, so the wave must
    // have at least one enemy. The lists hold pointers, so the fighter outlives the local `alive`.
    return *(alive.empty() ? enemies : alive).front();
}

Rect FightTutorial::firstEnemy() const {
    return boundsOf(firstEnemyFighter());
}

void FightTutorial::turnStarted(RoleStateMachine& fighter) {
    if (!showHint) return;
    const FightRoleModel& frm = *fighter.frm;
    // The fighter's own count of turns, not the battle's `totalRound`.
    const bool isItsFirstTurn = frm.currentRound == 1;
    switch (firstVisit()) {
        case kFirstFight: teachFirstFight(fighter); break;
        case kElements:
            if (isItsFirstTurn && scene_->battle().totalRound == 1) teachElements();
            break;
        case kCompanions:
            if (frm.isHero(kFenn) && isItsFirstTurn)
                teach({pointAt(firstEnemy(), "UI_fight_tutorial_1_3_1", kFennPortrait)});
            // Not tied to her first turn: the lesson waits for a turn on which somebody is wounded
            // and the skill can be used.
            if (frm.isHero(kKaida)) teachHealing(fighter);
            break;
        case kAdvantage:
            if (frm.isHero(kFenn) && isItsFirstTurn)
                teach(
                    {explain(kEnemySide, "UI_fight_tutorial_1_4_1"), pointAt(kSkillButton, "UI_fight_tutorial_1_4_2")});
            break;
        case kAutoFight:
            if (frm.role() && isItsFirstTurn)
                teachPaused({pointAt(boundsOf(object("btn_autoFight")), "UI_fight_tutorial_1_8_1"),
                             pointAt(boundsOf(object("btn_doubleSpeed")), "UI_fight_tutorial_1_8_2")});
            break;
        case kFirstBoss:
            if (frm.isHero(kFenn) && isItsFirstTurn)
                teachPaused({withoutPassing(pointAt(firstEnemy(), "UI_fight_tutorial_1_20_1"))});
            if (frm.isHero(kKaida) && isItsFirstTurn) {
                FightHint enemy = explain(firstEnemy(), "UI_fight_tutorial_1_20_2", kKaidaPortrait);
                // As large as the whole screen but centred on the enemy, so a tap beside it counts
                // too. For an enemy centred at x 300 it spans x -700 to 1300.
                enemy.clickArea = Rect::around(enemy.spotlight.center(), kWholeScreen.size());
                teachPaused({enemy});
            }
            break;
    }
    // Stands outside the switch because it does not depend on `firstVisit`; the stored preference
    // keeps it from being repeated.
    if (scene_->model().dungeonId == kTargetOrder && !kTargetOrderTaught.isOn()) teachTargetOrder();
}

// Called on every turn in this dungeon; the fighter's kind and its own round decide which page is
// due, if any.
void FightTutorial::teachFirstFight(RoleStateMachine& fighter) {
    const FightRoleModel& frm = *fighter.frm;
    if (frm.role() && frm.currentRound == 1) teach({pointAt(firstEnemy(), "UI_fight_tutorial_1_1_1")});
    if (frm.cm() && frm.currentRound == 2) teachActionBar(fighter);
    if (frm.role() && frm.currentRound == 2)
        teach({pointAt(kSkillButton, "UI_fight_tutorial_1_1_3"), pointAt(firstEnemy(), "UI_fight_tutorial_1_1_4")});
}

void FightTutorial::teachActionBar(RoleStateMachine& monster) {
    // Its turn has emptied the bar that the lesson is about. The lesson points at the first enemy's bars.
    const Ref<RoleInfo> bars = Ref(scene_->viewOf(monster))->getRoleInfo();
    // Set before the page is shown and taken back in the callback below, which runs once the page
    // has been tapped.
    bars->showsFullActionBar = true;
    const Rect box = boundsOf(Ref(scene_->viewOf(firstEnemyFighter()))->getRoleInfo()->object());
    // The spotlight is three times the size of the bars around the same centre: a box of 100 by 20
    // becomes 300 by 60.
    teachPaused({pointAt(Rect::around(box.center(), box.size() * 3), "UI_fight_tutorial_1_1_2")},
                [bars] { bars->showsFullActionBar = false; });
}

void FightTutorial::teachElements() {
    FightHint chart = explain(kNowhere, "UI_fight_tutorial_1_2_2", "Storys/img/shuxing");
    chart.isChart = true;
    teach({explain(kNowhere, "UI_fight_tutorial_1_2_1"), chart, explain(kEnemySide, "UI_fight_tutorial_1_2_3")});
}

void FightTutorial::teachHealing(RoleStateMachine& healer) {
    const SkillPtr healing = healer.frm->getSkillById(kKaidasHealing);
    if (!healing || !healing->canUse()) return;
    const auto health = [](const RoleStateMachine* fighter) { return fighter->frm->hpPrecent(); };
    const RoleStateMachine* wounded = std::ranges::min(living(healer.getTeammate()), {}, health);
    // 1 is full health, and `wounded` has the lowest share. With 1, 0.8 and 0.55 the lesson points
    // at the last; if the lowest is 1, nobody needs healing.
    if (health(wounded) >= 1) return;

    FightHint patient = pointAt(boundsOf(*wounded), "UI_fight_tutorial_1_3_3", kKaidaPortrait);
    patient.portraitSide = 1;
    teach({pointAt(kSkillButton, "UI_fight_tutorial_1_3_2", kKaidaPortrait), patient});
}

void FightTutorial::teachTargetOrder() {
    // Leaves before the preference is set, so the lesson can still come on a later turn when the
    // button is there.
    if (!has("Sprite_xia") || !object("btn_select_target").isActive()) return;
    // Set before the pages appear, so a turn that starts in the meantime does not begin the lesson
    // again.
    kTargetOrderTaught.set(true);
    // The window that the first tap opens resumes the fight when it is closed.
    scene_->model().setPause(true);
    teach({pointAt(boundsOf(object("btn_select_target")), "UI_fight_tutorial_6_37002_1", kKaidaPortrait),
           withoutPassing(pointAt(boundsOf(object("Sprite_xia")), "UI_fight_tutorial_6_37002_2", kKaidaPortrait))});
}

// True means that a lesson is showing and the fight is paused until its page has been tapped;
// false means that nothing was changed.
bool FightTutorial::holdsFightAfterBossDesc() {
    if (!showHint || firstVisit() != kSecondBoss) return false;
    teachPaused({pointAt(firstEnemy(), "UI_fight_tutorial_2_24_1")});
    return true;
}

// Shows the first page and calls itself with the rest when that one is done. Two pages make three
// calls: with two, with one, and with none, which hides the hints and runs `done`. An empty lesson
// goes straight to that end.
void FightTutorial::teach(Lesson pages, Callback done) {
    if (pages.empty()) {
        // Hidden before `done` runs, so a hint that `done` might show is not taken away again.
        hideHints();
        return done();
    }
    showHint(pages.front(),
             bind(this, [this, rest = Lesson(pages.begin() + 1, pages.end()), done] { teach(rest, done); }));
}

void FightTutorial::teachPaused(Lesson pages, Callback done) {
    scene_->model().setPause(true);
    teach(std::move(pages), [this, done] {
        // Runs while the fight is still paused, so what the lesson changed, such as the full
        // action bar, is put back before anything moves.
        done();
        scene_->model().setPause(false);
    });
}

}  // namespace velmora

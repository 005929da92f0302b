/*
 * Fights are played here through the real scene, with buttons, bars, speech and effects, and the
 * display is checked against the battle beneath it. A test starts a plan, lets frames pass with
 * until, wait or step, and then reads widgets by name or the fight's models directly. Whole fights
 * mostly run on automatic skills; the shorter tests stop at the player's first turn or soon after
 * the start and set up one situation by hand. The outcome arrives in a member shared with the base
 * fixture, which the waits for a whole fight watch.
 */
#include "battle/core/machine/RoleStateMachine.h"
#include "battle/core/model/TeamModel.h"
#include "battle/core/setup/ComputedFight.h"
#include "battle/scene/CampaignProgress.h"
#include "battle/scene/FightSceneVL.h"
#include "battle/scene/fighter/RoleView.h"
#include "battle/scene/flow/FightPreferences.h"
#include "driver/SampleFights.h"
#include "foundation/text/Lan.h"
#include "platform/base/Encodings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Atlas.h"
#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/graphics/Drawable.h"
#include "platform/script/ScriptState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "support/FightJourney.h"

namespace velmora {
namespace {

constexpr double kWholeFight = 600;

class Field : public FightJourney {
protected:
    /// Gives the record.
    std::string fightToTheEnd(FightPlan plan) {
        begin(std::move(plan));
        until([&] { return outcome.has_value(); }, kWholeFight);
        const std::string record = fromBase64(fights.takeFightLog());
        fights.hideFight();
        step();
        return record;
    }

    RoleStateMachine& untilPlayersTurn() {
        until([&] { return battle().isOfferingSkills(); });
        // waitingfor is dereferenced without a test, which holds because the wait ends on a battle
        // that is offering skills to someone.
        return *battle().model.waitingfor();
    }
};

std::vector<FightLogStateChange> stateChangesOf(std::string_view record) {
    std::vector<FightLogStateChange> changes;
    // Other kinds of entry are skipped, so records are compared by their state changes alone.
    // Matches are copied, since the log that holds them is a temporary gone after the loop.
    for (const BaseFightLog& entry : FightRecord::readFightLog(record))
        if (const auto* change = std::get_if<FightLogStateChange>(&entry)) changes.push_back(*change);
    return changes;
}

/// Looks out for what a display could most easily bend.
struct Hazards : BattleObserver {
    bool projectile = false, freeze = false, guard = false, randomHandOver = false;

    bool areAllMet() const { return projectile && freeze && guard && randomHandOver; }
    void projectileLaunched(const FlyingEffect&) override { projectile = true; }
    void guardSteppedIn(Fighter&, Fighter&) override { guard = true; }
    void knockedBack(Fighter& fighter) override { freeze |= fighter.frm->isStopAnimation(); }
    void hitLanded(Fighter& target, const DelayUseSkill& hit) override {
        // hit.from can be null, so it is tested first; a fighter hitting itself does not count as
        // handing anything over.
        randomHandOver |= hit.from && hit.from != &target && hit.from->frm->haveHelpfulBuff() &&
                          hit.from->frm->hasAction(BuffSpecialAction::ATTACK_BUFF_TRANS_TO_TARGET);
    }
};

TEST_F(Field, AFightGoesAlikeHoweverItIsWatched) {
    // Neve freezes, Halvard guards, and Mika makes her victims hand their boons on.
    int seed = 0;
    // Captures seed by reference, so the plans made after the search below use the seed it settled
    // on.
    const auto plan = [&] {
        FightPlan sample = sampleFight("1005@45,2004@45,1003@45", "2005@40,1001@25", FightType::Hero);
        sample.seed = seed;
        return sample;
    };
    ComputedFight computed;
    // Tries seeds from 1 to 299 until a single fight shows all four hazards and ends below the
    // turn limit for hidden fights, as it is also watched hidden. met starts empty, so the body
    // runs at least once.
    for (Hazards met; !met.areAllMet() || computed.turns >= Battle::kHiddenTurnLimit;) {
        ASSERT_LT(++seed, 300) << "No fight of these teams has everything";
        const FightPlan bare = plan();
        met = {};
        computed = computeFight({.teamLeft = bare.teamLeft,
                                 .teamRight = bare.teamRight,
                                 .seed = seed,
                                 .ftype = bare.ftype,
                                 .observer = &met});
    }
    const auto expected = stateChangesOf(computed.record);
    const FightOutcome winner = computed.leftWon ? FightOutcome::Won : FightOutcome::Lost;

    fightPreference::kAutoUseSkill.set(true);
    std::string record;
    // The three ways must give the same state changes as the bare computation. The preference
    // outlives a fight, so double speed is written each time and switched off for the first two
    // ways.
    for (const std::string_view way : {"hidden", "normal", "double"}) {
        FightPlan watched = plan();
        watched.fastAndHide = way == "hidden";
        fightPreference::kDoubleSpeed.set(way == "double");
        record = fightToTheEnd(std::move(watched));
        EXPECT_TRUE(stateChangesOf(record) == expected) << way;
        EXPECT_EQ(outcome, winner) << way;
    }

    // showReplay is called without begin here, so the old outcome is cleared by hand; otherwise
    // the last comparison could pass on the value of the watched fight.
    outcome.reset();
    fights.showReplay(toBase64(record), [this](FightOutcome result) { outcome = result; });
    until("label_message", kWholeFight);
    tap("btn_ok");
    EXPECT_EQ(outcome, winner);
}

TEST_F(Field, EveryHeroAndBossFightsWithNothingMissingAndEndsAtItsOwnSize) {
    fightPreference::kAutoUseSkill.set(true);
    fightPreference::kDoubleSpeed.set(true);
    const std::pair<const char*, const char*> matches[] = {
        {"blade,1001,1002,1003,1004", "m1,m2,m3,m4,m5/m41,m6,m7"},
        {"staff,1005,1006,1007,1008", "m8,m9,m10,m11,m12/m42,m21,m22"},
        {"bow,2001,2003,2004,2005", "m13,m14,m15/m43,m23,m24"},
        {"2006,2007,2009,3002,3003", "m25,m26,m27/m44,m28"},
        {"3004,3005,3006,3007,3008", "m29,m30/m45"},
        {"3013,3014,1001", "blade,staff,bow"},
    };
    for (const auto& [left, right] : matches) {
        begin(sampleFight(left, right));
        until([&] { return outcome.has_value(); }, kWholeFight);
        // Checked after the fight, while the views still exist: a figure that an effect has
        // enlarged or shrunk must be back at its fighter's own scale.
        for (const RoleStateMachine* fighter : battle().leftRoles())
            EXPECT_EQ(fights.fsvl->viewOf(*fighter)->object().localScale(), fighter->scale()) << left;
        EXPECT_EQ(fights.fsvl->object("changeUIs").localPosition(), Vec3{});
        fights.hideFight();
    }
}

TEST_F(Field, FiftyFightsLeaveNothingBehind) {
    fightPreference::kAutoUseSkill.set(true);
    fightPreference::kDoubleSpeed.set(true);
    const auto fightOnce = [&] {
        FightPlan plan = sampleFight("blade@40,1002@40", "m1@1/m3@1");
        plan.dropItems = 2;
        begin(std::move(plan));
        // Draws a frame between runs of 20 steps, so that drawing has its part in the texture
        // count below.
        for (DrawList frame; !outcome; step(20))
            Drawable::drawAll(frame);
        fights.hideFight();
        wait(3);
        return std::pair(Scene::instance().objectCount(), Atlas::instance().textureCount());
    };
    // The first fight sets the baseline, so whatever it leaves loaded for later ones is not
    // counted as left behind. The loop adds 48 fights and the last call makes fifty.
    const auto [objects, textures] = fightOnce();
    for (int fight = 2; fight < 50; ++fight)
        fightOnce();
    const auto [objectsAtLast, texturesAtLast] = fightOnce();
    EXPECT_EQ(objectsAtLast, objects);
    EXPECT_LE(texturesAtLast, textures);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Field, OnlyAFighterThatTheSkillReachesCanBePicked) {
    // Ember's fire beats the slime's ice and yields to the storm's thunder.
    begin(sampleFight("1002@40,1001@1", "m3@1,m7@1,m1@1"));
    RoleStateMachine& ember = untilPlayersTurn();
    ASSERT_TRUE(ember.frm->isHero(1002));
    // The skill is chosen before the markers are shown, because they rate the targets against it:
    // ruo for m3, qiang for m7 and yiban for m1.
    ember.frm->selectSkill = ember.frm->firstNormalSkill();
    fights.fsvl->showOrHideDiBan(true);
    const auto marker = [&](int index) {
        return find(fmt::format("role_right_{}_info/arrow", index)).require<Sprite>().spriteName();
    };
    EXPECT_EQ((std::vector{marker(0), marker(1), marker(2)}), (std::vector<std::string>{"ruo", "qiang", "yiban"}));

    // A fighter of the player's own side is refused and the target stays empty, while a tap on the
    // third enemy sets it.
    fights.fsvl->pickTarget(*battle().leftRoles()[1]);
    EXPECT_FALSE(ember.frm->selectTarget);
    tap("role_right_2");
    EXPECT_EQ(ember.frm->selectTarget, battle().rightRoles()[2]);
    EXPECT_FALSE(battle().model.teamLeft->allAutoFight);
}

TEST_F(Field, PausingAnAttackerPausesTheEffectsOfItsAttack) {
    begin(sampleFight("blade", "m3@1"));
    RoleStateMachine& blade = untilPlayersTurn();
    blade.frm->selectSkill = blade.frm->getSkills().at(1);
    blade.frm->selectTarget = battle().rightRoles().front();
    SceneObject& figure = fights.fsvl->viewOf(blade)->object();
    // The main character's cast effect, which the attack puts on the figure.
    const auto effect = [&]() -> SceneObject* {
        for (SceneObject* child : figure.children())
            if (child->isActive() && child->name().find("cast_physical") != std::string::npos) return child;
        return nullptr;
    };
    until([&] { return effect() != nullptr; });
    ASSERT_TRUE(blade.attack());
    const auto isPaused = [&] { return effect()->require<SkeletonAnimation>().pause; };
    blade.setPause(true);
    EXPECT_TRUE(isPaused());
    blade.setPause(false);
    EXPECT_FALSE(isPaused());
}

TEST_F(Field, TheBarFollowsAFloodOfHitsWhoseNumbersDoNotAllShow) {
    begin(sampleFight("1001@40", "m3@1"));
    RoleStateMachine& rowan = untilPlayersTurn();
    wait(2);
    for (int hit = 0; hit < 10; ++hit) {
        // Health is set directly, 5% of the maximum less each time, and ends at half after ten
        // hits; -777 is just the number to show. The bar is 31 wide at half health, while six of
        // the ten numbers are showing.
        rowan.frm->currentHp = rowan.frm->hpMax() * (1 - 0.05 * (hit + 1));
        rowan.floatHp(-777);
    }
    step(8);
    EXPECT_EQ(count("\"777\""), 6);
    EXPECT_EQ(find("role_left_0_info/Sprite_hp").require<Widget>().width(), 31);
}

TEST_F(Field, ANewBossIsDescribedWhileTheFightWaits) {
    CampaignProgress::of = [](int) { return std::optional(CampaignProgress{.dungeon = 9000}); };
    FightPlan plan = sampleFight("1001", "m41");
    plan.dungeonId = 9000;
    begin(std::move(plan));
    wait(2);
    EXPECT_EQ(text("Label_bossName"), "Elder Treant");
    // Two seconds have passed on screen, yet the battle clock stands at 0 until the description is
    // closed.
    EXPECT_EQ(battle().time(), 0);
    tap("btn_bossClose");
    untilPlayersTurn();
}

TEST_F(Field, ATallBossInTheBackRowKeepsItsBarsAndWordsClearOfTheButtons) {
    // With six on the right, the knight leads from the back row.
    begin(sampleFight("1001", "m45,m1,m2,m3,m4,m5"));
    RoleView& knight = *fights.fsvl->viewOf(*battle().rightRoles().front());
    knight.sayText("None shall pass this gate, little ones!");
    step();
    const Rect bar = find("role_right_0_info/Sprite_hp").require<Widget>().worldRect();
    const Rect words = find("sayText/dialog_big").require<Widget>().worldRect();
    for (const char* name : {"btn_autoFight", "btn_doubleSpeed", "btn_pause"}) {
        // The label can reach beyond its button, so both rectangles are joined before the test for
        // overlap.
        const Rect button = find(name).require<Widget>().worldRect().including(
            find(fmt::format("{}/Label", name)).require<Widget>().worldRect());
        EXPECT_FALSE(bar.overlaps(button)) << name;
        EXPECT_FALSE(words.overlaps(button)) << name;
    }
}

TEST_F(Field, WordsSaidAtOnceByNeighboursDoNotCoverEachOther) {
    begin(sampleFight("1001", "m45,m1,m2"));
    const auto& right = battle().rightRoles();
    fights.fsvl->viewOf(*right.at(0))->sayText("None shall pass this gate, little ones!");
    fights.fsvl->viewOf(*right.at(1))->sayText("You will not leave this wood alive!");
    fights.fsvl->viewOf(*right.at(2))->sayText("Grr!");
    wait(0.5);
    std::vector<Rect> bubbles;
    for (int i = 0; i < 3; ++i)
        bubbles.push_back(find(fmt::format("sayText[{}]/dialog_big", i)).require<Widget>().worldRect());
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        for (std::size_t j = i + 1; j < bubbles.size(); ++j)
            EXPECT_FALSE(bubbles[i].overlaps(bubbles[j])) << i << " and " << j;
}

TEST_F(Field, EveryLineSpokenSetsItsOwnEndSoASecondLineGoesWithTheFirst) {
    begin(sampleFight("1001", "m45"));
    RoleView& knight = *fights.fsvl->viewOf(*battle().rightRoles().front());
    // The lines last five seconds of game time.
    const auto gameSeconds = [](double seconds) { return seconds / Time::scale(); };
    knight.sayText("None shall pass this gate, little ones!");
    wait(gameSeconds(3));
    knight.sayText("Grr!");
    // This brings the time since the first line to 4.5 seconds. One more makes 5.5, past the first
    // line's end at 5 but before 8, where the second would end by itself.
    wait(gameSeconds(1.5));
    EXPECT_EQ(text("sayText/Label"), "Grr!");
    wait(gameSeconds(1));
    EXPECT_FALSE(sees("sayText"));
}

TEST_F(Field, EachTextOverAFighterRisesEvenWhenItRepeatsOneStillWaiting) {
    begin(sampleFight("1001", "m3"));
    RoleView& view = *fights.fsvl->viewOf(*battle().rightRoles().front());
    // Both texts are asked for in the same frame, so the second comes while its twin is still
    // waiting and must not be merged with it.
    for (int shrug = 0; shrug < 2; ++shrug)
        view.delHp({.kind = FloatingText::Kind::Resisted});
    wait(0.3);
    EXPECT_EQ(count(fmt::format("\"{}\"", lan("fight.dikang"))), 2);
}

TEST_F(Field, AHitsNumberFadesAsSoonAsItHasRisenWhileAMissLingers) {
    begin(sampleFight("1001", "m3"));
    RoleView& view = *fights.fsvl->viewOf(*battle().rightRoles().front());
    view.delHp({.kind = FloatingText::Kind::Hp, .value = -4242});
    view.delHp({.kind = FloatingText::Kind::Miss});
    wait(0.4);
    EXPECT_FALSE(sees("\"4242\""));
    EXPECT_TRUE(sees(fmt::format("\"{}\"", lan("fight.miss"))));
}

TEST_F(Field, AScriptReachesAFightersViewAndItsBars) {
    begin(sampleFight("1001@40", "m3@1"));
    RoleStateMachine& slime = *battle().rightRoles().front();
    slime.frm->currentHp = slime.frm->hpMax() / 2;
    ScriptState lua;
    // Lua counts from 1, so rightRoles[1] is the front fighter held as slime. Its health was
    // halved beforehand, which is why the bar must be 31 wide after refreshHp.
    lua.run(R"(
        local scene = FightController.instance.fsvl
        local fighter = scene.rightRoles[1]
        local view = fighter.roleView
        view:init(fighter.frm, scene, 0)
        view:initBoss(fighter.frm, scene, 0)
        view:tick(0.05)
        scene:addOneMonster(fighter.frm)
        view:refreshHp()
        sameFighter = view:getRsm() == fighter
        view:getRoleInfo():setShield(0, 1)
        view:delHp(-42, 1, false, nil, nil, AtkType.UNKNOW)
        view:playEffectOnly("hit_fire", -1))");
    EXPECT_TRUE(lua.global("sameFighter").toBool());
    EXPECT_EQ(find("role_right_0_info/Sprite_hp").require<Widget>().width(), 31);
    step(3);
    EXPECT_TRUE(sees("\"42\""));
}

class Lessons : public Field {};

TEST_F(Lessons, TheFirstFightIsPlayedByFollowingTheFinger) {
    firstVisitTo(1011, "blade@1", "m3@3");
    // Refers into the first fight, so it is read before the second firstVisitTo starts another.
    const FightRoleModel& player = *battle().leftRoles().front()->frm;
    follow("UI_fight_tutorial_1_1_1");
    EXPECT_TRUE(player.selectTarget);
    follow("UI_fight_tutorial_1_1_3");
    EXPECT_TRUE(player.selectSkill->is(SkillType::ACTIVE_SKILL));
    follow("UI_fight_tutorial_1_1_4");
    EXPECT_TRUE(player.selectTarget);

    firstVisitTo(1012, "blade", "m3");
    for (const char* page : {"UI_fight_tutorial_1_2_1", "UI_fight_tutorial_1_2_2", "UI_fight_tutorial_1_2_3"})
        follow(page);
    untilGone("label_desc");
}

TEST_F(Lessons, TheFightWaitsWhileItsButtonsAreExplained) {
    firstVisitTo(1015, "blade", "m3");
    follow("UI_fight_tutorial_1_8_1");
    // The fight must be paused after the first page; once the second is followed, double speed is
    // on, and the fight then has to run to its end.
    EXPECT_TRUE(battle().model.isPause());
    follow("UI_fight_tutorial_1_8_2");
    EXPECT_EQ(Time::scale(), FightSceneVL::kDoubleSpeed);
    until([&] { return outcome.has_value(); }, kWholeFight);
}

}  // namespace
}  // namespace velmora

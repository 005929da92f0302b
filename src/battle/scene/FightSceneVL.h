#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/core/Battle.h"
#include "battle/core/FramePacer.h"
#include "battle/scene/FightPart.h"
#include "screen/View.h"

namespace velmora {

class FieldEffects;
class FightStage;
class RoleView;
struct config_monster;

/// The fight on screen. It owns the battle, stages its entrances, steps it once or twice a frame and shows what it
/// does; the controls around the field are `FightPart`s. Its owner calls, in this order:
///
///     init(); setBackground(…); co_await installRoles(setup); showAnimation(); … releaseAll();
class FightSceneVL : public View {
public:
    static constexpr std::string_view kTemplate = "FightScene/FightSceneNew";
    /// The engine's time scale during a fight.
    static constexpr float kNormalSpeed = 1.5f, kDoubleSpeed = 3;

    /// Runs at the end of `init`, for features that add a part to every fight.
    static inline CallbackList<FightSceneVL&> opened;

    FightSceneVL();
    ~FightSceneVL() override;

    void init();
    /// Shows the first of a list of pictures that is split by ",".
    void setBackground(std::string_view background);
    /// Makes the battle, with this scene as its observer, and dresses the field. An unseen fight gets no figures.
    Routine installRoles(BattleSetup setup);
    /// Brings both sides on, and then starts the fight.
    void showAnimation();
    /// Opens the wave that stands on the field.
    void startFight();
    /// Clears the field and puts the time scale back. The battle can still be read afterwards.
    void releaseAll();

    /// False until `installRoles` has begun; the next two throw till then.
    bool hasBattle() const { return battle_ != nullptr; }
    Battle& battle() const;
    FightSceneModel& model() const { return battle().model; }
    /// True from the opening of a wave until it is cleared or the fight is over.
    bool isFighting() const { return battle_ && battle_->phase() == Battle::Phase::Fighting; }
    /// From the clearing of a wave until the next has come on.
    bool isToNextSceneing() const { return isToNextSceneing_; }
    /// The turn within which the third star is won; -1 for none.
    int threeStarRound() const { return threeStarRound_; }

    /// Null in an unseen fight.
    RoleView* viewOf(const RoleStateMachine& fighter) const;
    FieldEffects& effects() const;

    /// Marks the fighters that the awaited fighter's `selectSkill` can reach, and lets only those be touched.
    void showOrHideDiBan(bool show);
    /// The player has lifted the finger from this fighter. One that the chosen skill cannot reach changes nothing.
    void pickTarget(RoleStateMachine& target);
    void showBuffToolTip(FightRoleModel& frm) { tell(&FightPart::buffsAskedFor, &frm); }
    void hideBuffToolTip() { tell(&FightPart::buffsAskedFor, nullptr); }

    static void describe(Members<FightSceneVL>& members);

protected:
    void onUpdate() override;
    void onDestroy() override { releaseAll(); }

private:
    friend class FightStage;

    struct Part {
        Ref<Component> component;
        FightPart* part;
    };

    template <class... Parameters, class... Args>
    void tell(void (FightPart::*method)(Parameters...), Args&&... args) {
        for (const Part& each : std::vector(parts_))
            if (each.component && !isReleased_) log::guarded([&] { (each.part->*method)(args...); });
    }

    void gatherParts();
    void installCounters();
    void installGuildFlags();
    void readThreeStarRound();
    void showWave();
    void showRound();
    void describeBoss();
    void showBossDesc(const config_monster& cm);
    void closeBossDesc();

    /// Gives the seconds of fight time that have passed.
    float runSteps();

    // FightSceneEntrances.cpp
    Routine leftShowAni();
    Routine rightShowAni();
    Routine enterUnseen();
    Routine conjure(Ref<RoleView> fighter, float pauseAfter);
    Routine showHeroRelationShips(bool isleft);
    Routine gotoNextScene();

    std::unique_ptr<FightStage> stage_;
    std::unique_ptr<Battle> battle_;
    FramePacer pacer_;
    std::vector<Part> parts_;
    int threeStarRound_ = -1;
    bool isInstalled_ = false;
    bool leftHaveShowed_ = false;
    bool isToNextSceneing_ = false;
    bool isChoiceSent_ = false;
    bool isReleased_ = false;
};

}  // namespace velmora

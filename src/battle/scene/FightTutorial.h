#pragma once

#include <string_view>
#include <vector>

#include "battle/scene/FightPart.h"
#include "screen/View.h"

namespace velmora {

/// One page of advice during a fight. Places are in the fight scene's space.
struct FightHint {
    /// A tap here goes on; the finger points at its centre.
    Rect clickArea;
    /// The opening in the dark veil.
    Rect spotlight;
    std::string_view textKey;
    std::string_view portrait = "Storys/img/guide";
    /// 0 on the left, 1 on the right.
    int portraitSide = 0;
    bool showsFinger = true;
    /// The tap also reaches what lies beneath.
    bool clickPass = true;
    /// The portrait is a chart, to be shown in the middle of the screen.
    bool isChart = false;
};

/// Teaches fighting in the first dungeons, as the turns that show each lesson come up.
class FightTutorial : public View, public FightPart {
public:
    /// The tutorial's overlay. Without one, nothing is taught.
    static inline CallbackOf<const FightHint&, Callback> showHint;
    static inline Callback hideHints;

    void fightInstalled(FightSceneVL& scene) override;
    void turnStarted(RoleStateMachine& fighter) override;
    void waveDecided(bool) override { hideHints(); }
    bool holdsFightAfterBossDesc() override;

private:
    using Lesson = std::vector<FightHint>;

    /// The dungeon being fought, if it is the furthest that the player has reached; else 0.
    int firstVisit() const;
    Rect boundsOf(const RoleStateMachine& fighter) const;
    Rect boundsOf(const SceneObject& widget) const;
    const RoleStateMachine& firstEnemyFighter() const;
    Rect firstEnemy() const;

    void teachFirstFight(RoleStateMachine& fighter);
    void teachActionBar(RoleStateMachine& monster);
    void teachElements();
    void teachHealing(RoleStateMachine& healer);
    void teachTargetOrder();

    void teach(Lesson pages, Callback done = {});
    void teachPaused(Lesson pages, Callback done = {});

    Ref<FightSceneVL> scene_;
};

}  // namespace velmora

#pragma once

#include <optional>

#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "support/Journey.h"

namespace velmora {

/// A journey that shows fights itself and hears how each one ends.
class FightJourney : public Journey {
protected:
    FightController& fights = FightController::instance();
    std::optional<FightOutcome> outcome;

    Battle& battle() { return fights.fsvl->battle(); }

    /// Shows the fight, and waits until it is under way or already over.
    void begin(FightPlan plan) {
        outcome.reset();
        plan.fightResultCallBack = [this](FightOutcome result) { outcome = result; };
        fights.showFight(std::move(plan));
        until([&] { return outcome || fights.fsvl->isFighting(); });
    }
};

}  // namespace velmora

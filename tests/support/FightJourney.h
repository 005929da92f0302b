#pragma once

#include <optional>
#include <string_view>

#include "battle/scene/CampaignProgress.h"
#include "battle/scene/FightController.h"
#include "battle/scene/FightSceneVL.h"
#include "driver/SampleFights.h"
#include "foundation/text/Lan.h"
#include "platform/widgets/Label.h"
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

    /// A sample fight on a stage that the player visits for the first time, so that its lessons are given.
    void firstVisitTo(int dungeon, std::string_view left, std::string_view right, FightType type = FightType::Main) {
        fights.hideFight();
        CampaignProgress::of = [=](int) { return std::optional(CampaignProgress{.dungeon = dungeon}); };
        FightPlan plan = sampleFight(left, right, type);
        plan.dungeonId = dungeon;
        begin(std::move(plan));
    }

    /// Taps where the finger points once this text shows.
    void follow(std::string_view textKey) {
        until([&] { return sees("label_desc") && find("label_desc").require<Label>().text() == lan(textKey); });
        wait(1);
        tap("maskClick");
    }
};

}  // namespace velmora

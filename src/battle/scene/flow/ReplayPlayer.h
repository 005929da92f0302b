#pragma once

#include <memory>

#include "battle/core/record/ReplayCheck.h"
#include "battle/scene/FightPart.h"
#include "platform/engine/Component.h"

namespace velmora {

/// Ends a replay on screen: with the recorded result, or when the fight no longer follows its record.
class ReplayPlayer : public Component, public FightPart {
public:
    void setFightLogs(std::unique_ptr<ReplayCheck> check);
    ReplayCheck& check() const { return *check_; }

    void frameBegins() override;
    void fightOver(bool leftWon) override;

private:
    void showResult(FightOutcome result);
    void offerToLeave();
    void leaveWith(FightOutcome result);
    void setPause(bool isPaused);

    std::unique_ptr<ReplayCheck> check_;
    bool hasEnded_ = false;
};

}  // namespace velmora

#pragma once

#include "battle/core/record/OnlineOperations.h"
#include "battle/scene/FightPart.h"
#include "platform/engine/Component.h"

namespace velmora {

/// Ties a fight on screen to the fight room: it sends the player's choices there, and applies those that come back.
class RoomLink : public Component, public FightPart {
public:
    /// Null unless an online fight is open.
    static RoomLink* ofOpenFight();

    void doOneOp(const JsonData& op) { operations_.add(op); }

    void frameBegins() override;
    void onlineChoiceMade(RoleStateMachine& fighter, RoleStateMachine& target) override;

private:
    OnlineOperations operations_;
};

}  // namespace velmora

#pragma once

#include "battle/scene/FightController.h"
#include "battle/scene/FightPart.h"
#include "platform/engine/Component.h"

namespace velmora {

/// For a script, which knows results by their numbers.
FightResultCallBack withNumericResult(CallbackOf<int> callBack);

/// Hands a fight's result to the mode that started it, once.
class FightEnding : public Component, public FightPart {
public:
    /// `record` is null for a fight that is not recorded.
    void init(FightResultCallBack callBack, FightRecord* record);
    void setResultCallBack(FightResultCallBack callBack) { resultCallBack_ = std::move(callBack); }

    /// Ends the fight with a result that it did not come to by itself. With nobody to tell, it goes to the main page.
    void leaveWith(FightOutcome result);
    /// For a fight that could not be staged.
    void abandon() { leaveWith(record_ ? FightOutcome::GaveUp : FightOutcome::Unfinished); }

    /// The box that says who has won, with no way out but `onExit`.
    static void announce(bool hasWon, Callback onExit);

    void fightOver(bool leftWon) override;

private:
    FightResultCallBack resultCallBack_;
    FightRecord* record_ = nullptr;
    bool isDelivered_ = false;
};

}  // namespace velmora

#pragma once

#include "game/Feature.h"
#include "player/Fighter.h"

namespace velmora::server {

/// The actions by which a hero or the main character grows. Each answers with the fighter's record.
template <Fighter (*fighterOf)(Call&)>
struct Growth {
    /// The new level is worked out here, whatever the client expects.
    static Json levelUp(Call& call) {
        return grow(call, &Fighter::feed, call.integer("itemId"), call.count("itemNum"));
    }
    static Json addStar(Call& call) { return grow(call, &Fighter::addStar); }
    static Json setCharm(Call& call) { return grow(call, &Fighter::setCharm, call.integer("index")); }
    static Json evolve(Call& call) { return grow(call, &Fighter::evolve); }
    static Json breakThrough(Call& call) { return grow(call, &Fighter::breakThrough); }
    static Json sublimate(Call& call) { return grow(call, &Fighter::sublimate); }
    static Json placePoint(Call& call) { return grow(call, &Fighter::placeSublimationPoint, call.text("att")); }
    static Json resetSublimation(Call& call) { return grow(call, &Fighter::resetSublimation); }

private:
    template <class Step, class... Arguments>
    static Json grow(Call& call, Step step, const Arguments&... arguments) {
        Fighter fighter = fighterOf(call);
        std::invoke(step, fighter, arguments...);
        return fighter.record();
    }
};

}  // namespace velmora::server

#pragma once

#include "battle/scene/hud/FightResultVL.h"

namespace velmora {

class FightResultDungeon;
struct PostOptions;
struct Response;

/// Opens the result screens, and leads from every kind of fight back to where it was started.
class FightResultController {
public:
    static FightResultController& instance();

    /// `win` is 1 or 0.
    void ShowFightResultDungeon(int win, bool isUseFriend);
    void HideFightResultDungeon();
    /// The arena's result.
    void ShowFightResultBattleVL(int win, const FightResultVL::Standing& standing);
    void HideFightResultVL();

    /// Closes the fight and opens the screen of its fight type.
    void FightOverGotoNext();

private:
    Ref<FightResultVL> _vl;
    Ref<FightResultDungeon> _dg_view;
};

/// Begins a fight whose way in has closed behind it. One that cannot begin, because a damaged reply gave its fighters
/// what no fight is built from, leads where an unfinished fight leads, instead of leaving nothing to touch.
void beginFight(const Callback& begin);

/// For a refused report of a fight. It is over whatever the server says, so the refusal's box leads out of it.
void leaveFightAfterRefusal(const Response& reply);
/// For a report that is also sent with no fight open: a refusal leads out of an open fight, and is otherwise the usual
/// box.
PostOptions fightReportOptions();

}  // namespace velmora

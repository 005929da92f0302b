#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace velmora {

class BattleSkyAreaView;

/// Opens the tournament inside the arena's screen, tells it of new phases, and replays its fights.
class BattleSkyAreaController {
public:
    static BattleSkyAreaController& instance();

    void ShowPanel();
    void HidePanel();
    /// Makes the open screen fetch and draw its tab again.
    void RefreshPanel();
    /// After a bet or a claim.
    void refreshGuessPanel();
    /// Replays one stored fight of today's tournament, and comes back to the tournament.
    void OnFightReview(const std::string& log_name);

    Ref<BattleSkyAreaView> view;
};

}  // namespace velmora

#pragma once

#include "screen/View.h"

namespace velmora {

class RankVO;
struct config_arenaAward;

/// What follows a won arena challenge: the awards, and the player's progress in the league.
class FightResultVL : public View {
public:
    static constexpr std::string_view kTemplate = "FightResult/FightResult";

    struct Standing {
        /// Null for an unranked player.
        std::shared_ptr<const RankVO> myrank;
        /// What this fight added.
        int increaseScore = 0;
    };

    /// After any other kind of fight it shows only its button.
    void Init(const Standing& standing, Callback leave);

private:
    void ShowBattleResult(const Standing& standing);
    void showLeague(const RankVO& rank, int increaseScore);
    void ProcessLevel2(const config_arenaAward& band, int fromScore, int toScore);
};

}  // namespace velmora

#pragma once

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

/// The awards of the boss ranking, by the guild's place and by the member's, and what the boss is about, on the arena's
/// award screen, whose rows it fills.
class TeamGroupAwardsView : public View {
public:
    void Init();
    /// Page 0 lists the guilds' awards, any other the members'.
    void InitAward(int page);
    void ShowDesc();
};

/// The text of each band: "No. 1", "No. 4 -> No. 10", "No. 11 +". Written into the bands as "i" and "i_key".
void nameRankBands(JsonData& bands);

}  // namespace velmora

#pragma once

#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The combined rankings: the last list fetched and the rewards that can be claimed. They call back on success only.
class RankMixModel {
public:
    static RankMixModel& instance();

    /// The kinds of ranking, as their tabs list them.
    static constexpr int kKinds[] = {1, 2, 11, 12, 21, 31, 32, 41};

    int type = 1;
    JsonData rankData;
    std::vector<JsonData> canGetAwardArray;
    /// The entries of the last list, in the server's order.
    std::vector<JsonData> rankList;
    /// The `config_rank_award` rows that can be claimed now.
    std::vector<int> canGetAward;

    void getRank(int kind, Callback cb = {});
    void getRankAward(int id, Callback cb = {});
    /// What the side channel says of the claimable rewards, whatever the reply's code.
    void takeClaimable(const JsonData& sys);
};

}  // namespace velmora

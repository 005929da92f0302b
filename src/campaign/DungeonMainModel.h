#pragma once

#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

struct config_chapter;

/// Sweeps, and when the activity chapters are open.
class DungeonMainModel {
public:
    /// The sweep ticket.
    static constexpr int CLEAN_ITEM_ID = 47;

    static DungeonMainModel& instance();

    /// Clears a passed stage so many times without a fight, and calls back with the list of rounds.
    void DungeonClean(int dungeonId, int times, CallbackOf<JsonData> cb);
    /// Stores each round's awards, and leaves a null in place of each announced drop that did not come.
    void DealWithAwards(const JsonData& saodangData);

    /// By the server's clock. `weeks` holds weekdays from Sunday, 0, or 7 for all; `hour` holds pairs of hours.
    bool IsActivityOpen(const std::string& p1, const std::string& p2, const std::string& weeks,
                        const std::string& hour) const;
    bool IsActivityOpen(const config_chapter& chapter) const;
    /// Why the chapter's feature is locked; empty when it is open.
    std::string ActivityOpenCondition(const config_chapter& ca) const;

    /// Asks for the world map the next time that the chapter map opens.
    bool isShowWorldMap = false;
};

}  // namespace velmora

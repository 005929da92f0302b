#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/expedition/ExpeditionVO.h"
#include "platform/base/Callback.h"

namespace velmora {

/// The expedition: a chain of fights and boxes through which both sides carry their wounds. The server owns all
/// progress, and requests call back on success only.
class ExpeditionModel {
public:
    static ExpeditionModel& instance();

    /// The level that was tapped on the map.
    int selectIndex = -1;
    /// Null until it is loaded.
    std::shared_ptr<ExpeditionVO> expeditionVO;
    /// How many players stand at each level, and a copy for sorting.
    std::vector<int> rankArray, tempArray;
    /// The player's own place in `rankArray`.
    int myLevel = 0;

    /// Throws `NullError` until it is loaded.
    ExpeditionVO& record() const;
    ExpeditionLevel selectedLevel() const { return record().level(selectIndex); }
    /// 0 until the record is loaded.
    int resetsLeft() const { return expeditionVO ? expeditionVO->times : 0; }

    void GetUserExpedition(Callback callback = {});
    void ResetUserExpedition(Callback callback = {});
    void GetExpeditionStatistics(Callback callback = {});

    // These leave their awards for `SkyTowerModel::GetMergeAwards`.
    void FinishOneLevel(const std::string& dieHeros, int openSuccess, int win, Callback callback,
                        const std::string& enemyHeros, const std::string& mp);
    /// Finishes the current level, which is a box.
    void openBox(Callback callback) { FinishOneLevel(" ", 0, 0, std::move(callback), "", ""); }
    void OpenTreasureMap(Callback callback = {});

private:
    void takeAwards(const JsonData& data);
    void takeStatistics(const JsonData& data);
};

}  // namespace velmora

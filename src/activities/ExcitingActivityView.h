#pragma once

#include <vector>

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

/// The welfare activity: up to eight tabs, each a list of rows to claim, to buy or to top up for.
class ExcitingActivityView : public View {
public:
    static constexpr int kTabs = 8;

    void Init();
    /// Shows the rows of tab `page`, 1 to 8.
    void UpdateList(int page);

    JsonData jd;
    std::vector<JsonData> jdList;

private:
    void showPage(int page);
};

}  // namespace velmora

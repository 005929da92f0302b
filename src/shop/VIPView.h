#pragma once

#include "foundation/config/rows/EconomyRows.h"
#include "foundation/json/JsonData.h"
#include "screen/View.h"
#include "screen/list/UIListRender.h"

namespace velmora {

class ChangePage;

/// One line of a level's privileges: {"index": from 1, "content": the line}.
class VIPRender : public ListCell<JsonData> {
protected:
    void installData(const JsonData& line, bool onlyRefreshData) override;
};

/// The VIP screen: the player's level and how far the next is, and a pager through the levels with each one's
/// privileges and award, which can be claimed once the level is reached.
class VIPView : public View {
public:
    void Init();
    /// To the recharge screen.
    void GetVip();

    /// What the opener passed. The screen keeps it and does not call it.
    Callback jumpCb;
    /// The row of the level shown, and its award.
    std::shared_ptr<const config_vip> cfg;
    JsonData awards;

private:
    void showMyVip();
    void setUpPager();
    void showLevel(ChangePage& pager);
    void showAward();
    void claim();
};

/// The privilege lines of a level: split at each comma and, outside Chinese, padded to the longest.
std::vector<std::string> privilegeLines(std::string_view desc, bool chinese);

}  // namespace velmora

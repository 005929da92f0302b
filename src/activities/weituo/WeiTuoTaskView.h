#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/Row.h"
#include "platform/base/Ref.h"
#include "screen/View.h"
#include "screen/list/UIListRender.h"

namespace velmora {

struct config_weituo_task;
class UserEquipVO;

/// The commissions: every commission of the table, each with its slots for pieces, its payout and its clock.
class WeiTuoTaskView : public View {
public:
    void Init();
};

/// What a commission pays and how well its pieces fit it, from the pieces in its slots.
struct WeiTuoPayout {
    /// The average fit score and the average growth, both over every slot, empty ones too.
    int fit = 0, growth = 0;
    int money = 0;
    std::string bestName, worstName;
    int best = 0, worst = 0;
};
WeiTuoPayout weiTuoPayout(const config_weituo_task& row, const std::vector<std::string>& slotIds);

/// One commission: its slots, its state and its button.
class WeiTuoTaskRender : public ListCell<Row<config_weituo_task>> {
public:
    enum State { Unknown = -1, NotStarted = 0, Running = 1, Done = 2 };

    void init() override;

    void ShowGrid();
    void StateUpdate();
    void XiangXin();
    void ToggleTime();
    void OnDoWhat();
    void Buy();
    /// Offers the pieces that may go into the slot.
    void OpenSelectEquip(std::shared_ptr<UserEquipVO> uevo, int index, int type);
    /// Puts the piece into the slot, in the record's shared map.
    void ModifyJsonData(const UserEquipVO& piece, int index);
    /// Whether the piece is in any commission.
    static bool IsWeiTuoIng(int id);

    Row<config_weituo_task> cfg;
    std::vector<std::string> equip_ids;
    int state = Unknown;
    int _money = 0;
    float increase_money = 0;
    int xiangxingScoreMax = 0;
    int start_time = 0;
    float _last_time = 0;

protected:
    void installData(const Row<config_weituo_task>& row, bool onlyRefreshData) override;
    void onUpdate() override;

private:
    void refreshEachSecond();
};

}  // namespace velmora

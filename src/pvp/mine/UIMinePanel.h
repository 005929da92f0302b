#pragma once

#include <vector>

#include "platform/base/OrderedMap.h"
#include "pvp/mine/MineRecords.h"
#include "screen/View.h"

namespace velmora {

class ScrollBar;
class UIGenList;
class UIList;

/// The mine war's screen: the scrolling map with its minimap, the player's three pit slots, the log or the class
/// counters, and the robberies and occupations left.
class UIMinePanel : public View {
public:
    static constexpr std::string_view kTemplate = "Mine/UIMinePanel";
    /// The server is asked for so many rows beyond the first at a time.
    static constexpr int kRowsAsked = 20;
    static constexpr float min_Y = -190, max_y = 197;
    static constexpr float bounds_x = 10, offset_x = 5, offset_y = 3, start_x = -25, start_y = 80;

    void init();
    void InitBaseInfo();

    // What the model and the cells ask of the open panel.
    void MineRefresh();
    void MineLogRefresh();
    void MyMineSlotRefresh();
    void MyPitInfoRefresh();
    void RefreshCurRows();
    void InitMyPitInMap();
    void MineTypeNumRefresh();
    void MineHoldAndHarryNumRefresh();
    void MoveToTargetRows(int row);
    void MoveToTargetRowsById(int cellId);
    void FindRobPeople(int cellId);
    /// Once a second, in the order bound; each action at most once.
    void Bindaction(Callback action);
    void UnBindaction(const Callback& action);
    /// The actions bound now whose owners are still there.
    std::size_t boundActions() const;

    int Max_Rows();
    /// Where a cell's sprite lies on the minimap.
    static Vec3 GetPosById(int cellId);
    /// The slots that the own pits take: those that the device remembers first, then the free ones in turn.
    static std::vector<std::shared_ptr<pit_info>> assignSlots(const my_pit_info& record, int uid);

    bool isOn = false;
    int max_rows = 20;
    std::vector<std::shared_ptr<pit_info>> list_pitinfo;

protected:
    void onUpdate() override;

private:
    void OnBackClick();
    void OnHelpBtnClick();
    void OnHoldAddTimesBtnClick();
    void OnToogleClick();
    void OnMysteryShop();
    void InitMiniMap();
    void showLogEmptiness();
    void onMapScrolled(float value);
    int firstRowAround(int row);
    SceneObject& miniMapSprite(int key, std::string_view spriteName);

    UIGenList& PitList() const;
    ScrollBar& map_ScrollBar() const;

    OrderedMap<int, Ref<SceneObject>> dict_MiniMap;
    float _time_elasped_second = 0;
    CallbackList<> m_d;
    bool wasDragging_ = false;
    bool barMoved_ = false;
    bool isWritingBar_ = false;
};

}  // namespace velmora

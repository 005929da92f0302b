#pragma once

#include <filesystem>
#include <memory>

#include "foundation/config/GenDefineReader.h"
#include "pvp/mine/MineRecords.h"
#include "screen/list/UIList.h"

// The cells of the mine panel's lists, and the map's list and grid.
namespace velmora {

/// The base of the mine panel's cells. Each looks at what it is given and ignores items of another kind.
class UI_Holder : public UIListRender {
public:
    int insID = 0;
    /// A map cell's id and kind.
    int d_config_id = 0, d_info_id = 0;

    virtual void InitBaseInfo(int configId, int infoId);
    virtual void InitWithConfig() {}
    virtual void InitWithInfo() {}
    virtual void InitWithStat() {}

protected:
    void showData(bool onlyRefreshData) final { installItem(data(), onlyRefreshData); }
    virtual void installItem(const ListItem& item, bool onlyRefreshData) = 0;
    /// Ties `OnTimesGo` to the panel's clock, once.
    void bindTimer();
    void unbindTimer();
    virtual void OnTimesGo() {}
    void onDestroy() override { unbindTimer(); }
};

/// One cell of the map: ground, an obstacle or a pit with its holder and clock.
class SonItemPitGrid : public UI_Holder {
public:
    static constexpr int m_Depth = 50, kOffsetX = 110;
    static constexpr float kRate = 0.2f;

    void InitBaseInfo(int configId, int infoId) override;
    void UpdateSelect();
    void unInstallData() override { unbindTimer(); }
    void destory() override { unbindTimer(); }

    std::shared_ptr<pit_config> pitconfig;
    std::shared_ptr<pit_info> info;
    int m_Cur_Y = 1;
    int need_time = 0;

protected:
    void init() override;
    void installItem(const ListItem& item, bool onlyRefreshData) override;
    void OnTimesGo() override;

private:
    void OnBtnConClick();
    void showHolder(const std::shared_ptr<pit_info>& holder, int row);
    void setDepth(std::string_view name, int row, int offset);
};

/// One of the player's three pit slots: locked, empty or with a pit and its clock.
class SonItemMyPitCon : public UI_Holder {
public:
    std::shared_ptr<pit_info> p_info;
    int need_time = 0;

    void unInstallData() override { unbindTimer(); }
    void destory() override { unbindTimer(); }

protected:
    void init() override;
    void installItem(const ListItem& item, bool onlyRefreshData) override;
    void OnTimesGo() override;

private:
    void OnBtnConClick();
    bool isLocked() const;
    void offerUnlock();
};

/// How many pits of one class are held, of how many the map has.
class SonItemPitTypeGrid : public UI_Holder {
public:
    std::shared_ptr<pit_type_num_info> type_num_info;

protected:
    void init() override;
    void installItem(const ListItem& item, bool onlyRefreshData) override;

private:
    void OnBtnConClick();
};

/// A row of the mine log: an opponent, who leads to one of their pits.
class SonItemMineLogInfo : public UI_Holder {
public:
    std::shared_ptr<opponent_info> oppo_info;
    PitDict kuangDict;

protected:
    void init() override;
    void installItem(const ListItem& item, bool onlyRefreshData) override;

private:
    void OnBtnConClick();
};

/// The map's grid. Odd and even rows are shifted by the cells themselves.
class UIPitListGrid : public UIListGrid {
public:
    int Offset_X = SonItemPitGrid::kOffsetX;
};

/// The map's list, which may be dragged a little beyond both ends; it also writes and clears the map list file from
/// which the map is prepared.
class UIGenList : public UIList {
public:
    float Empty_Rate = 0.5f, Ground_Rate = 0.5f, Tree_Rate = 0.5f;
    int Pit_Slot = 154, Max_Rows = 20;
    std::array<int, 6> SABCDE_Rows{3, 6, 8, 10, 14, 20};
    std::array<int, 6> SABCDE_Max{3, 6, 12, 24, 36, 54};
    Vec3 BoundsOffset{0, 100, 0};

    Rect bounds() const override;

    /// Writes the map list as "Mine/Define/MineList.txt" under `folder`: a line of id, tab and kind for each cell.
    static void SaveGenTxtFile(const std::filesystem::path& folder);
    /// The cells in use below the list, by rising cell id.
    std::vector<UI_Holder*> GetUIHodlerList() const;
    void ClearGenList(bool IsDestory);
};

}  // namespace velmora

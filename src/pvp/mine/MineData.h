#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/GenDefineReader.h"
#include "platform/base/Callback.h"
#include "pvp/mine/MineRecords.h"

namespace velmora {

class JsonData;

/// The mine war as the client knows it: the map's cells, the occupation of the rows fetched so far, the player's own
/// record and the pit chosen now. The server keeps the war; a reload keeps all of this for the same player.
class MineData {
public:
    static MineData& instance();

    /// The chosen cell: an empty one, with id 0, until one is chosen.
    const pit_config& Cur_Pit_Config() const;
    /// The cell that was chosen before drops its mark.
    void setCur_Pit_Config(std::shared_ptr<pit_config> pit);

    /// Null until it is loaded; reading it then asks for it, and the open panel shows it when it comes.
    std::shared_ptr<my_pit_info> My_Pit_Info();
    /// The same, without asking.
    const std::shared_ptr<my_pit_info>& heldPitInfo() const { return m_my_pit_info; }
    void GetMyPitInfo(Callback cb);

    /// Every cell of the map, by rising id. Built once.
    const std::vector<std::shared_ptr<pit_config>>& pit_config_list();
    /// The fetched occupation of a cell, or null.
    std::shared_ptr<pit_info> GetPInfoFromDict(int cellId) const;

    /// Asks who holds the pits of these rows.
    void MineDateRefresh(int linemin, int linemax);
    void RefreshPitDictInfo(int linemin, int linemax, const JsonData& data);
    /// Replaces the player's record; with `isRefresh` the open panel redraws what shows it.
    void RefreshMyPitInfo(const JsonData& data, bool isRefresh);
    /// Asks who holds the pit, and opens its dialog.
    void GetPitInfoById(int cellId);

    /// The next of the player's pit slots. Without a callback only the panel hears of it.
    void unlockKuangKeng(Callback cb = {});
    void BuyOccupyNum(Callback cb);

    /// Pit kind → how many are held on the whole map.
    OrderedMap<int, int> dict_pit_type_num;
    OrderedMap<int, std::shared_ptr<pit_info>> dict_pit_info;
    std::vector<pit_type_num_info> list_pit_type_num;

private:
    mutable std::shared_ptr<pit_config> m_Cur_Pit_config;
    std::shared_ptr<my_pit_info> m_my_pit_info;
    std::vector<std::shared_ptr<pit_config>> m_pit_config_list;
};

}  // namespace velmora

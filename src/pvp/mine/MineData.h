#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/GenDefineReader.h"

namespace velmora {

/// A pit that somebody holds.
struct pit_info {
    int id = 0;
    /// Its guards and their first-skill choices, each split by ",". The main character is 1.
    std::string heros, defence;
};

/// The player's own standing in the mine war.
struct my_pit_info {
    std::vector<pit_info> list_p_info;
    int maxoccupynum = 0;
    int remain_occupy_times = 0;
    int remain_plunder_times = 0;

    /// Both give null when there is none.
    const pit_info* GetPitInfoById(int pitId) const;
    /// The pit that the unit guards, the selected one apart.
    const pit_info* GetPitInfoByHeroId(int heroId) const;
};

/// What the line-up needs to know of the mine war, which is not in this build: nothing loads it.
class MineData {
public:
    static MineData& instance();

    /// Null until it is loaded.
    std::shared_ptr<my_pit_info> My_Pit_Info;
    /// The selected cell: an empty one, with id 0, until one is chosen.
    const pit_config& Cur_Pit_Config() const;
    void setCur_Pit_Config(std::shared_ptr<pit_config> pit) { m_Cur_Pit_config = std::move(pit); }

    /// Asks who holds the pit, and opens its dialog.
    void GetPitInfoById(int /*pitId*/) {}

private:
    mutable std::shared_ptr<pit_config> m_Cur_Pit_config;
};

}  // namespace velmora

#include "pvp/mine/MineData.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"

namespace velmora {

const pit_info* my_pit_info::GetPitInfoById(int pitId) const {
    const auto pit = std::ranges::find(list_p_info, pitId, &pit_info::id);
    return pit == list_p_info.end() ? nullptr : &*pit;
}

const pit_info* my_pit_info::GetPitInfoByHeroId(int heroId) const {
    for (const pit_info& pit : list_p_info) {
        if (pit.id == MineData::instance().Cur_Pit_Config().id) continue;
        for (const std::string& guard : text::split(pit.heros, ','))
            if (tryParseInt(guard) == heroId) return &pit;
    }
    return nullptr;
}

MineData& MineData::instance() {
    return perPlayer<MineData>();
}

const pit_config& MineData::Cur_Pit_Config() const {
    if (!m_Cur_Pit_config) m_Cur_Pit_config = std::make_shared<pit_config>(0, 0, "", 0, 0, "");
    return *m_Cur_Pit_config;
}

}  // namespace velmora

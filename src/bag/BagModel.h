#pragma once

#include "platform/base/Callback.h"
#include "player/records/UserEquipVO.h"

namespace velmora {

/// The bag's requests. Each shows what it yielded, and calls back on success only.
class BagModel {
public:
    static BagModel& instance();

    /// The pieces that are marked for breaking down, in the order of their marking.
    EquipList equips;

    /// `itemId` names a stack. `heroId` is the hero that it is used on, what was chosen from a chest, or 0.
    void UseItem(int itemId, int num, int heroId, Callback callback = {});
    void SellOneEquip(std::shared_ptr<UserEquipVO> equip, Callback callback = {});
    void DecomposeManyEquip(EquipList pieces, Callback callback = {});

private:
    void takeRemains(const EquipList& broken, const JsonData& data);
};

}  // namespace velmora

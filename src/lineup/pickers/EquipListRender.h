#pragma once

#include <memory>

#include "player/records/UserEquipVO.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A piece in the equipment picker's list.
class EquipListRender : public ListCell<std::shared_ptr<UserEquipVO>> {
public:
    void init() override;
    /// Marks a piece that the selected hero wears, or the main character while no hero is selected.
    void VisibleE();
    void UpdateSelected();

protected:
    void installData(const std::shared_ptr<UserEquipVO>& piece, bool onlyRefreshData) override;
};

}  // namespace velmora

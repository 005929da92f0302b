#pragma once

#include <memory>

#include "player/records/UserEquipVO.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// The donor picker: the spare pieces of the receiving piece's slot.
class ResetMaterialView : public View {
public:
    void Init(std::shared_ptr<UserEquipVO> uevo);
    void UpdateEquipList(int type);
    /// Those that may give to the receiving piece, in the order shown.
    static EquipList candidates(const UserEquipVO& receiving);

    std::shared_ptr<UserEquipVO> _source_vo, uevo;

private:
    void OnRenderSelected(UIListRender& cell);
    void confirm();
};

}  // namespace velmora

#pragma once

#include <memory>

#include "platform/base/Ref.h"
#include "player/records/UserEquipVO.h"

namespace velmora {

class ResetEquipView;
class ReadyResetView;
class ResetItemView;
class ReadyInheritView;
class ResetMaterialView;

/// Opens the re-rolling screens and relays their refreshes: the piece list, the re-roll page (also the per-piece
/// screen's reset page), the material counts, the inheritance page and the donor picker.
class ResetEquipController {
public:
    static ResetEquipController& instance();

    void ShowView();
    void HideView();
    void RefreshView(int type);
    void UpdateDes();

    /// `bOrR` 1 re-rolls the base list, 2 the random one.
    void ShowReadyResetView(std::shared_ptr<UserEquipVO> selectVO, int bOrR, int equipQuality);
    /// The random list of another piece, on the page that is open.
    void InitView(std::shared_ptr<UserEquipVO> selectVO);
    void HideReadyResetView();
    bool isReadyResetShown() const;

    void ShowResetItemView();
    void HideResetItemView();
    void UpdateResetItem();

    void ShowReadyInherit(std::shared_ptr<UserEquipVO> uevo);
    void HideReadyInherit();
    void UpdateNotice();

    void ShowSelectedMaterial(std::shared_ptr<UserEquipVO> uevo);
    void HideSelectedMaterial();

    Ref<ReadyInheritView> _inherit;

private:
    Ref<ResetEquipView> _view;
    Ref<ReadyResetView> _ready;
    Ref<ResetItemView> _item;
    Ref<ResetMaterialView> _rmv;
};

}  // namespace velmora

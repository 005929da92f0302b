#pragma once

#include <memory>

#include "platform/base/Ref.h"
#include "player/records/UserEquipVO.h"

namespace velmora {

class EquipStrengthenView;

/// The screen that works on one piece: feeding it material pieces, with the turn buttons through what its owner wears.
class EquipStrengthenController {
public:
    static EquipStrengthenController& instance() {
        static EquipStrengthenController controller;
        return controller;
    }

    /// Where closing the screen returns to.
    enum Page { kBag = 0, kAvatarPanel = 1, kHeroScreen = 2 };

    /// `worn` tells whether the main character wears the pieces to step through; otherwise only this one is shown.
    /// An open screen is closed first.
    void ShowView(std::shared_ptr<UserEquipVO> equipVO, int page, bool worn);
    /// `goBack` returns to where the screen was opened from.
    void HideView(bool goBack = true);
    bool isShown() const;

    /// After a level-up: redraws the piece, its attributes and the bar.
    void RefreshLeftInfo();
    /// The bar, after the material picker closed.
    void UpdateProcess();
    void UpdateResoanteEquip() {}

    int _page = kBag;
    int equipID = 0;
    /// The piece chosen as resonance material; 0 for none.
    int selectEquipId = 0;
    std::shared_ptr<UserEquipVO> equipVO;

private:
    Ref<EquipStrengthenView> _view;
};

}  // namespace velmora

#pragma once

#include <memory>

#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

class StrengthAdvanceVL;

/// The view of one piece: its strengthening panel and bar, the main character's four body parts to switch between, the
/// advance preview, the colour buttons and a flash after an advance.
class StrengthDiffVL : public View {
public:
    void Init(std::shared_ptr<UserEquipVO> data, int openType);
    void destroy();
    void UpdateAttribute(int page);
    void UpdateExp();
    void UpdateAdvanceBg();
    void UpdateEquipStrenth();
    void TouchXChangeData();
    void InitFilterEquip();
    void PlayLightBackground();
    void BtnReturnHandler();

    int openType = 0;
    int curr_selected_page = 0;
    const std::shared_ptr<UserEquipVO>& data() const { return _data; }

protected:
    void onDestroy() override { destroy(); }

private:
    void select(std::size_t child);

    std::shared_ptr<UserEquipVO> _data;
    StrengthAdvanceVL* _savl = nullptr;
    bool isPlayEffing = false;
};

}  // namespace velmora

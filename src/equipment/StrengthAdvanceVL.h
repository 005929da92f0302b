#pragma once

#include <memory>
#include <vector>

#include "common/items/ItemVO.h"
#include "player/UserModel.h"
#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

class ItemRender;

/// Eight slots of pieces to feed one piece, what that costs, and the buttons that strengthen it or advance the body
/// part where the main character wears it.
class StrengthAdvanceVL : public View {
public:
    static constexpr int kSlots = 8;

    void Init(std::shared_ptr<UserEquipVO> vo, int page = 0);
    /// Redraws the panel.
    void CheckRecentlyConfig();
    void CheckStrengthMaterial();
    void OnStrengthHandler();
    void OnQuickEat();
    EquipList OtherEquips() const;
    void OnItemChange(UserChangeType change);
    void OnAdvance();
    void SpinEnd();
    /// Also sets the page and the materials that an advance sends.
    std::vector<ItemVO> CheckAdvanceMaterial();

    const std::shared_ptr<UserEquipVO>& piece() const { return _vo; }
    int page() const { return _page; }

protected:
    void onDestroy() override;

private:
    void AddSelectEquip(ItemRender& icon);
    void drawAdvance();

    std::shared_ptr<UserEquipVO> _vo;
    UserEquipVO _before_vo;
    std::vector<ItemVO> _needMatrials;
    int _page = 0;
    bool _init = false;
};

/// Draws its object on an inward spiral to its parent's centre, and calls `OnComplete` once near the end.
class StrengthAdvanceEffect : public Component {
public:
    Callback OnComplete;
    float r = 0, angle = 0, cycle = 0;
    static constexpr float cycles = 90, per_angle = 0.27925268f;

    static void describe(Members<StrengthAdvanceEffect>& members);

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace velmora

#pragma once

#include <memory>

#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

/// One piece on the left, with the turn buttons; on the right its attributes, the bar and the feeding controls.
class EquipStrengthenView : public View {
public:
    void Init(std::shared_ptr<UserEquipVO> equipVO, bool worn);

    void UpDateLeftPage();
    void UpDateEquipProp();
    void UpdateExp();
    /// After the store's record of the piece may have been replaced.
    void refresh();

    /// The pieces that the turn buttons step through, the current one first.
    const EquipList& turnList() const { return userEquips; }
    /// The spare material pieces, never the current one.
    EquipList materials() const;

private:
    void UpDateTurnBtn(bool worn);
    void turn(int step);
    void showPiece(std::shared_ptr<UserEquipVO> piece);
    void quickChoice();
    void chooseMaterials();
    void levelUp();

    std::shared_ptr<UserEquipVO> _equipVO;
    EquipList userEquips;
    int i = 0;
};

}  // namespace velmora

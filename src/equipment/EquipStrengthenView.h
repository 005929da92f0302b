#pragma once

#include <memory>

#include "equipment/EquipStrengthenController.h"
#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

/// One piece on the left, with the turn buttons; on the right its attributes, the bar and the feeding panel.
class EquipStrengthenView : public View {
public:
    void Init(std::shared_ptr<UserEquipVO> equipVO, PieceOwner owner);

    void UpDateLeftPage();
    void UpDateEquipProp();
    /// Only the attributes that strengthening and resonance raise.
    void UpDateEquipBaseProp();
    void UpdateExp();
    /// After the store's record of the piece may have been replaced.
    void refresh();
    /// Goes on with the store's record of the piece, when the store holds another one than the screen.
    void takeStoredPiece();

    /// The pieces that the turn buttons step through, from the current one's body position on.
    const EquipList& turnList() const { return userEquips; }

    /// The pieces that the current one can take in: of its own kind or named by its row, never a worn one unless its
    /// row says that it may be (a worn ring never).
    EquipList resonanceCandidates() const;
    /// The highest resonance level: the entries of the multipliers, and never above 20.
    static int highestResonance();

    void EquipResonate();
    void UpdateResonateEquip();
    void UpdateGemPage();
    void UpdateGemList();
    /// Shown only where there is more than one piece to step through.
    void showTurnButtons(bool shown);

private:
    void showAttributes(bool baseOnly);
    void UpDateTurnBtn();
    void turn(int step);
    void showPiece(std::shared_ptr<UserEquipVO> piece);
    void TogLock();
    /// Draws the page of the toggle that is on.
    void drawPage(int page);
    int activePage() const;

    void resonate();
    void sendResonance();
    void resonated();
    void showPlus(bool shown);
    void bindResonate();
    void ShowGemOperate(int index, const SceneObject& socket, const UserGemVO& gem);
    void OnGemSelected(std::shared_ptr<UserGemVO> gem, SceneObject& cell);
    void takeOut(int index);
    void insert(const UserGemVO& gem);
    /// The first empty socket among those of the piece, from 0; -1 when all are filled.
    int firstEmptySocket() const;
    bool socketFilled(int index) const;

    std::shared_ptr<UserEquipVO> _equipVO;
    PieceOwner obj;
    EquipList userEquips;
    EquipList final;
    std::shared_ptr<UserEquipVO> urevo;
    int i = 0;
};

}  // namespace velmora

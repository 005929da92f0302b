#pragma once

#include <memory>

#include "common/items/Goods.h"
#include "player/records/UserEquipVO.h"
#include "screen/list/UIListRender.h"

namespace velmora {

class UserHeroVO;

/// Re-rolling: the player's pieces by slot, the chosen one's attributes, and the ways to re-roll or inherit them.
class ResetEquipView : public View {
public:
    /// Asks for every slot.
    static constexpr int kAllSlots = 10;

    void Init();
    void AutoUpdate(int type);
    void UpdateEquipList(int type);
    void UpdateDes();

    /// The pieces listed for a slot (or all), in the order shown.
    static EquipList candidates(int type);

    std::shared_ptr<UserEquipVO> uevo;
    int equipQuality = 0;

private:
    void OnRenderSelected(UIListRender& cell);
    bool hasChosen() const;
};

/// A piece of the re-rolling lists, marked when someone wears it.
class ResetListRender : public ListCell<Goods> {
public:
    void init() override;
    void VisibleE();

    std::shared_ptr<UserEquipVO> _uevo;
    std::shared_ptr<UserHeroVO> selectHero;

protected:
    void installData(const Goods& entry, bool onlyRefreshData) override;
};

/// How many of each re-rolling stone the player holds.
class ResetItemView : public View {
public:
    void Init();
    void UpdateItemNum();
};

/// Whether the main character or any hero wears the piece.
bool isWornByAnyone(const UserEquipVO& piece);
/// Whether the main character wears it.
bool isWornByLeader(const UserEquipVO& piece);

}  // namespace velmora

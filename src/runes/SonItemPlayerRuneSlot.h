#pragma once

#include <memory>

#include "player/records/RuneVO.h"
#include "screen/View.h"

namespace velmora {

/// One rune slot of the rune panel, named after its number from 1. In a unit's details (`isShowDetails`) a tap only
/// tells what the rune is.
class SonItemPlayerRuneSlot : public View {
public:
    /// `data` is the worn rune or null; `runeeffect_type` a set just completed, which the slot plays if it is of it.
    void InitData(std::shared_ptr<RuneVO> data, int runeeffect_type, bool isDetailsPanel);
    void InitBaseInfo();
    void OnRuneClick();
    void PlaySuitEffect();

    std::shared_ptr<RuneVO> rune_vo;
    /// The slot, from 0.
    int m_Pos = 0;
    int rune_type = 0;
    bool isShowDetails = false;

private:
    void playEquipEffect();
};

}  // namespace velmora

#pragma once

#include <memory>

#include "player/records/RuneVO.h"
#include "screen/View.h"

namespace velmora {

/// Beside the level-up dialog: the level to strengthen up to, or the rune before and after a run.
class DialogRuneStrength : public View {
public:
    static constexpr int kTargets = 5;

    void Init();
    void InitStrengthChoose();
    void InitStrengthRes();
    void OnStrengthClick();
    void OnStrengthResClick();

    std::shared_ptr<RuneVO> runeVO;
    /// From 0: the target 3 × (cur_Selected + 1).
    int cur_Selected = 0;
};

}  // namespace velmora

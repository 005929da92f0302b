#pragma once

#include <memory>

#include "player/records/RuneVO.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// A free rune in the panel's list, with its equip and level-up buttons; the same cell is the detail box of the
/// rune in the chosen slot, which takes it off instead.
class RuneRender : public ListCell<std::shared_ptr<RuneVO>> {
public:
    void InitRuneDetailShow(const std::shared_ptr<RuneVO>& vO);
    /// What taking the rune off costs, by its stars.
    static int GetRuneUnloadCost(const RuneVO& vo);
    static void OnLevelRunes(const RuneVO& rvo);

protected:
    void installData(const std::shared_ptr<RuneVO>& item, bool onlyRefreshData) override;

private:
    void UpdateRemainList(const std::shared_ptr<RuneVO>& rune);
    void showRune(const RuneVO& rune);
};

}  // namespace velmora

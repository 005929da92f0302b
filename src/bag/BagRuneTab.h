#pragma once

#include "player/records/RuneVO.h"
#include "screen/View.h"

namespace velmora {

class BagListRender;
class UIList;

/// The bag's spare runes, which can be turned to dust singly or in a batch.
class BagRuneTab : public View {
public:
    /// Each time the tab is chosen.
    void InitRune();
    /// Lists the runes afresh. Only those whose star's filter is on stay marked.
    void ShowRune();
    /// Null hides the details.
    void SelectOneRune(std::shared_ptr<RuneVO> rune);
    void OnSplit();

    std::shared_ptr<RuneVO> _select_one;
    /// The runes that are marked for dust, in the order of their marking.
    RuneList ready_split;
    bool is_batch = false;

private:
    UIList& list() const;
    /// The tick of the filter for runes of so many stars; null where there is no such filter.
    SceneObject* filterTick(int stars) const;
    void setBatchMode(bool on);
    void OnRenderSelected(BagListRender& cell);
    void turnToDust(const std::string& ids);
};

}  // namespace velmora

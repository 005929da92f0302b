#pragma once

#include <map>
#include <memory>
#include <vector>

#include "player/records/RuneVO.h"
#include "screen/View.h"

namespace velmora {

/// Two pages: divination draws runes for dust at one of five ranks; combining makes three runes of one kind and level
/// into one a level higher.
class RuneCombineDivination : public View {
public:
    static constexpr int kRanks = 5;
    static constexpr int kPerPage = 24;
    static constexpr int kToCombine = 3;
    static constexpr int kBatchDraws = 10;
    enum Page { Divination = 0, Combine = 1 };

    /// Opens on combining when `page` is 1 or a rune is given, with that rune chosen; else on divination.
    static void ShowCombine(int page, std::shared_ptr<RuneVO> rune = nullptr);
    static void HideCombine();
    static bool isShown();

    void Init(int page, std::shared_ptr<RuneVO> rvo);
    void ShowDivination();
    void ShowCombine();
    void DivinateResult();
    void PlayEffect();
    void AddPageCtrl();
    void UpdateList(int pager);
    void UpdateGrid3();
    void UpdateSelected();
    void PutInRune(const std::shared_ptr<RuneVO>& rvo);
    void OnCombine();
    void ShowFilter();
    bool IsOwnedRune(int runeId) const;
    /// Whether a rank's draw button may be used; rank 1 always may.
    bool isLit(int rank) const;

    std::shared_ptr<RuneVO> _this_vo;
    RuneList page_data;
    RuneList ready_combine;
    std::map<int, SceneObject*> _boring_dict;
    int _filter_type = 0;
    int _active_state = 0;
    /// The effect hides itself at its end, bound on its first play.
    bool isEffectBound_ = false;
    int current_page = 0;
    /// Built on first use.
    SceneObject* _filter = nullptr;
    std::vector<std::pair<int, SceneObject*>> _filter_list;

protected:
    void onUpdate() override;

private:
    void showPage(Page page);
    void slide(Page to);
    void divine(int divineType, int divineRank);
    int pages() const;

    static inline Ref<RuneCombineDivination> shown_;
};

}  // namespace velmora

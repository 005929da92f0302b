#pragma once

#include <memory>
#include <string>

#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

/// The tip of a piece beside an equipment list, with the buttons that act on that piece. One is open at a time.
class EquipCompareTipsLeft : public View {
public:
    static constexpr int kUsualFontSize = 25, kUsualSpacing = 2;

    /// With no buttons.
    static void ShowTips(std::string str, int fontSiz = kUsualFontSize);
    /// A strengthen button when `strengthenFun` is given, a replace button when `replaceFun2` is; each closes the tip,
    /// and runs once.
    static void ShowTips_Hero(std::string str, Callback strengthenFun, Callback replaceFun2,
                              int fontSiz = kUsualFontSize);
    static void HideTips();
    static bool isShown();

    /// The strengthen action of a piece's tip: the piece screen, returning to `page` (`EquipStrengthenController`),
    /// stepping through what the main character wears when `worn`.
    static Callback strengthen(std::shared_ptr<UserEquipVO> piece, int page, bool worn);

private:
    static EquipCompareTipsLeft& open(std::string str, int fontSiz);
    void offer(std::string_view button, Callback action);

    static inline Ref<EquipCompareTipsLeft> _go;
};

}  // namespace velmora

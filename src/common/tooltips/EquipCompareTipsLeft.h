#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "screen/View.h"

namespace velmora {

/// The tip of a piece beside the equipment, with buttons to strengthen it and to replace it when the piece is the
/// player's own. One is open at a time; a tap anywhere else closes it.
class EquipCompareTipsLeft : public View {
public:
    static constexpr std::string_view kTemplate = "Tooltips/TooltipsEquip";

    /// Without a button.
    static void ShowTips(const SceneObject& target, std::string str, Callback changeFun, int fontSiz, int spacingY);
    /// With a strengthen button when `strengthenFun` is given, and a replace button when `replaceFun2` is. Each action
    /// runs once, and closes the tip.
    static void ShowTips_Hero(const SceneObject& target, std::string str, Callback strengthenFun, Callback replaceFun2,
                              int fontSiz, int spacingY);
    static void HideTips();
    static bool isShown();

private:
    static EquipCompareTipsLeft& open(std::string str, Callback changeFun, int fontSiz);
    void layOut(bool withButton);
    void OnReplace();
    void OnStrengthen();

    static inline Ref<EquipCompareTipsLeft> _go;
    Callback _changeFun, _replaceFun;
};

}  // namespace velmora

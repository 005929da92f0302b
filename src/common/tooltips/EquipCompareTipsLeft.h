#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "screen/View.h"

namespace velmora {

/// What both equipment tips share: the text, a background that grows around it up to a height beyond which the text
/// scrolls, and a button whose action runs at most once.
class EquipTip : public View {
public:
    static constexpr std::string_view kTemplate = "Tooltips/TooltipsEquip";
    /// Taller text scrolls inside a tip of this height.
    static constexpr float kMaxHeight = 604;

protected:
    void setUp(std::string str, int fontSiz, float placeX);
    void layOut(bool withButton);
    /// Runs the action once; a second tap before the tip has gone does nothing.
    static void runOnce(Callback& action);

private:
    float placeX_ = 0;
};

/// The tip of a piece beside the equipment, with buttons to strengthen it and to replace it when the piece is the
/// player's own. One is open at a time; a tap anywhere else closes it, and the right-hand tip with it.
class EquipCompareTipsLeft : public EquipTip {
public:
    /// Without a button.
    static void ShowTips(const SceneObject& target, std::string str, Callback changeFun, int fontSiz, int spacingY);
    /// With a strengthen button when `strengthenFun` is given, and a replace button when `replaceFun2` is. Each action
    /// runs once, and closes the tip.
    static void ShowTips_Hero(const SceneObject& target, std::string str, Callback strengthenFun, Callback replaceFun2,
                              int fontSiz, int spacingY);
    static void HideTips();
    static bool isShown();

protected:
    /// Tells the lessons where the replace button stands while it shows.
    void onLateUpdate() override;

private:
    static EquipCompareTipsLeft& open(std::string str, Callback changeFun, int fontSiz);
    void OnReplace();
    void OnStrengthen();

    static inline Ref<EquipCompareTipsLeft> _go;
    Callback _changeFun, _replaceFun;
};

/// The right-hand twin, with a change button when it has an action. Nothing shows it today; closing the left tip
/// closes it too.
class EquipCompareTips : public EquipTip {
public:
    static void ShowTips(const SceneObject& target, std::string str, Callback changeFun, int fontSiz, int spacingY);
    /// Also tells the lessons that no tip's button stands anywhere.
    static void HideTips();
    static bool isShown();

private:
    void OnChange();

    static inline Ref<EquipCompareTips> _go;
    Callback _changeFun;
};

}  // namespace velmora

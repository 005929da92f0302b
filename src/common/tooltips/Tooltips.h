#pragma once

#include <string>

#include "common/tooltips/Tooltip.h"

namespace velmora {

class UserEquipVO;
class UserRoleVO;

/// Where a tooltip stands. Scripts give the numbers; any other leaves it on its target.
enum class TipsDirection {
    Below = 0,
    Above = 1,
    /// On the left, or on the right where there is no room. It never hides by itself.
    BesideUntilTap = 2,
    Beside = 3,
    /// Always in the same place, and never hides by itself.
    Fixed = 4,
    /// Above, and 490 wide.
    AboveWide = 490,
};

/// A few lines of text beside what the player tapped.
class Tooltips : public Tooltip {
public:
    static constexpr int kUsualFontSize = 25, kUsualSpacing = 2;

    /// The members of the sets that a piece belongs to, with those that are worn in green.
    struct SetText {
        /// The set that is complete, or 0.
        int completedSet = 0;
        std::string text;

        static void describe(Members<SetText>& members);
    };

    /// Closes any other tooltip.
    static void ShowTips(const SceneObject& target, std::string str, TipsDirection direction,
                         int fontSiz = kUsualFontSize, int spacingY = kUsualSpacing, bool autoHide = true,
                         bool doubleWidth = false);
    /// The wide tooltip of an icon.
    static void showAbove(const SceneObject& target, std::string str) {
        ShowTips(target, std::move(str), TipsDirection::Above, kUsualFontSize, kUsualSpacing, true, true);
    }
    /// Is never widened, never hides by itself, and leaves a rune's tooltip open.
    static void ShowTipsHero(const SceneObject& target, std::string str, TipsDirection direction,
                             int fontSiz = kUsualFontSize, int spacingY = kUsualSpacing);
    static void HideTips();

    /// Counts what the selected hero wears; else what `urvo` wears; else `equip` alone.
    static SetText coordinateToString(const UserRoleVO* urvo, const UserEquipVO& equip);
    static std::string GetEquipTips(const UserRoleVO* ur, const UserEquipVO& uevo, bool isEquiped);

    static void describe(Members<Tooltips>& members);

protected:
    void onUpdate() override;

private:
    static Tooltips& open(const SceneObject& target, std::string str, int fontSize, int spacing);

    Label& content() const { return label("label_tips"); }
    void place(const SceneObject& target, TipsDirection direction);
    void placeBeside(float targetWidth);
    void moveBy(Vec2 distance);

    static inline Ref<Tooltips> _go;
    TipsDirection _dir = TipsDirection::Below;
};

}  // namespace velmora

#pragma once

#include <memory>

#include "platform/base/Ref.h"
#include "player/records/UserEquipVO.h"

namespace velmora {

class StrengthVL;
class StrengthDiffVL;

/// Opens the strengthening screen, which lists a role's pieces or the unworn ones, and the view of one piece.
class StrengthController {
public:
    /// Where the view of one piece returns to.
    enum OpenType { FromMainPage = 0, FromAvatarPanel = 1, FromTasks = 2 };

    static StrengthController& instance();

    /// The strengthening screen, on the tab shown last.
    void ShowView();
    void HideView();
    /// False when the strengthening screen is not open.
    bool SetViewVisible(bool visible);
    /// Shows or hides the main character's panel that the view of one piece was opened from. False without one.
    bool SetDiffViewVisible(bool visible);

    /// Replaces any open view of one piece.
    void ShowDiffView(std::shared_ptr<UserEquipVO> data, int openType);
    /// Unless forced, returns the player to where the view was opened from.
    void HideDiffView(bool forceClose);
    void UpdateRightDiff(int page);
    void PlayLightBackground();

    bool isShown() const;

private:
    Ref<StrengthVL> _view;
    Ref<StrengthDiffVL> _diff;
};

}  // namespace velmora

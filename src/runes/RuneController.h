#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "player/records/RuneVO.h"

namespace velmora {

class DialogRuneLvUp;
class DialogRuneStrength;
class RuneDescView;
class RuneView;
class UserHeroVO;
class UserRoleVO;

/// Opens and closes the rune screens. What runes add and how they read is in player/records/RuneAttributes.h and
/// RuneTexts.h, and who wears them in player/FreeRunes.h.
class RuneController {
public:
    static RuneController& instance();

    /// Opens the rune panel, empty until `RuneModel::RefreshHeroRunes` says whose slots it shows. An open panel is
    /// closed first, and the close callback forgotten: register it afterwards.
    void ShowRuneView();
    /// Runs the close callback and closes the panel; nothing when none is open.
    void HideRuneView();
    void OnRuneViewClose(Callback c) { _onRuneViewClose = std::move(c); }
    /// Fills the open panel again for the unit that the model names.
    void RefreshRuneView();
    /// Without an open panel the town opens instead.
    void RuneViewVisible(bool v);
    /// The panel, or null.
    RuneView* runeView() const;

    /// A hero's, with the heroes that the panel may page through.
    void ShowRuneViewForHero(const std::shared_ptr<UserHeroVO>& hero,
                             const std::vector<std::shared_ptr<UserHeroVO>>& heroes, Callback onClose);

    /// The level-up dialog on `RuneModel::_cur_Rune_Id`, in place of one that is open; the panel's detail box hides
    /// first.
    void ShowRuneLvUp();
    /// Closes the level-up dialog, and the strengthening dialog beside it, and refreshes the panel.
    void HideRuneLvUp();
    /// Beside the open level-up dialog (nothing without it): the level to strengthen up to, or the rune before and
    /// after a run.
    void ShowRuneStrengrh();
    void ShowRuneStrengrhRes();
    /// Closes the strengthening dialog, then calls `c` when given; nothing when it is not open.
    void HideRuneStrengrh(Callback c = {});
    /// The open dialogs, or null.
    DialogRuneLvUp* lvUpDialog() const;
    DialogRuneStrength* strengthDialog() const;
    /// Divination (page 0) and combining (page 1), on a rune or none.
    void ShowCombine(int page, const std::shared_ptr<RuneVO>& rvo);

    /// The catalogue of every set, opened at the set that the panel shows.
    void ShowDesc();
    void HideDesc();

private:
    void openStrengthDialog(bool showsResult);

    Ref<RuneView> _rune_view;
    Ref<DialogRuneLvUp> dialogRuneLvUp;
    Ref<DialogRuneStrength> dialogRuneStrength;
    Callback _onRuneViewClose;
    Ref<RuneDescView> runeDescView;
};

}  // namespace velmora

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "player/records/RuneVO.h"
#include "screen/View.h"

namespace velmora {

class SonItemPlayerRuneSlot;
class UserHeroVO;
class UserRoleVO;

/// The rune panel: the slots of the main character or of one hero with the sets they complete on the left, and on
/// the right every set or the free runes of one set. The unit is the one that `RuneModel` names.
class RuneView : public View {
public:
    /// How many completed sets the rows under the slots name.
    static constexpr int kSetRows = 3;
    /// What the caption of the set list counts the free runes against.
    static constexpr int kRuneRoom = 700;

    void Init();
    /// Fills the panel for the unit that the model names.
    void InitBaseInfo();
    /// After an equip or an unload.
    void RefreshRunePanel();
    void SetRuneDetailShow(bool isshow);
    /// The slots and the set rows. `isEffect` plays the effects of a rune put on and of a set completed.
    void InitHeroRuneInfos(bool isRefresh, bool isEffect);
    /// The right side: the sets, or the free runes of `suit_id`. `isTop` scrolls to the top.
    void InitSuitPanel(bool isTop);
    void InitHeroRuneSuit();
    void InitHeroRuneList();
    void UpdateRuneRender();
    /// Puts the rune with this id into the chosen slot or, with none chosen, into its own.
    void OnEquipRunes(const std::string& runes);
    void pre() { pageHeroes(-1); }
    void next() { pageHeroes(1); }

    /// The panel last initialised, for its cells and dialogs.
    static RuneView* instance();

    std::shared_ptr<UserHeroVO> _selected_uhvo;
    std::shared_ptr<UserRoleVO> _selected_urvo;
    RuneList equiped_runes;
    int suit_id = 0;
    bool tog_suit_panel = true;
    std::array<int, kSetRows> old_ids{};
    /// The free runes of every set, as the set list last counted them.
    int count = 0;

protected:
    void onDestroy() override;

private:
    std::vector<SonItemPlayerRuneSlot*> rune_slots() const;
    bool isRole() const;
    RuneList unitRunes() const;
    void showPortrait();
    void pageHeroes(int direction);
    void showHelp();
};

}  // namespace velmora

#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserHeroVO.h"

namespace velmora {

class ComposeGemView;
class EquipStrengthenView;

/// Whose worn pieces the turn buttons step through: nobody's, the main character's or a hero's.
struct PieceOwner {
    bool mainCharacter = false;
    std::shared_ptr<UserHeroVO> hero;

    static PieceOwner none() { return {}; }
    static PieceOwner theMainCharacter() { return {.mainCharacter = true}; }
    static PieceOwner of(std::shared_ptr<UserHeroVO> hero) { return {.hero = std::move(hero)}; }
    bool any() const { return mainCharacter || hero; }
};

/// The screen that works on one piece: feeding it, resonance and gems, with the turn buttons through what its owner
/// wears.
class EquipStrengthenController {
public:
    static EquipStrengthenController& instance() {
        static EquipStrengthenController controller;
        return controller;
    }

    /// Where closing the screen returns to.
    enum Page { kBag = 0, kAvatarPanel = 1, kHeroScreen = 2 };

    /// An open screen is closed first.
    void ShowView(std::shared_ptr<UserEquipVO> equipVO, int page, PieceOwner owner);
    /// The strengthen action of a piece's tip (`EquipCompareTipsLeft::ShowTips_Hero`): this screen on the piece.
    static Callback strengthenAction(std::shared_ptr<UserEquipVO> piece, int page, PieceOwner owner);
    /// `goBack` returns to where the screen was opened from.
    void HideView(bool goBack = true);
    bool isShown() const;

    /// After a level-up: redraws the piece, its attributes and the bar.
    void RefreshLeftInfo();
    /// After a gem went into or out of a socket: the screen goes on with the store's record of the piece, which the
    /// reply changed, should the store have replaced it meanwhile. Nothing is redrawn.
    void RefreshViewEquipVO();
    /// The bar, after the material picker closed.
    void UpdateProcess();
    /// After the equipment picker chose a resonance material.
    void UpdateResoanteEquip();
    /// After a gem composition.
    void UpdateGemList();
    /// Over the screen: merges three gems of that kind and level.
    void ShowComposeGemView(int level, int type, int page);
    /// While a re-roll waits to be kept, the piece stays: the turn buttons go.
    void DisableTurnBtn();
    /// They come back where there is more than one piece to step through.
    void EnableTurnBtn();

    int _page = kBag;
    int equipID = 0;
    /// The piece chosen as resonance material; 0 for none.
    int selectEquipId = 0;
    std::shared_ptr<UserEquipVO> equipVO;

private:
    Ref<EquipStrengthenView> _view;
    Ref<ComposeGemView> cgView;
};

}  // namespace velmora

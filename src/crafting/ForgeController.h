#pragma once

#include "foundation/config/rows/ItemRows.h"
#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace velmora {

class ForgeView;
class ForgeGamesView;

/// Opens the forge and its timing game.
class ForgeController {
public:
    static ForgeController& instance();

    /// Fetches the forge record first. `specifiedId` is a recipe to put first and choose; 0 for none.
    void ShowForgeView(int specifiedId = 0, Callback opened = {});
    void HideView();
    /// False when the forge is not open.
    bool SetViewVisible(bool visible);
    /// The timing game reads the alchemy record, which must have been fetched.
    /// `stayBeneath`: the screen that opened the game stays open under it, and the game goes back to it.
    void ShowForgeGamesView(bool stayBeneath = false);
    void HideGamesView();
    /// One turn of the timing game, whose stretch is the grade of a suffix roll.
    void ShowSuffixGame(CallbackOf<int> graded);
    bool isShowingGame() const;
    bool isShowingForge() const;

    /// Whether the player holds the material for the next forge of the recipe.
    static bool IsMaterialEnough(const config_forge& config);

private:
    Ref<ForgeView> _view;
    Ref<ForgeGamesView> _games;
};

}  // namespace velmora

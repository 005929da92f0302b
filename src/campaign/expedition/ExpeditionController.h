#pragma once

#include "platform/base/Ref.h"

namespace velmora {

class ExpeditionSubView;
class ExpeditionView;

/// Opens the expedition's map and its level pop-up, and runs a level's fight.
class ExpeditionController {
public:
    static ExpeditionController& instance();

    /// Loads the record first. When that fails and no other screen is open, the main page is shown.
    void ShowView();
    void HideView();
    /// The pop-up of `ExpeditionModel::selectIndex`.
    void ShowSubView();
    void HideSubView();
    void UpdateList();

    /// Opens the current level's box, and shows what it held.
    void openBox();
    /// Fights the selected level with the line-up as it stands, and reports the outcome.
    void fightDungeon();

private:
    void openMap();

    Ref<ExpeditionView> _view;
    Ref<ExpeditionSubView> _sub;
};

}  // namespace velmora

/*
 * Shows a grid of hero cards, remembers the one clicked and reports its type through the callback.
 * Clicks only set chosenType_ and move the mark; the callback runs in closeWith, where confirming,
 * closing and being replaced by another picker all end.
 */
#include "lineup/pickers/SelectOneHeroVL.h"

#include <utility>

#include "foundation/text/Lan.h"
#include "heroes/HeroInfoView.h"
#include "lineup/UnitFace.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "player/records/UserHeroVO.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr int kNobody = 0;

}  // namespace

void SelectOneHeroVL::showSelectOneHero(CallbackOf<int> selectCallBack, Heroes heros, std::string title,
                                        std::string desc) {
    // The earlier picker answers its own caller with 0 before _view is given to the new one.
    if (isOpen(_view)) _view->closeWith(kNobody);
    _view = openScreen<SelectOneHeroVL>("SelectOneHero/SelectOneHero");
    _view->_callback = std::move(selectCallBack);
    _view->label("label_title").setText(std::move(title));
    _view->label("label_desc").setText(std::move(desc));
    _view->init();
    _view->installData(heros);
}

void SelectOneHeroVL::init() {
    onClick("btn_close", [this] { closeWith(kNobody); });
    onClick("btn_select", &SelectOneHeroVL::select);
}

void SelectOneHeroVL::installData(const Heroes& heros) {
    for (const auto& hero : heros) {
        SceneObject& cell = object("render").clone(&object("Grid"));
        cell.setActive(true);
        showUnitFace(cell, *hero, heroPortrait(*hero));
        SceneObject& portrait = findNamed(cell, "image");
        // The cell is captured by reference, so it must stay in the grid for as long as its button
        // can be clicked.
        portrait.require<Button>().onClick = bind(this, [this, &cell, type = hero->heroType] {
            chosenType_ = type;
            mark(cell);
        });
        onLongPress(portrait, [hero] { HeroInfoView::ShowHeroDetails(hero); });
    }
    grid("Grid").reposition();
    scrollView("Scroll View").resetPosition();
}

void SelectOneHeroVL::mark(const SceneObject& chosen) {
    for (SceneObject* cell : object("Grid").children())
        findNamed(*cell, "sprite_s").setActive(cell == &chosen);
}

void SelectOneHeroVL::select() {
    // Without a choice the picker stays open and the callback remains pending.
    if (!chosenType_) return MessageText::AddMessageText(lan("UI_select_one_hero_no_one_selected"));
    closeWith(*chosenType_);
}

void SelectOneHeroVL::closeWith(int heroType) {
    // Closed first, so that the callback may open another.
    close();
    // The callback leaves the member before it runs, so the picker no longer holds it while the
    // caller's code is at work.
    std::exchange(_callback, {})(heroType);
}

}  // namespace velmora

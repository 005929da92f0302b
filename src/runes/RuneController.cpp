/*
 * Keeps one reference per rune screen and opens each by closing its predecessor first. Screens
 * close with the one they depend on: the catalogue with the panel, the strengthening dialog with
 * the level-up dialog, which then refreshes the panel. The combining screen holds its own
 * reference, so calls for it are only passed on.
 */
#include "runes/RuneController.h"

#include "mainpage/MainPageController.h"
#include "player/RuneModel.h"
#include "player/UserModel.h"
#include "runes/DialogRuneLvUp.h"
#include "runes/DialogRuneStrength.h"
#include "runes/RuneCombineDivination.h"
#include "runes/RuneDescView.h"
#include "runes/RuneView.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

constexpr std::string_view kPanelTemplate = "Rune/PlayerRunePanel";
constexpr std::string_view kCatalogueTemplate = "Rune/RuneDesc";
constexpr std::string_view kLvUpTemplate = "Rune/DialogRuneLevelUp";
constexpr std::string_view kStrengthTemplate = "Rune/DialogRuneStrength";

}  // namespace

RuneController& RuneController::instance() {
    static RuneController controller;
    return controller;
}

// The reference may outlast its screen, so it is tested before the pointer is handed out.
RuneView* RuneController::runeView() const {
    return isOpen(_rune_view) ? _rune_view.get() : nullptr;
}

void RuneController::ShowRuneView() {
    HideRuneView();
    // Comes after the close, so an open panel still runs its own callback; what is dropped is one
    // registered while no panel was open.
    _onRuneViewClose = {};
    RuneModel::instance().cur_select_Pos = RuneModel::kNoSlot;
    _rune_view = openScreen<RuneView>(kPanelTemplate);
    _rune_view->Init();
}

void RuneController::HideRuneView() {
    if (!closeScreen(_rune_view)) return;
    HideDesc();
    // The callback is taken out before it runs, so it may open or close the panel itself without
    // being called twice.
    if (_onRuneViewClose) std::exchange(_onRuneViewClose, {})();
}

void RuneController::RefreshRuneView() {
    if (RuneView* view = runeView()) view->InitBaseInfo();
}

void RuneController::RuneViewVisible(bool v) {
    RuneView* view = runeView();
    if (!view) return MainPageController::instance().showMainPage(true);
    view->object().setActive(v);
    if (v) view->InitBaseInfo();
}

void RuneController::ShowRuneViewForHero(const std::shared_ptr<UserHeroVO>& hero,
                                         const std::vector<std::shared_ptr<UserHeroVO>>& heroes, Callback onClose) {
    ShowRuneView();
    // Must follow ShowRuneView(), which forgets any callback; the hero's runes come last, once the
    // panel exists to show them.
    OnRuneViewClose(std::move(onClose));
    RuneModel::instance().RefreshHeroRunes(hero, &heroes);
}

void RuneController::ShowRuneLvUp() {
    if (RuneView* view = runeView()) view->SetRuneDetailShow(false);
    HideRuneLvUp();
    dialogRuneLvUp = openScreen<DialogRuneLvUp>(kLvUpTemplate);
    dialogRuneLvUp->Init();
}

void RuneController::HideRuneLvUp() {
    // Stops here when no dialog was open, so ShowRuneLvUp() refreshes the panel only if it
    // replaces one.
    if (!closeScreen(dialogRuneLvUp)) return;
    HideRuneStrengrh();
    RefreshRuneView();
}

void RuneController::ShowRuneStrengrh() {
    openStrengthDialog(false);
}

void RuneController::ShowRuneStrengrhRes() {
    openStrengthDialog(true);
}

void RuneController::openStrengthDialog(bool showsResult) {
    HideRuneStrengrh();
    if (!lvUpDialog()) return;
    dialogRuneStrength = openScreen<DialogRuneStrength>(kStrengthTemplate);
    // The common setup runs before either of the two modes fills the dialog.
    dialogRuneStrength->Init();
    showsResult ? dialogRuneStrength->InitStrengthRes() : dialogRuneStrength->InitStrengthChoose();
}

void RuneController::HideRuneStrengrh(Callback c) {
    if (closeScreen(dialogRuneStrength) && c) c();
}

DialogRuneLvUp* RuneController::lvUpDialog() const {
    return isOpen(dialogRuneLvUp) ? dialogRuneLvUp.get() : nullptr;
}

DialogRuneStrength* RuneController::strengthDialog() const {
    return isOpen(dialogRuneStrength) ? dialogRuneStrength.get() : nullptr;
}

void RuneController::ShowCombine(int page, const std::shared_ptr<RuneVO>& rvo) {
    RuneCombineDivination::ShowCombine(page, rvo);
}

void RuneController::ShowDesc() {
    HideDesc();
    runeDescView = openScreen<RuneDescView>(kCatalogueTemplate);
    runeDescView->Init();
}

void RuneController::HideDesc() {
    closeScreen(runeDescView);
}

}  // namespace velmora

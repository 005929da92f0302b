/*
 * Runs the handbook screen: an element tab filters the hero table into the list, and a click on a
 * cell points the pop-up at that hero. The chosen hero lives in ch, currentHeroID, uhvo and
 * hadHero, which have to change together before the drawing methods read them. Init wires the
 * controls first, then takes the starting hero from the given record and opens on the comments
 * tab.
 */
#include "heroes/HandBookView.h"

#include <algorithm>

#include "common/tooltips/Tooltips.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "heroes/HandBookController.h"
#include "heroes/HandBookListRender.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/RoleMercenaryModel.h"
#include "screen/list/UIList.h"

namespace velmora {
namespace {

/// The elements that have a tab, with the sprite of each: fire, ice, thunder, chaos and holy.
constexpr std::array<std::pair<int, std::string_view>, 5> kElements{
    {{2, "sh_huoyan"}, {3, "sh_bingleng"}, {4, "sh_shandian"}, {5, "sh_hundun"}, {6, "sh_shensheng"}}};
constexpr std::array<std::string_view, 3> kPopupTabs{"toggle_info", "toggle_evaluate", "toggle_history"};

// Element 2 has the tab "toggle_2"; the scene's objects must be named this way.
std::string elementTab(int attrType) {
    return fmt::format("toggle_{}", attrType);
}

}  // namespace

void HandBookView::Init(const UserHeroVO& vo) {
    wayOut("btn_return", &HandBookView::OnReturn);
    label("Label_null").setKey("UI_noEvaluate");
    caption("toggle_info").setKey("UI_HeroInfo");
    caption("toggle_evaluate").setKey("UI_HeroEvaluate");
    caption("toggle_history").setKey("UI_HeroHistory");
    label("LabelRoot/Label_title").setKey("UI_HeroHandBook");
    label("Label_heroCount")
        .setText(fmt::format("{} {}/{}", lan("UI_HeroHandBook"), RoleMercenaryModel::instance().userHeros.size(),
                             tables().heroDic.size()));

    onClick("Panel_PopUp/btn_close", [this] { hide("Panel_PopUp"); });
    onClick("btn_next", &HandBookView::nextPage);
    onClick("btn_last", &HandBookView::lastPage);
    toggle("toggle_info").whenChosen(bind(this, &HandBookView::ShowInfoTab));
    toggle("toggle_evaluate").whenChosen(bind(this, &HandBookView::ShowEvaluateTab));
    toggle("toggle_history").whenChosen(bind(this, &HandBookView::ShowHistoryTab));
    // The element is captured by value, because the handler runs long after the loop variable is
    // gone.
    for (const auto& [attrType, sprite] : kElements)
        toggle(elementTab(attrType)).whenChosen(bind(this, [this, attrType = attrType] { selectElement(attrType); }));

    // The hero is set before anything is drawn: settleOwnership looks it up by currentHeroID, and
    // the tabs and pop-up read ch.
    ch = vo.config();
    currentHeroID = ch->id;
    settleOwnership();
    showHistoryTab();
    for (const auto& [attrType, sprite] : kElements)
        toggle(elementTab(attrType)).setValue(attrType == ch->attrType);
    // Without a tab for the hero's element the list stays unfilled until the player picks a tab.
    if (has(elementTab(ch->attrType))) selectElement(ch->attrType);

    UpdateInfo();
    OpenEvaPopup();
}

void HandBookView::OnReturn() {
    Tooltips::HideTips();
    HandBookController::instance().HideView();
}

UIList& HandBookView::list() const {
    return component<UIList>("Scroll View");
}

void HandBookView::selectElement(int attrType) {
    SceneObject& marker = object("select");
    marker.setActive(true);
    marker.setLocalPosition(object(elementTab(attrType)).localPosition());
    UpdateHeroList(attrType);
}

void HandBookView::UpdateHeroList(int attrType) {
    list().onSelect(this, &HandBookView::OnRenderSelected);
    std::vector<Row<config_hero>> heroes;
    for (const Row<config_hero>& row : tables().heroDic.rows())
        if (row->attrType == attrType) heroes.push_back(row);
    // Highest rank first, with equal ranks left in table order: ranks 3, 5, 3 become 5, 3, 3 and
    // the two threes keep their places.
    std::ranges::stable_sort(heroes, [](const auto& a, const auto& b) { return a->rank > b->rank; });
    list().show(std::move(heroes));
}

void HandBookView::onUpdate() {
    // Marks follow the hero id rather than the clicked cell, so a cell that receives another row,
    // or a list refilled by a tab, is right again at the next update.
    for (HandBookListRender* cell : list().cells<HandBookListRender>())
        cell->show("Sprite_mark", cell->item()->id == currentHeroID);
}

void HandBookView::OnRenderSelected(HandBookListRender& cell) {
    // OpenPopup takes its title and element sprite from ch, so ch has to change first.
    ch = cell.item();
    OpenPopup();
    currentHeroID = ch->id;
    // Shown at once on the new cell; the old cell loses its mark in onUpdate.
    cell.show("Sprite_mark");
    settleOwnership();
    // The page and the story tab belong to the hero that was shown before.
    page = 0;
    showHistoryTab();
    UpdateInfo();
}

// Call it after each change of currentHeroID. uhvo is null for a hero the player lacks.
void HandBookView::settleOwnership() {
    uhvo = RoleMercenaryModel::instance().hero(currentHeroID);
    hadHero = uhvo != nullptr;
}

void HandBookView::showHistoryTab() {
    show("toggle_history", !ch->stroy().empty());
}

void HandBookView::OpenPopup() {
    show("Panel_PopUp");
    choosePopupTab("toggle_info");
    label("Panel_PopUp/Label_title").setText(ch->name());
    // Matches on the first half of each pair: attrType 5 finds "sh_hundun".
    const auto element = std::ranges::find(kElements, ch->attrType, &std::pair<int, std::string_view>::first);
    if (element != kElements.end()) sprite("Sprite_type").setSprite(element->second);
}

// OpenPopup always selects the information tab, so the comments tab is chosen after it.
void HandBookView::OpenEvaPopup() {
    OpenPopup();
    choosePopupTab("toggle_evaluate");
}

// Turns the toggle on and recolours all three captions, white for the chosen one. The dim colour
// is read from the label "Label_color", so it is set in the scene and not here.
void HandBookView::choosePopupTab(std::string_view toggleName) {
    toggle(toggleName).setValue(true);
    const Color dim = label("Label_color").color();
    for (const std::string_view tab : kPopupTabs)
        caption(tab).setColor(tab == toggleName ? Color::white() : dim);
}

void HandBookView::ShowInfoTab() {
    choosePopupTab("toggle_info");
    show("InfoRoot");
    hide("EvaluateRoot");
    hide("HistoryRoot");
}

void HandBookView::ShowHistoryTab() {
    choosePopupTab("toggle_history");
    hide("InfoRoot");
    hide("EvaluateRoot");
    show("HistoryRoot");
    UpdateHistory();
}

void HandBookView::UpdateHistory() {
    label("HistoryRoot/Label").setText(ch->stroy());
    // Otherwise a new story could open at the point to which the last one was scrolled.
    scrollView("HistoryRoot/Scroll View").resetPosition();
}

}  // namespace velmora

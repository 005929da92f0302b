/*
 * Draws the player's expedition from the model's record and turns taps into calls on the model and
 * the controllers. Init wires the buttons once and then draws; InitList copies the current level
 * out of the record and redraws the treasure map and the level cells from it. A reset comes back
 * through showFreshRun, which draws over the same cells, so the drawing code has to undo what an
 * earlier run left there. How the player leaves is kept in return_show_before, which onDestroy
 * reads later.
 */
#include "campaign/expedition/ExpeditionView.h"

#include <algorithm>
#include <optional>

#include "campaign/WayBack.h"
#include "campaign/expedition/ExpeditionController.h"
#include "campaign/expedition/ExpeditionMap.h"
#include "campaign/expedition/ExpeditionModel.h"
#include "campaign/expedition/ExpeditionRankView.h"
#include "campaign/tower/SkyTowerModel.h"
#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

constexpr int kDiamonds = 5, kEnergy = 6, kSummonScroll = 14, kSoulShard = 45;
constexpr int kFirstHeroShard = 1001, kLastHeroShard = 9999;
constexpr const char* kOpenedSuffix = "_x";
constexpr Vec3 kPrizeScale{0.5f, 0.5f, 1}, kPrizePlace{-3.5f, 11, 0};
constexpr Color kMapOwned{1, 1, 1}, kMapLacking{0, 0, 0};

/// The award that a box advertises: the last of the precious ones, except that soul shards never outshine diamonds.
std::optional<ItemVO> prizeAmong(const JsonData& awards) {
    // Later awards replace earlier ones. Diamonds followed by a soul shard stay diamonds, but
    // diamonds, energy and then a soul shard end as the soul shard, because only the prize held at
    // that moment is compared. With no match the result is empty.
    std::optional<ItemVO> prize;
    for (const JsonData& award : awards.elements()) {
        if (ItemType(award["type"].toInt()) != ItemType::item) continue;
        const int id = award["id"].toInt();
        const bool isPrecious =
            id == kDiamonds || id == kEnergy || id == kSummonScroll || (id >= kFirstHeroShard && id <= kLastHeroShard);
        if (isPrecious || (id == kSoulShard && !(prize && prize->id == kDiamonds)))
            prize = ItemVO{.id = id, .count = award["count"].toInt()};
    }
    return prize;
}

// The old icon goes first, since a cell is drawn again after a reset. Without a prize the whole
// bubble is hidden.
void showPrize(Sprite& bubble, const std::optional<ItemVO>& prize) {
    bubble.object().destroyChildren();
    bubble.object().setActive(prize.has_value());
    if (!prize) return;

    ItemRender& icon = ItemRender::CreateWithDepth(bubble.object(), bubble.depth(), *prize);
    Vec3 scale = kPrizeScale;
    // A bubble mirrored by a negative x scale would mirror its icon too. Negating the icon's x as
    // well cancels that: -1 times -0.5 gives 0.5 again.
    if (bubble.object().localScale().x < 0) scale.x = -scale.x;
    icon.object().setLocalScale(scale);
    icon.object().setLocalPosition(kPrizePlace);
    if (prize->count > 1) icon.SetLabel(std::to_string(prize->count));
}

void showBox(const SceneObject& cell, const ExpeditionLevel& level, bool isOpened) {
    auto& box = findNamed(cell, "sprite_bottom").require<Sprite>();
    // The suffix is stripped before it is added, so a redraw never doubles it and a box opened in
    // the last run can close again: "a_x" becomes "a", then "a_x" only if opened.
    box.setSprite(text::replaceAll(box.spriteName(), kOpenedSuffix, "") + (isOpened ? kOpenedSuffix : ""));
    showPrize(findNamed(cell, "Sprite_diaoluo").require<Sprite>(), prizeAmong(level.awards()));
}

void showRules() {
    MessageBox& box = MessageBox::showMessage(tables().constant("yuanZhenDesc"), MessageBox::kOk);
    box.label("label_message").alignment = Alignment::Left;
}

}  // namespace

void ExpeditionView::Init() {
    onClick("btn_desc", showRules);
    onClick("btn_return", &ExpeditionView::leave);
    onClick("btn_reset", &ExpeditionView::askToReset);
    onClick("btn_treasure", &ExpeditionView::openTreasureMap);
    onClick("btn_rank", [this] {
        ExpeditionModel::instance().GetExpeditionStatistics(bind(this, &ExpeditionView::showStatistics));
    });

    // The constant holds two numbers, the item's id and the amount needed. Both must be read
    // before InitList, because showTreasureMaps uses them.
    const auto treasureMap = text::split(tables().constant("openTreasureMap"), ',');
    openTreasureMapID = parseInt(treasureMap.at(0));
    openTreasureMapNeed = parseInt(treasureMap.at(1));

    // This precedes InitList, which may centre the map on the current level. Once all levels are
    // cleared nothing is centred, and the map stays at its start.
    map().showStart();
    InitList();
    showResetsLeft();
}

void ExpeditionView::InitList() {
    const ExpeditionVO& record = ExpeditionModel::instance().record();
    // showLevel compares each index with this copy, so it is refreshed before the loop. With 3
    // levels all cleared it is 3, and every cell counts as cleared.
    currentLv = record.currentLv();
    showTreasureMaps();
    for (int index = 0; index < record.levelCount(); ++index)
        showLevel(index);
}

void ExpeditionView::onDestroy() {
    if (!return_show_before) wayBack::closeWaitingScreens(false);
}

ExpeditionMap& ExpeditionView::map() const {
    return object("bg").getOrAdd<ExpeditionMap>();
}

void ExpeditionView::showLevel(int index) {
    const ExpeditionLevel level = ExpeditionModel::instance().record().level(index);
    const bool isCleared = index < currentLv;
    // The cells are existing children of render_root, one needed for each level; those past the
    // last level are left as they are.
    SceneObject& cell = object("render_root").childAt(index);
    cell.setActive(true);
    if (level.type() == ExpeditionLevelType::Box) showBox(cell, level, isCleared);

    auto& button = findNamed(cell, "sprite_bottom").require<Button>();
    // Only cleared levels refuse taps. Levels further ahead can still be tapped, and selectLevel
    // decides what that does.
    button.setInteractable(!isCleared);
    // Cells are reused after a reset, so without this each redraw would add one more handler and a
    // tap would select the level several times.
    button.onClick.clear();
    button.onClick.add(bind(this, [this, index] { selectLevel(index); }));

    // The pass mark is optional in a cell, whereas the current-level marker is expected in each
    // one.
    if (SceneObject* mark = cell.find("sprite_pass")) mark->setActive(isCleared);
    SceneObject& marker = findNamed(cell, "sprite_curr");
    marker.setActive(index == currentLv);
    if (index == currentLv) map().centreOn(marker);
}

void ExpeditionView::showTreasureMaps() {
    const int owned = UserModel::instance().GetItemsCount(openTreasureMapID);
    label("btn_treasure/label_count").setText(std::to_string(owned));
    show("huangse", owned >= openTreasureMapNeed);

    // Capped at the amount needed, then counted down across the markers. With 2 owned of 5 the
    // first two markers are lit and the rest are dark; with 9 owned it starts from 5.
    int lit = std::min(owned, openTreasureMapNeed);
    for (const SceneObject* marker : object("split_root").children())
        marker->require<Widget>().setColor(lit-- > 0 ? kMapOwned : kMapLacking);
}

void ExpeditionView::showResetsLeft() {
    const int resets = ExpeditionModel::instance().resetsLeft();
    caption("btn_reset").setText(lan("UI_role_mercenary_btn_1") + " (" + std::to_string(resets) + ")");
}

void ExpeditionView::selectLevel(int index) {
    ExpeditionModel& expedition = ExpeditionModel::instance();
    // The index is stored first so that selectedLevel() refers to the tapped level.
    expedition.selectIndex = index;
    const ExpeditionLevelType type = expedition.selectedLevel().type();
    // A box opens at once only when it is the current level. With currentLv 3, tapping a box at 3
    // opens it, while a box at 5 brings up the sub view, as fights do. Other types do nothing.
    if (type == ExpeditionLevelType::Box && index == currentLv)
        ExpeditionController::instance().openBox();
    else if (type == ExpeditionLevelType::Box || type == ExpeditionLevelType::Fight)
        ExpeditionController::instance().ShowSubView();
}

void ExpeditionView::openTreasureMap() {
    // The model calls back when the merge is done. The awards are taken from the tower's model,
    // and the map count is drawn again because it may have changed.
    ExpeditionModel::instance().OpenTreasureMap(bind(this, [this] {
        GetSomethingView::showAwards(SkyTowerModel::instance().GetMergeAwards());
        showTreasureMaps();
    }));
}

void ExpeditionView::askToReset() {
    if (ExpeditionModel::instance().resetsLeft() < 1) return MessageText::AddMessageText(lan("UI_expedition_reset_0"));

    // Two steps are nested here: confirming the box sends the reset, and the model's answer then
    // runs showFreshRun.
    const Callback reset = bind(
        this, [this] { ExpeditionModel::instance().ResetUserExpedition(bind(this, &ExpeditionView::showFreshRun)); });
    MessageBox::showMessage(lan("UI_expedition_reset_1"), MessageBox::kOk, reset, MessageBox::kCancel);
}

// Repeats the drawing part of Init without wiring the buttons again, then shows what the record
// says the reset gave.
void ExpeditionView::showFreshRun() {
    showResetsLeft();
    map().showStart();
    InitList();
    GetSomethingView::showAwardEntries(ExpeditionModel::instance().record().del);
}

void ExpeditionView::showStatistics() {
    // Runs once the statistics requested by btn_rank have come in. An empty ranking gives only a
    // message.
    if (ExpeditionModel::instance().rankArray.empty()) return MessageText::AddMessageText(lan("UI_rank_notOpen"));
    object("RankPanel").getOrAdd<ExpeditionRankView>().open();
}

void ExpeditionView::leave() {
    // During a tutorial no waiting screen is tried, so the flag stays false and the main page is
    // shown. It is set before the view is hidden because onDestroy goes by it.
    if (!TutorialGuideController::Instance().IsTutoring()) return_show_before = wayBack::showWaitingScreen();
    ExpeditionController::instance().HideView();
    if (!return_show_before) MainPageController::instance().showMainPage(true);
}

}  // namespace velmora

/*
 * Runs the break-through shop in one of two modes, fixed by Init: the list of offers with a pop-up
 * over it, or the pop-up of one offer alone. ShowItem puts the offer in tempJD, from which the
 * countdown and the purchase read it. A purchase goes through a message box to the view model, and
 * bought then either redraws the list or leaves. Leaving closes the screen through its controller
 * and brings the town back if returnsToTown says so.
 */
#include "shop/LimitShopView.h"

#include "activities/SevendaysModel.h"
#include "common/items/ItemRender.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/MainPageController.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/list/MostRows.h"
#include "screen/list/UIList.h"
#include "shop/LimitShopRender.h"
#include "shop/LimitShopViewController.h"
#include "shop/LimitShopViewModel.h"
#include "shop/LotteryController.h"

namespace velmora {
namespace {

constexpr int kRechargePage = 2;

}  // namespace

VELMORA_COMPONENT(LimitShopView);

void LimitShopView::Init(const JsonData& jd, bool isMainPage) {
    _isMainPage = isMainPage;
    label("Main/Label_title").setText(lan("UI_limitShopTitle"));
    onClick("btn_return", &LimitShopView::OnClickReturn);
    onClick("Main/btn_addRmb", &LimitShopView::OnAddRmb);
    UserModel::instance().userChange.add(bind(this, &LimitShopView::userChange));

    show("Main", isMainPage);
    show("PopUp", !isMainPage);
    if (isMainPage) {
        ShowAllItems();
    } else {
        ShowItem(jd);
        // Emptied only after ShowItem has taken in the offer.
        LimitShopViewModel::Instance().simpleItemJD = {};
    }
    showDiamonds();
}

void LimitShopView::ShowAllItems() {
    auto& list = component<UIList>("Main/Scroll View");
    list.onSelect(this, &LimitShopView::OnRenderSelected);
    std::vector<JsonData> offers;
    // Reads the list from SevendaysModel each time, so bought has to store the new list there
    // before it calls this.
    for (const JsonData& offer : SevendaysModel::instance().limitShopJD.elements())
        offers.push_back(offer);
    show("Main/label_none", offers.empty());
    list.show(std::move(offers));
}

void LimitShopView::OnRenderSelected(LimitShopRender& cell) {
    ShowItem(cell.shopDataJD);
}

void LimitShopView::ShowItem(const JsonData& jd) {
    tempJD = jd;
    show("PopUp");
    SceneObject& grid = object("PopUp/AwardsRoot/Grid");
    for (SceneObject* icon : grid.children()) {
        icon->setActive(false);
        // Taken out of the grid as well as destroyed, so that the reposition below lays out the
        // new icons alone.
        icon->setParent(nullptr);
        icon->destroy();
    }
    // At most kMostRowsDrawn awards get an icon; the rest of a longer list is not drawn.
    for (const auto& award : recordsOf<ItemVO>(jd["awards"]) | std::views::take(kMostRowsDrawn)) {
        const ItemVO& entry = *award;
        ItemRender& icon = ItemRender::CreateWithDepth(grid, 0, entry);
        icon.SetLabel(" x" + std::to_string(entry.count));
        icon.AddEquipTips();
    }
    component<ScrollView>("PopUp/AwardsRoot/Scroll View").resetPosition();
    grid.require<Grid>().reposition();

    // Over the list, closing only hides the pop-up. When the pop-up was opened alone there is
    // nothing beneath it to return to, so the whole screen goes.
    onClick("PopUp/btn_close", [this] { _isMainPage ? closePopUp() : leave(); });
    label("PopUp/Label_desc").setText(breakShopPackName(jd) + "\n" + lan("UI_gotoLimitShop"));
    label("PopUp/btn_buy/Label").setText(jd["price"].toText());
    // Shows twice the price: an offer at 30 shows 60 here.
    label("PopUp/Label1").setText(std::to_string(2 * jd["price"].toInt()));
    onClick("PopUp/btn_buy", &LimitShopView::confirmPurchase);
}

void LimitShopView::closePopUp() {
    hide("PopUp");
    // Ends the countdown in onUpdate, which needs an offer in tempJD.
    tempJD = {};
}

void LimitShopView::confirmPurchase() {
    // The offer is held by the callback itself, because tempJD may be emptied or replaced before
    // the box is answered. The purchase is thus for the offer that the box named.
    const JsonData offer = tempJD;
    const Callback buy = bind(this, [this, offer] {
        LimitShopViewModel::Instance().buyBreakShopItem(parseInt(offer["heroid"].toText()),
                                                        bind(this, &LimitShopView::bought));
    });
    MessageBox::showMessage(lan("UI_limitShopBuy", offer["price"].toText(), breakShopPackName(offer)), MessageBox::kOk,
                            buy);
}

/// A list that comes back is shown; without one the screen has done its work.
void LimitShopView::bought(const JsonData& data) {
    const JsonData remaining = data["breakShopData"];
    if (remaining.isPresent() && !remaining.toText().empty()) {
        // Stored in both modes, although only the list mode goes on to draw it; the lone pop-up
        // leaves after its purchase.
        SevendaysModel::instance().limitShopJD = remaining;
        if (_isMainPage) {
            closePopUp();
            return ShowAllItems();
        }
    }
    leave();
}

void LimitShopView::OnClickReturn() {
    leave();
}

void LimitShopView::leave() {
    // Read before HideView, which closes this very view; no member may be touched after that call.
    const bool toTown = returnsToTown;
    LimitShopViewController::Instance().HideView();
    if (toTown) MainPageController::instance().showMainPage(true);
}

// The shop stays beneath the recharge screen: were it put aside, a recharge screen that does not open would leave the
// player with none.
void LimitShopView::OnAddRmb() {
    LotteryController::instance().showLottery(kRechargePage, true);
}

void LimitShopView::userChange(UserChangeType type) {
    // Other kinds of change do not touch the diamonds shown here.
    if (type == UserChangeType::info) showDiamonds();
}

void LimitShopView::showDiamonds() {
    // Written to both counters, since Main and PopUp each have their own.
    const std::string diamonds = std::to_string(UserModel::instance().profile().rmb);
    label("Main/btn_addRmb/label_rmb").setText(diamonds);
    label("PopUp/btn_addRmb2/label_rmb2").setText(diamonds);
}

void LimitShopView::onUpdate() {
    if (object("PopUp").isActiveSelf() && tempJD.isPresent())
        label("PopUp/Label_time").setText(breakShopTimeLeft(tempJD));
}

void LimitShopView::onDestroy() {
    // Undoes the subscription made in Init, so that userChange does not call a destroyed view.
    UserModel::instance().userChange.remove(bind(this, &LimitShopView::userChange));
}

}  // namespace velmora

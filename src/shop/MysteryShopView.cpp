/*
 * Draws the shop screen and carries out its purchases and paid refreshes. Init picks a tab, the
 * tab's showTab sets `toggleIndex` and the decorations, and InitList draws the goods from the
 * model's list or, for diamonds, from the config table. A tap on a card asks for confirmation,
 * sends the purchase through the model and ends in `bought`. Meanwhile onUpdate counts down to the
 * deadline of the tab on show and, once it has passed, fetches and runs Init again. Init must
 * therefore bear being called more than once, and `isInitialised_` marks what belongs to the first
 * call alone.
 */
#include "shop/MysteryShopView.h"

#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "crafting/ForgeController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "mainpage/MainPageController.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "pvp/mine/MineController.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "shop/GoldenTouchModel.h"
#include "shop/LotteryController.h"
#include "shop/MysteryShopController.h"
#include "shop/MysteryShopModel.h"
#include "shop/VIPController.h"

namespace velmora {
namespace {

constexpr int kRechargePage = 2;
// The first part of a price such as "1_200", which costs 200 diamonds. A price with another first
// part is treated as gold.
constexpr std::string_view kDiamondsCode = "1";
/// The third part of a price that names the book essence, which has a price icon of its own.
constexpr std::string_view kBookEssence = "86";
// `saleOff` is the number of tenths still to pay, not the share taken off: 8 means the player pays
// 80%.
constexpr int kTenths = 10;

struct Shopkeeper {
    std::string_view picture;
    bool isMirrored;
    Vec3 place;
};

constexpr Shopkeeper kMerchant{"npc/ditu_02", false, {-444, -49, 0}};
constexpr Shopkeeper kArmourer{"npc/ditu_01", true, {-444, -28, 0}};

// In the order of kLucky, kMystery, kEquipment and kDiamond, because a tab's type is used as its
// index here.
constexpr std::array<std::string_view, 4> kTabs{"toggle_lucky", "toggle_shop", "toggle_equip", "toggle_diamond"};

std::string cellName(int index) {
    return "render" + std::to_string(index);
}

/// The price icon: that of the item named by a third part, or of diamonds or gold.
std::string_view priceIcon(const std::vector<std::string>& price) {
    // A third part decides the icon by itself, whatever the first part says.
    if (price.size() >= 3) return price[2] == kBookEssence ? "jh02" : "jh01";
    return price.at(0) == kDiamondsCode ? "zuanshi" : "jinbi";
}

/// "8折" in simplified Chinese, and the share taken off elsewhere, "-20%".
std::string discountText(int saleOff) {
    if (Lan::instance().nowLan == Lan::kSimplifiedChinese) return lan("UI_saleOff", saleOff);
    return lan("UI_saleOff", formatText("-{0:P0}", 1 - double(saleOff) / kTenths));
}

int listedAmount(const std::vector<std::string>& price) {
    return parseInt(price.at(1));
}

MysteryShopModel& model() {
    return MysteryShopModel::instance();
}

}  // namespace

VELMORA_COMPONENT(MysteryShopView);

void MysteryShopView::Init(int toggleIndex, bool isLucky) {
    // kFromMine has the same value as kDiamond, 3, so it counts as the mine's request on the first
    // call only. The calls after a restocking pass kEquipment or kMystery.
    if (toggleIndex == kFromMine && !isInitialised_) {
        isMine = true;
        toggleIndex = kEquipment;
    }
    this->toggleIndex = toggleIndex;
    this->isLucky = isLucky;
    // Fixed on the first call, because a restocking passes `isLucky` as false and would otherwise
    // turn the way back to the main page. The mine comes before lucky mode when both hold.
    if (!isInitialised_) wayBack_ = isMine ? WayBack::Mine : isLucky ? WayBack::Beneath : WayBack::MainPage;

    onClick("btn_return", &MysteryShopView::OnClickReturn);
    onClick("btn_addRmb", &MysteryShopView::OnAddRmb);
    onClick("btn_addCoin", &MysteryShopView::OnAddCoin);
    for (int type = kLucky; type <= kDiamond; ++type) {
        // Init runs again after each restocking, and without this the handlers of the earlier call
        // would still be there, drawing the tab more than once.
        tab(type).onChange.clear();
        tab(type).whenChosen(bind(this, [this, type] { showTab(type); }));
    }

    // A restocking brings back what lucky mode put away.
    for (const std::string_view name : kTabs)
        show(name);
    sprite("btn_addRmb").setSprite("button_plus");
    button("btn_addRmb").setEnabled(true);

    // The shop still counts as open in the very second it closes, in step with countDown, which
    // acts only once the time left is below zero.
    const bool isLuckyShopOpen = model().closeTime >= TimeFormatUtil::serverTime();
    if (!isLuckyShopOpen) {
        hide(kTabs[kLucky]);
        // Whatever is asked for other than equipment lands on the mystery tab, including a lucky
        // tab that is no longer there.
        chooseTab(toggleIndex == kEquipment ? kEquipment : kMystery);
    } else if (!isLucky) {
        chooseTab(kLucky);
    } else {
        // Lucky mode leaves a single tab and also takes away the way to buy diamonds from here.
        for (const int other : {kMystery, kEquipment, kDiamond})
            hide(kTabs[std::size_t(other)]);
        sprite("btn_addRmb").setSprite("");
        button("btn_addRmb").setEnabled(false);
        chooseTab(kLucky);
    }
    // Comes after the tabs are shown or hidden, so that the row closes up over the hidden ones.
    grid("ToggleRoot").reposition();

    UserModel::instance().userChange.add(bind(this, &MysteryShopView::userChange));
    // Set last: from now on the countdown may run, and chooseTab redraws a tab that is already on.
    isInitialised_ = true;
}

Toggle& MysteryShopView::tab(int type) const {
    // A type outside 0 to 3 throws here instead of reaching some other widget.
    return toggle(kTabs.at(std::size_t(type)));
}

/// A tab that is on already shows itself again, as a restocking needs.
void MysteryShopView::chooseTab(int type) {
    Toggle& chosen = tab(type);
    if (chosen.value() && isInitialised_) return showTab(type);
    chosen.setValue(true);
}

void MysteryShopView::showTab(int type) {
    // Set before anything is drawn, since countDown reads it to choose the deadline and the label
    // to write.
    toggleIndex = type;
    showShopkeeper(type);
    show("items_root", type != kDiamond);
    show("DiamondShop", type == kDiamond);
    show("Sprite_refreshBg", type == kMystery || type == kEquipment);
    show("Sprite_lucky", type == kLucky);
    if (type != kEquipment) show("btn_addRmb");
    if (type == kLucky) label("Sprite_lucky/label").setText(lan("UI_remain_time"));
    // The two restocked shops share one refresh button, so each tab points it at its own handler.
    if (type == kMystery) onClick("btn_refresh", &MysteryShopView::OnRefresh);
    if (type == kEquipment) onClick("btn_refresh", &MysteryShopView::OnRefreshEquipShop);
    InitList(type);
    showCurrencies();
}

void MysteryShopView::showShopkeeper(int type) {
    const Shopkeeper& keeper = type == kEquipment ? kArmourer : kMerchant;
    Picture& picture = this->picture("Texture_role");
    picture.setImage(ResUtil::getIconTexture(keeper.picture));
    picture.useNaturalSize();
    // The armourer faces the other way through a negative width scale, so the scale is set for
    // both keepers; otherwise the merchant would stay mirrored after a visit to the equipment tab.
    picture.object().setLocalScale({keeper.isMirrored ? -1.0f : 1.0f, 1, 1});
    picture.object().setLocalPosition(keeper.place);
}

void MysteryShopView::showCurrencies() {
    const UserVO& profile = UserModel::instance().profile();
    label("label_coin").setText(CT::FormatMoney(profile.coin));
    label("label_rmb").setText(std::to_string(profile.rmb));
}

void MysteryShopView::userChange(UserChangeType type) {
    if (type == UserChangeType::info) showCurrencies();
}

void MysteryShopView::InitList(int type) {
    if (type == kDiamond) {
        // With no shelf list behind the tab, `bought` has to check for null before it marks goods
        // as sold.
        items = nullptr;
        return drawDiamondShop();
    }
    MysteryShopModel& shops = model();
    // Points at the model's own list and takes no copy, so that `bought` finds the goods as the
    // purchase's reply has refilled them.
    items = type == kLucky ? &shops.luckyItems : type == kMystery ? &shops.shopItems : &shops.equips;
    // Read anew on each drawing, since the price depends on how many refreshes were made today.
    // The assignment also keeps the allowance in the public field.
    if (type == kMystery)
        showRefreshCost(result = VIPModel::instance().MysteryShopRefreshCount(shops.todayRefreshTimes));
    if (type == kEquipment)
        showRefreshCost(resultEquip = VIPModel::instance().EquipShopRefreshCount(shops.todayEquipRefreshTimes));

    const std::vector<SceneObject*> cells = object("items_root").children();
    if (items->size() > cells.size())
        log::warning("the shop has {} goods and only {} places; the rest are not shown", items->size(), cells.size());
    // Runs over the places and not the goods, so that leftovers of a fuller shelf are put away.
    // With 8 places and 6 goods, render0 to render5 are filled and render6 and render7 are hidden.
    // The cells are found by these names, so the numbering in the layout must have no gaps.
    drawEach(std::views::iota(std::size_t{0}, cells.size()), [&](std::size_t index) {
        SceneObject& cell = object(cellName(int(index)));
        // A place beyond the goods shows nothing, and sells nothing.
        cell.setActive(index < items->size());
        if (index < items->size()) showCell(cell, *items->at(index), type, int(index));
    });
}

void MysteryShopView::showRefreshCost(const Allowance& allowance) {
    // kNone stands for no price at all, so the cost's caption, number and icon disappear together.
    const bool isPaid = allowance.price != Allowance::kNone;
    for (const std::string_view part : {"label_cost", "label_costNum", "Sprite_refreshBg/Sprite"})
        show(part, isPaid);
    if (isPaid) label("label_costNum").setText(std::to_string(allowance.price));
}

void MysteryShopView::showCell(SceneObject& cell, const ShopVO& goods, int type, int index) {
    // The place sells what it showed before only once it shows these goods in full.
    auto& card = cell.require<Button>();
    card.onClick.clear();
    // If a later step throws, for example on a price without an amount, the card stays disabled
    // and without a handler, and cannot sell the wrong goods.
    card.setInteractable(false);
    auto& icon = findNamed(cell, "item").require<ItemRender>();
    icon.initWithVO(ShopVO::ConvertItemVO(goods));
    icon.SetLabel(std::to_string(goods.count));
    icon.AddEquipTips();

    // The parts are currency, amount and, for some goods, an item. The amount is required: `at(1)`
    // throws where it is absent.
    const std::vector<std::string> price = text::split(goods.price, '_');
    findNamed(cell, "Sprite_cost").require<Sprite>().setSprite(priceIcon(price));
    findNamed(cell, "Sprite_off").setActive(goods.saleOff != 0);
    auto& amount = findNamed(cell, "label_price").require<Label>();
    if (goods.saleOff != 0) {
        findNamed(cell, "label_off").require<Label>().setText(discountText(goods.saleOff));
        // Multiplies before dividing, in whole numbers, so fractions are dropped: 99 at 8 tenths
        // gives 792 / 10 = 79. Dividing first would give 9 * 8 = 72.
        amount.setText(std::to_string(listedAmount(price) * goods.saleOff / kTenths));
    } else {
        amount.setText(price.at(1));
    }
    findNamed(cell, "label_itemName").require<Label>().setText(icon.itemName);

    // Exactly 1 means that the goods can be bought. `bought` sets the field to 0 after a purchase.
    const bool isOnSale = goods.have == 1;
    card.setInteractable(isOnSale);
    findNamed(cell, "sellout").setActive(!isOnSale);
    if (!isOnSale) findNamed(cell, "label_sellout").require<Label>().setText(lan("UI_mystery_shop_sellout"));
    // Keeps the place and the name, not the goods, because the server is told the place on the
    // shelf. The name is copied for the question, as the list may be refilled while the card is on
    // show.
    card.onClick = bind(this, [this, type, index, name = icon.itemName] { buy(type, index, name); });
}

void MysteryShopView::showSoldOut(SceneObject& cell) {
    cell.require<Button>().setInteractable(false);
    findNamed(cell, "sellout").setActive(true);
    findNamed(cell, "label_sellout").require<Label>().setText(lan("UI_mystery_shop_sellout"));
}

void MysteryShopView::drawDiamondShop() {
    itemsd.clear();
    SceneObject& grid = object("Grid");
    // The old copies are hidden and taken out of the grid before they are destroyed, so that the
    // layout below counts only the new ones.
    for (SceneObject* copy : grid.children()) {
        copy->setActive(false);
        copy->setParent(nullptr);
        copy->destroy();
    }
    const auto& rows = tables().config_diamond_shopDic;
    // Expects the table's keys to run from 1 without gaps; a missing key throws at `at`. With 3
    // rows, keys 1, 2 and 3 fill places 0, 1 and 2 of `itemsd`.
    for (int key = 1; key <= rows.size(); ++key) {
        const config_diamond_shop& row = *rows.at(key);
        itemsd.push_back(std::make_shared<ShopVO>(ShopVO{.type = ItemType(row.type),
                                                         .changeID = row.changeID,
                                                         .count = row.count,
                                                         .price = row.price,
                                                         .str = row.str}));
    }
    const SceneObject& pattern = object("DiamondShop/render");
    drawEach(std::views::iota(std::size_t{0}, itemsd.size()), [&](std::size_t index) {
        const ShopVO& goods = *itemsd[index];
        SceneObject& cell = pattern.clone(&grid);
        cell.setActive(true);
        auto& icon = findNamed(cell, "item").require<ItemRender>();
        icon.initWithVO(ShopVO::ConvertItemVO(goods));
        icon.SetLabel(std::to_string(goods.count));
        icon.AddEquipTips();
        findNamed(cell, "label_price").require<Label>().setText(text::split(goods.price, '_').at(1));
        findNamed(cell, "label_itemName").require<Label>().setText(icon.itemName);
        // The table's rows count from 1.
        cell.require<Button>().onClick =
            bind(this, [this, row = int(index) + 1, name = icon.itemName] { buy(kDiamond, row, name); });
    });
    // Only when all the copies are in place can the grid be laid out, and only then does the
    // scroll position go back to its start.
    grid.require<Grid>().reposition();
    component<ScrollView>("ScrollView").resetPosition();
}

/// `index` is the place on the shelf, or the diamond shop's row. The server charges, and refuses what the player
/// cannot pay.
void MysteryShopView::buy(int type, int index, const std::string& name) {
    // Runs only when the player confirms. Until then nothing is sent, and the type and place are
    // held by value, so changing tabs does not change what is bought.
    const Callback confirm = bind(this, [this, type, index] {
        const auto done = bind(this, [this, type, index](const JsonData& data) { bought(type, index, data); });
        MysteryShopModel& shops = model();
        switch (type) {
            case kLucky: return shops.BuyOneLuckyItem(index, done);
            case kMystery: return shops.BuyOneItem(index, done);
            case kEquipment: return shops.BuyOneEquip(index, done);
            default: return shops.buyDiamondShopItem(index, done);
        }
    });
    MessageBox::showMessage(lan("UI_label_vip_buy_smsd_2", name), MessageBox::kOk, confirm, MessageBox::kCancel);
}

void MysteryShopView::bought(int type, int index, const JsonData& data) {
    // Diamond goods have no stock, so no card is marked as sold, and the index is a table row that
    // must not be used on the shelves.
    if (type == kDiamond) {
        GetSomethingView::showAwardEntries(data["del"]);
        return MessageText::AddMessageText(lan("UI_buy_jijin_success"));
    }
    // The model has refilled the list, which may have become shorter.
    std::shared_ptr<ShopVO> goods;
    // `items` is null when the player has gone to the diamond tab before the reply came. The
    // length check covers a shelf that came back shorter than the index.
    if (items && index < std::ssize(*items)) {
        goods = items->at(std::size_t(index));
        // Marks the goods in the model as well, so that a later redraw of the tab still shows them
        // as sold out.
        goods->have = 0;
    }
    // Changes the one card directly instead of drawing the whole list again.
    if (SceneObject* cell = object("items_root").find(cellName(index))) showSoldOut(*cell);

    // Telling the publisher is no part of the purchase.
    if (goods)
        log::guarded([&] {
            const std::vector<std::string> price = text::split(goods->price, '_');
            PlatformInterface& platform = PlatformInterface::instance();
            const std::string product = std::to_string(goods->id);
            if (price.at(0) == kDiamondsCode)
                platform.trackUserDefineEvent_Ex("store", "store_buy", listedAmount(price), -1, -1, product);
            else
                platform.trackUserDefineEvent_Ex_Gold("store", "store_buy", listedAmount(price), -1, -1, product);
        });
    // A lucky shop's rune is shown from the goods on the shelf, and everything else from the
    // reply's "del" entries.
    if (type == kLucky && goods && goods->type == ItemType::rune)
        GetSomethingView::ShowView(Reward::Awards, {ShopVO::ConvertItemVO(*goods)});
    else
        GetSomethingView::showAwardEntries(data["del"]);
    MessageText::AddMessageText(lan("UI_buy_sucess"));
}

void MysteryShopView::OnRefresh() {
    offerRefresh(false);
}

void MysteryShopView::OnRefreshEquipShop() {
    offerRefresh(true);
}

// Shared by both refresh buttons. The checks go from a missing VIP level, through a used-up daily
// count, to the offer itself, so the player hears the first reason that applies.
void MysteryShopView::offerRefresh(bool isEquipment) {
    MysteryShopModel& shops = model();
    const int today = isEquipment ? shops.todayEquipRefreshTimes : shops.todayRefreshTimes;
    Allowance& allowance = isEquipment ? resultEquip : result;
    // Worked out again at the tap, because the count may have changed since the list was drawn.
    // The reference writes it into `result` or `resultEquip`.
    allowance = isEquipment ? VIPModel::instance().EquipShopRefreshCount(today)
                            : VIPModel::instance().MysteryShopRefreshCount(today);
    // Closing the shop is handed to the VIP screen as a callback and not done here.
    const Callback showVip =
        bind(this, [] { VIPController::instance().ShowView([] { MysteryShopController::instance().HideView(); }); });
    const std::string what = lan("UI_label_vip_buy_name_4");

    if (allowance.levelNeeded != Allowance::kNone)
        return void(MessageBox::showMessage(lan("UI_label_vip_buy_new_1", allowance.levelNeeded), MessageBox::kViewVip,
                                            showVip));
    // With 5 times a day, a count of 3 goes on to the offer with 5 - 3 = 2 left, and a count of 5
    // stops here.
    if (today >= allowance.timesPerDay)
        return void(MessageBox::showMessage(lan("UI_label_vip_buy_new_3", today, what), MessageBox::kViewVip, showVip));

    // A copy, because InitList overwrites the allowance with the price of the next refresh before
    // this one is tracked. The event must carry the price the player agreed to.
    const int price = allowance.price;
    const Callback refresh = bind(this, [this, isEquipment, price] {
        if (isEquipment) return model().RefreshEquipShop(bind(this, [this] { InitList(kEquipment); }));
        model().RefreshShop(bind(this, [this, price] {
            InitList(kMystery);
            PlatformInterface::instance().trackUserDefineEvent_Ex("store", "store_refresh", price, -1, -1, "");
        }));
    });
    MessageBox::showMessage(lan("UI_label_vip_buy_new_2", price, allowance.timesPerDay - today, what), MessageBox::kOk,
                            refresh, MessageBox::kCancel);
}

void MysteryShopView::OnAddRmb() {
    LotteryController::instance().showLottery(kRechargePage, false);
}

/// The forge's game reads the alchemy record, so that comes first. The shop stays when the game does not open. A lucky
/// shop lies over the screen it opened on, and its game goes back to that screen as the shop would.
void MysteryShopView::OnAddCoin() {
    const bool staysBeneath = wayBack_ == WayBack::Beneath;
    GoldenTouchModel::instance().GetUserBuyCoin(bind(this, [staysBeneath] {
        ForgeController& forge = ForgeController::instance();
        forge.ShowForgeGamesView(staysBeneath);
        if (forge.isShowingGame()) MysteryShopController::instance().HideView();
    }));
}

void MysteryShopView::OnClickReturn() {
    // The shop goes first, so that a screen that fails to open does not leave it behind.
    const WayBack way = wayBack_;
    MysteryShopController::instance().HideView();
    if (way == WayBack::MainPage) MainPageController::instance().showMainPage(true);
    if (way == WayBack::Mine) MineController::instance().showMinePanel(true);
}

void MysteryShopView::onUpdate() {
    // The lock stops a new fetch from being sent on every frame while one is under way.
    if (!_lock && isInitialised_) countDown();
}

/// When a shop's time runs out, it is fetched once more and the screen starts again on the same tab, or on the mystery
/// shop where the lucky shop has closed.
void MysteryShopView::countDown() {
    // The diamond shop's goods are fixed, so it has no deadline to count towards.
    if (toggleIndex == kDiamond) return;
    MysteryShopModel& shops = model();
    const int deadline = toggleIndex == kMystery     ? shops.nextRefreshTime
                         : toggleIndex == kEquipment ? shops.nextRefreshEquipsTime
                                                     : shops.closeTime;
    const int left = deadline - TimeFormatUtil::serverTime();
    // At exactly zero the label still shows the last second; the fetch starts when the server's
    // time is past the deadline, at -1 or less.
    if (left >= 0) {
        label(toggleIndex == kLucky ? "label_remain" : "label_time").setText(TimeFormatUtil::FormatTimeToHMS(left));
        return;
    }
    _lock = true;
    // A lucky shop that ran out also leads to the mystery shop, which is the one fetched below.
    // Init then finds `closeTime` in the past and hides the lucky tab.
    const int tabAfter = toggleIndex == kEquipment ? kEquipment : kMystery;
    const Callback again = bind(this, [this, tabAfter] {
        // Released before Init, so that the countdown goes on with the new deadline.
        _lock = false;
        Init(tabAfter, false);
    });
    toggleIndex == kEquipment ? shops.GetUserEquipShop(again) : shops.GetUserMysteryShop(again);
}

void MysteryShopView::onDestroy() {
    // The profile outlives this screen, so the handler has to be taken off, bound in the same way
    // as when it was added.
    UserModel::instance().userChange.remove(bind(this, &MysteryShopView::userChange));
}

}  // namespace velmora

/*
 * Shows the arena's shop with its goods, the player's coins, a countdown and a pop-up for the
 * chosen ware. UpdateShopItems redraws everything from the model and starts the countdown again;
 * it runs on opening and after each purchase, refresh or timed reload. onUpdate ticks about once a
 * second and asks for a new shop when the time is up. The pop-up and OnBuy share curr_selected,
 * which is null while no ware is chosen. Opening sends no request, so the model must already hold
 * a shop.
 */
#include "pvp/arena/BattleAreaShop.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "common/items/ItemRender.h"
#include "common/tooltips/Tooltips.h"
#include "equipment/StrengthController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "heroes/RoleMercenaryController.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/layout/Grid.h"
#include "player/UserModel.h"
#include "player/records/RankVO.h"
#include "pvp/arena/BattleAreaControl.h"
#include "pvp/arena/BattleAreaModel.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/MostRows.h"
#include "screen/widgets/PopUpSlide.h"
#include "shop/ShopVO.h"
#include "shop/VIPController.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

constexpr int kHour = 3600, kDay = 86400, kShownAttributes = 4;

BattleAreaModel& model() {
    return BattleAreaModel::instance();
}

}  // namespace

// Under a day it reads as a clock: 3725 gives 1:02:05. Exactly 86400 gives 24 with the word for
// hours, and more gives whole days, so that 200000 shows 2 and the rest is dropped.
std::string BattleAreaShop::countdownOf(int seconds) {
    if (seconds < kDay) return fmt::format("{0}:{1:02}:{2:02}", seconds / kHour, seconds / 60 % 60, seconds % 60);
    if (seconds == kDay) return fmt::format("{}{}", seconds / kHour, lan("UI_time_hour"));
    return fmt::format("{}{}", seconds / kDay, lan("UI_time_day"));
}

void BattleAreaShop::Init() {
    wayOut("btn_return", &BattleAreaShop::OnReturn);
    label("label_curr_rank").setText(lan("UI_label_curr_rank"));
    label("label_jjc_shop").setText(lan("UI_jjc_shop"));
    caption("want/btn_buy").setText(lan("UI_jjc_exchange"));
    // Kept in a field because onUpdate formats the time into this pattern at every tick.
    shop_cd = lan("UI_shop_cd");
    hide("want");

    UserModel& store = UserModel::instance();
    label("label_name").setText(store.profile().name);
    const auto& roles = store.userRoles;
    const auto lowest = std::ranges::min_element(roles, {}, [](const auto& role) { return role->id; });
    // Taken from the role with the lowest id; a player without roles gets 0 instead of a read past
    // the end.
    const int weapon = lowest == roles.end() ? 0 : (*lowest)->getRoleClass();
    sprite("role_icon").setSprite(fmt::format("2wuqi{}", weapon));
    const auto& mine = model().myrank;
    label("label_rank").setText(mine && mine->rank > 0 ? std::to_string(mine->rank) : lan("UI_label_ranking_fr"));

    onClick("want/btn_ret", &BattleAreaShop::closeDetail);
    onClick("btn_refresh", &BattleAreaShop::OnRefresh);
    onClick("want/btn_buy", &BattleAreaShop::OnBuy);
    UpdateShopItems();
}

void BattleAreaShop::UpdateShopItems() {
    label("label_coin").setText(std::to_string(model().shopCoin));
    const Allowance refresh = VIPModel::instance().ArenaShopRefreshCount(model().rmb_refresh_times);
    // When there is no price, the caption is formatted with an empty text in its place.
    label("btn_refresh/label_btn")
        .setText(lan("UI_battle_shop_refresh", refresh.price == Allowance::kNone ? "" : std::to_string(refresh.price)));
    _cd = model().shopNextRefreshTime - TimeFormatUtil::serverTime();
    // Arms onUpdate again, which switches itself off when the countdown ends.
    _start = true;

    SceneObject& grid = object("Grid");
    // Everything but the pattern "render" goes, because addCopyOf below still needs it.
    for (SceneObject* copy : grid.children())
        if (copy->name() != "render") copy->destroy();
    const auto& offered = model().shopItems;
    // first() must not ask for more than the list holds, hence the smaller of the two sizes.
    for (const auto& goods : std::span(offered).first(std::min(offered.size(), kMostRowsDrawn))) {
        SceneObject& cell = addCopyOf("Grid/render");
        auto& icon = findNamed(cell, "item").require<ItemRender>();
        icon.initWithVO(ShopVO::ConvertItemVO(*goods));
        icon.SetLabel(std::to_string(goods->count));
        findNamed(cell, "label_price").require<Label>().setText(std::to_string(goods->consume));
        findNamed(cell, "label_itemName").require<Label>().setText(icon.itemName);
        findNamed(cell, "Label_have").require<Label>().setText(lan("UI_buyTimes", goods->have));
        // Only exactly 0 marks a ware as sold out; its card stays visible but cannot be tapped.
        const bool soldOut = goods->have == 0;
        findNamed(cell, "sellout").setActive(soldOut);
        findNamed(cell, "label_sellout").require<Label>().setText(soldOut ? lan("UI_buy_sucess") : "");
        Button& card = cell.require<Button>();
        card.setInteractable(!soldOut);
        card.onClick.clear();
        // The handler holds its own share of the ware, so it stays valid when a reply replaces the
        // model's list.
        card.onClick.add(bind(this, [this, goods] { select(goods); }));
    }
    grid.require<Grid>().reposition();
}

void BattleAreaShop::select(std::shared_ptr<ShopVO> goods) {
    curr_selected = goods;
    slidePopUp(object("want"), true);
    auto& icon = component<ItemRender>("want/item");
    icon.initWithVO(ShopVO::ConvertItemVO(*goods));
    icon.SetLabel(std::to_string(goods->count));
    icon.AddEquipTips();
    // Emptied first, because only the item branch below fills it; an equipment piece would
    // otherwise keep the count of the ware before.
    label("want/label_count").setText("");
    std::string description;
    if (const auto piece = icon.row<config_equip>()) {
        // The ware is not owned yet, so a blank piece with nothing but its type set supplies the
        // attributes to list.
        UserEquipVO sample;
        sample.equipType = piece->id;
        int shown = 0;
        for (const NoZero& line : sample.getNoZeroAtts()) {
            if (shown++ == kShownAttributes) break;
            description += line.color.empty() ? fmt::format("{0}:{1}\n", line.key, line.value())
                                              : fmt::format("[{0}]{1}:{2}[-]\n", line.color, line.key, line.value());
        }
    } else if (const auto item = icon.row<config_item>()) {
        // Its first line repeats the name.
        description = item->str();
        // "Sword\nSharp" becomes "Sharp". Without a line break, find gives npos, and npos + 1
        // wraps to 0, so nothing is erased.
        description.erase(0, description.find('\n') + 1);
        label("want/label_count")
            .setText(lan("UI_own") + ": " + std::to_string(UserModel::instance().GetItemsCountById(item->id)));
    }
    label("want/label_desc").setText(description);
    label("want/label_item").setText(icon.itemName);
    label("want/label_price").setText(std::to_string(goods->consume));
}

void BattleAreaShop::closeDetail() {
    slidePopUp(object("want"), false);
    curr_selected = nullptr;
}

void BattleAreaShop::OnBuy() {
    if (!curr_selected) return;
    // The callback runs only on success, when the model already holds the shop after the purchase.
    // If the purchase is refused, the pop-up stays open with its ware.
    model().BuyItem(curr_selected->index, bind(this, [this] {
                        closeDetail();
                        UpdateShopItems();
                        MessageText::AddMessageText(lan("UI_buy_sucess"));
                    }));
}

void BattleAreaShop::OnRefresh() {
    const int used = model().rmb_refresh_times;
    const Allowance offer = VIPModel::instance().ArenaShopRefreshCount(used);
    const std::string what = lan("UI_label_vip_buy_name_1");
    // Three cases: refreshes left, none left today, or a higher level needed first. With five a
    // day and two used, the box offers three more.
    if (offer.levelNeeded == Allowance::kNone && used < offer.timesPerDay) {
        // The request is sent only from the confirming button, and the goods are redrawn once its
        // reply has been stored.
        MessageBox::showMessage(
            lan("UI_label_vip_buy_new_2", offer.price, offer.timesPerDay - used, what), MessageBox::kOk,
            bind(this, [this] { model().RefreshShop(bind(this, &BattleAreaShop::UpdateShopItems)); }),
            MessageBox::kCancel);
    } else if (offer.levelNeeded == Allowance::kNone) {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_3", used, what), MessageBox::kViewVip,
                                [] { VIPController::instance().ShowView(); });
    } else {
        MessageBox::showMessage(lan("UI_label_vip_buy_new_1", offer.levelNeeded), MessageBox::kViewVip,
                                [] { VIPController::instance().ShowView(); });
    }
}

/// A screen that the shop was opened over comes back.
void BattleAreaShop::OnReturn() {
    // The second screen is tried only if the first call returns false. The flag has to be set
    // before HideShop, since onDestroy reads it to decide whether those screens may stay.
    if (RoleMercenaryController::instance().SetViewVisible(true) ||
        StrengthController::instance().SetDiffViewVisible(true))
        return_show_before = true;
    BattleAreaControl::instance().HideShop();
    BattleAreaControl::instance().ShowSelect();
}

/// Closed without going back to them, the shop takes the screens that waited beneath it away too.
void BattleAreaShop::onDestroy() {
    // Set only by OnReturn, when one of the two screens came back; hiding them now would undo
    // that.
    if (return_show_before) return;
    StrengthController::instance().HideDiffView(false);
    RoleMercenaryController::instance().HideView();
}

void BattleAreaShop::onUpdate() {
    // Called far more often than needed, so it does nothing until a second of real time has passed
    // since the last tick.
    if (!_start || Time::realtime() - _interval < 1) return;
    _interval = Time::realtime();
    // Worked out anew from the server's clock instead of counted down, so that skipped or slow
    // frames add no error.
    _cd = model().shopNextRefreshTime - TimeFormatUtil::serverTime();
    // A time already past shows as 0:00:00 and not as a negative one.
    label("label_time").setText(fmt::format(fmt::runtime(shop_cd), countdownOf(std::max(_cd, 0))));
    if (_cd >= 1) return;
    // Switched off before the request, so that later ticks do not send it again while the reply is
    // on its way; UpdateShopItems switches it on.
    _start = false;
    hide("want");
    // The chosen ware belongs to the shop that has just run out, so the pop-up closes and OnBuy
    // has nothing left to send.
    curr_selected = nullptr;
    label("label_time").setText("");
    model().GetArenaShop(bind(this, &BattleAreaShop::UpdateShopItems));
}

}  // namespace velmora

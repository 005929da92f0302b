/*
 * Fills the guild shop page, slides in the details of a chosen offer and buys it, and fetches new
 * offers when their refresh time arrives. Init, a finished purchase and a finished fetch all go
 * through UpdateShopItems, which redraws the list and restarts the countdown. A click on a cell
 * passes through the list to selectOneRender, and the offer it keeps in curr_selected is the one
 * buy sends.
 */
#include "guild/TeamGroupShop.h"

#include "common/items/ItemRender.h"
#include "equipment/StrengthController.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "guild/GuildShortcuts.h"
#include "guild/TeamGroupController.h"
#include "guild/TeamGroupModel.h"
#include "guild/TeamGroupView.h"
#include "heroes/RoleMercenaryController.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "player/UserModel.h"
#include "player/records/UserEquipVO.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"
#include "screen/list/UIListGrid.h"
#include "screen/widgets/PopUpSlide.h"

namespace velmora {
namespace {

constexpr int kMostAttributeLines = 4;
constexpr double kRecountSeconds = 1;

// The price is split at underscores and the second piece is the amount: "7_300" gives "300".
// Without an underscore the whole text is returned.
std::string amountOf(const ShopVO& offer) {
    const auto parts = text::split(offer.price, '_');
    return parts.size() > 1 ? parts[1] : offer.price;
}

// Goes negative once the refresh time has passed. Without a member record it gives 0, which
// countDown treats as due.
int secondsToRefresh() {
    return guildModel().userGuild ? guildModel().userGuild->refreshTime - TimeFormatUtil::serverTime() : 0;
}

}  // namespace

VELMORA_COMPONENT(TeamGroupShop);
VELMORA_COMPONENT(TeamGroupShopRender);

void TeamGroupShop::Init() {
    // onDestroy reads this flag, so a page that was never chosen leaves the hero and strengthening
    // screens alone.
    shownOnce_ = true;
    label("label_jjc_shop").setText(lan("UI_team_group_shop"));
    caption("want/btn_buy").setText(lan("UI_jjc_exchange"));
    onClick("want/btn_ret", &TeamGroupShop::closeDetail);
    onClick("want/btn_buy", &TeamGroupShop::buy);
    hide("want");
    component<UIList>("Scroll View").onSelect(this, &TeamGroupShop::selectOneRender);
    UpdateShopItems();
    TeamGroupController::SetGroupFlag(object("icon"), myGuild().icon);
    label("label_rank").setText(lan("UI_group_2") + " " + std::to_string(levelRowOf(myGuild())["shopLevel"].toInt()));
}

void TeamGroupShop::UpdateShopItems() {
    _cd = secondsToRefresh();
    _start = true;
    if (guildModel().userGuild) component<UIList>("Scroll View").show(guildModel().userGuild->GetShopItems());
    if (TeamGroupView::instance) TeamGroupView::instance->UpdateCoin();
}

// Recounts at most once a second of real time and otherwise works from the last _cd. With a
// refresh time of 1000, server time 999 leaves 1 and it keeps waiting; at 1000 it has 0 and the
// fetch goes out. _start then stays off until UpdateShopItems runs again.
void TeamGroupShop::countDown() {
    if (!_start) return;
    if (Time::realtime() - _interval > kRecountSeconds) {
        _interval = Time::realtime();
        _cd = secondsToRefresh();
    }
    if (_cd >= 1) return;
    _start = false;
    // A record whose time has not moved on would be fetched again and again.
    const int due = guildModel().userGuild ? guildModel().userGuild->refreshTime : 0;
    if (due == fetchedFor_) return;
    fetchedFor_ = due;
    // The detail panel goes too, since the chosen offer belongs to the set being replaced.
    hide("want");
    curr_selected = nullptr;
    guildModel().GetUserGuild(bind(this, &TeamGroupShop::UpdateShopItems));
}

void TeamGroupShop::selectOneRender(TeamGroupShopRender& cell) {
    curr_selected = cell.item();
    slidePopUp(object("want"), true);

    ItemRender& icon = component<ItemRender>("want/item");
    icon.initWithVO(ShopVO::ConvertItemVO(*curr_selected));
    icon.SetLabel(std::to_string(curr_selected->count));
    icon.AddEquipTips();
    // Emptied first because only the item branch fills it; equipment would otherwise show the last
    // item's count.
    label("want/label_count").setText("");
    if (const auto piece = icon.row<config_equip>()) {
        UserEquipVO sample;
        sample.equipType = piece->id;
        std::string lines;
        int shown = 0;
        for (const NoZero& attribute : sample.getNoZeroAtts()) {
            // Compared before counting up, so four lines are written and a fifth attribute ends
            // the loop.
            if (shown++ == kMostAttributeLines) break;
            lines += attribute.color.empty()
                         ? formatText("{0}:{1}\n", attribute.key, attribute.value())
                         : formatText("[{0}]{1}:{2}[-]\n", attribute.color, attribute.key, attribute.value());
        }
        label("want/label_desc").setText(lines);
    } else if (const auto item = icon.row<config_item>()) {
        label("want/label_desc").setText(item->str());
        label("want/label_count")
            .setText(lan("UI_own") + " : " + std::to_string(UserModel::instance().GetItemsCount(item->id)));
    }
    label("want/label_item").setText(icon.itemName);
    label("want/label_price").setText(amountOf(*curr_selected));
}

void TeamGroupShop::closeDetail() {
    curr_selected = nullptr;
    slidePopUp(object("want"), false);
}

void TeamGroupShop::buy() {
    if (!curr_selected) return;
    // Held by the callback itself, because closeDetail or the countdown may clear curr_selected
    // before the reply comes.
    const std::shared_ptr<ShopVO> offer = curr_selected;
    guildModel().BuyItem(offer->index, bind(this, [this, offer] {
                             closeDetail();
                             // Must precede UpdateShopItems, because a cell drawn with `have`
                             // other than 1 is marked as sold.
                             offer->have = 0;
                             UpdateShopItems();
                             curr_selected = nullptr;
                             MessageText::AddMessageText(lan("UI_buy_sucess"));
                         }));
}

void TeamGroupShop::OnClickReturn() {
    // The strengthening screen is tried only when the hero screen returns false. The flag has to
    // be set before HideShop, since onDestroy reads it to decide whether to close both screens.
    if (RoleMercenaryController::instance().SetViewVisible(true) ||
        StrengthController::instance().SetDiffViewVisible(true))
        return_show_before = true;
    TeamGroupController::instance().HideShop();
}

void TeamGroupShop::onDestroy() {
    if (!shownOnce_ || return_show_before) return;
    StrengthController::instance().HideDiffView(false);
    RoleMercenaryController::instance().HideView();
}

void TeamGroupShopRender::init() {
    initSelectCallBack();
}

void TeamGroupShopRender::initSelectCallBack() {
    object().getOrAdd<Button>().onClick = bind(this, [this] {
        // Only a value of exactly 1 can be chosen, matching the sold mark drawn by installData.
        if (item()->have != 1) return;
        if (UIListGrid* grid = masterGrid(); grid && grid->list) grid->list->SelectOneRender(*this);
    });
}

void TeamGroupShopRender::installData(const std::shared_ptr<ShopVO>& offer, bool) {
    ItemRender& icon = component<ItemRender>("item");
    icon.initWithVO(ShopVO::ConvertItemVO(*offer));
    icon.SetLabel(std::to_string(offer->count));
    label("label_price").setText(amountOf(*offer));
    label("label_itemName").setText(icon.itemName);
    label("label_itemDesc").setText("");
    const bool onSale = offer->have == 1;
    show("sellout", !onSale);
    label("sellout/label_sellout").setText(onSale ? "" : lan("UI_buy_sucess"));
}

}  // namespace velmora

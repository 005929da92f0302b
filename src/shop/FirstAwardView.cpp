/*
 * Runs two award panels over the town. The first-purchase panel draws activity row 20 and posts a
 * single claim, whose refusal offers the recharge screen. The limited-pack panel works from the
 * table in packs(): the toggle that is on picks a pack, and that pack's counter decides whether
 * the one button buys, collects or does nothing. A payment comes back through OnRechargeSuccess,
 * after which the counters are fetched again and a bought pack is claimed at once. Both panels
 * keep the open instance in a static _this and run their closing callback before the screen goes.
 */
#include "shop/FirstAwardView.h"

#include <array>
#include <ranges>

#include "common/items/ItemRender.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "foundation/util/SelfAnalyze.h"
#include "mainpage/MainPageController.h"
#include "mainpage/MainPageVL.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "net/Post.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Toggle.h"
#include "player/UserModel.h"
#include "player/records/PlainRecords.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/dialogs/MessageBox.h"
#include "shop/LotteryController.h"
#include "shop/LotteryModel.h"
#include "shop/PayUtil.h"

namespace velmora {

/// One of the three limited packs.
struct FirstAwardView::Pack {
    // Path of the toggle that picks the pack; the label for its price sits beneath it.
    std::string_view toggle;
    // Key handed to PayUtil, both for the tracked price and for the purchase itself.
    std::string_view purchaseKey;
    // Name of the constant whose text is shown as the price on the toggle.
    std::string_view priceKey;
    // Key of the row in cfgActivityDict that holds the pack's items and description.
    int row;
    std::string_view picture;
    std::string_view titleSuffix;
    // Sent with the claim, and matched again in the reply to find the counter to set.
    int claimType;
    // Points at the pack's own counter in UserTimesVO, so that one piece of code reads and writes
    // the state of all three.
    int UserTimesVO::*state;
};

namespace {

constexpr int kRechargePage = 2;
constexpr int kFirstPurchaseAward = 20;
// Values of a pack's counter. Any other value is drawn as collected, and a successful claim writes
// 2.
constexpr int kForSale = 0, kBought = 1;
/// How long after the sale the bought packs may still be collected.
constexpr double kCollectingTime = 86400;

const std::array<FirstAwardView::Pack, 3>& packs();

// Turns the JSON text of an activity row into items. A row without text gives an empty list and is
// not parsed.
std::vector<ItemVO> itemsOf(const config_activity& row) {
    std::vector<ItemVO> items;
    const std::string text = row.data();
    if (text.empty()) return items;
    for (const auto& entry : recordsOf<ItemVO>(JsonMapper::ToObject(text)))
        items.push_back(*entry);
    return items;
}

GetSomethingView::Objs shown(const std::vector<ItemVO>& items) {
    GetSomethingView::Objs objs;
    for (const ItemVO& item : items)
        objs.emplace_back(Goods(item));
    return objs;
}

void refreshTown() {
    MainPageController& town = MainPageController::instance();
    if (isOpen(town.mp)) town.mp->UpdateGridIcon();
}

}  // namespace

VELMORA_COMPONENT(FirstRechargeView);
VELMORA_COMPONENT(FirstAwardView);

// The first-purchase award.

Callback& FirstRechargeView::closeCallBack() {
    // The first lesson leaves what comes next for the panel's closing.
    return TutorialGuideController::Instance().afterFirstRecharge;
}

void FirstRechargeView::ShowView() {
    if (isOpen(_this)) return;
    _this = openScreen<FirstRechargeView>("FirstAward/FirstRechargeAward");
    _this->init();
    PlatformInterface::instance().trackUserDefineEvent_Ex("first_charge", "first_charge_click");
}

void FirstRechargeView::HideView() {
    // The callback is taken out before it runs, so it runs once even if it leads back here, and
    // the panel is still up meanwhile.
    std::exchange(closeCallBack(), {})();
    closeScreen(_this);
}

void FirstRechargeView::TurnToRecharge() {
    // Must come before HideView, which would otherwise run the waiting callback on the way to the
    // recharge screen.
    closeCallBack() = {};
    HideView();
    LotteryController::instance().showLottery(kRechargePage);
}

bool FirstRechargeView::isShowing() {
    return isOpen(_this);
}

void FirstRechargeView::init() {
    wayOut("btn_return", [] { HideView(); });
    _cfg = tables().cfgActivityDict.at(kFirstPurchaseAward);
    onClick("btn_get", &FirstRechargeView::claim);
    label("Label_content").setText(_cfg->desc());
    label("Label_title").setText(lan("UI_recharge_award_1"));
    label("Label_award").setText(lan("UI_first_recharge"));
    label("btn_get/Label").setText(lan("UI_task_btn_1"));
    data = itemsOf(*_cfg);
    // Fills Sprite0, Sprite1 and so on, and stops at the first slot that is missing or has no
    // child. With six items and slots up to Sprite3 the loop ends at i = 4, while data keeps all
    // six for the pop-up that claim shows.
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::string slot = fmt::format("Sprite{}", i);
        if (!has(slot) || object(slot).children().empty()) break;
        ItemRender& icon = object(slot).children().front()->require<ItemRender>();
        icon.initWithVO(data[i]);
        icon.SetLabel(std::to_string(data[i].count));
        icon.AddEquipTips();
    }
}

void FirstRechargeView::claim() {
    // A refusal offers the recharge screen, which is what the award waits for.
    // The panel stays usable while the claim is on its way: no veil.
    const PostOptions options{.veil = false, .refusal = Refusal::Silent, .onRefused = [](const Response& reply) {
                                  // The box is given TurnToRecharge, so going on to recharge also
                                  // drops what waited for the panel to close.
                                  MessageBox::showMessage(reply.message, MessageBox::kRecharge, &TurnToRecharge);
                              }};
    post(ActionConfig::USERRECHARGEAWARD_GETREALFIRSTRECHAREGEAWARD, {}, options,
         bind(this, [this](const Response& reply) {
             PlatformInterface::instance().trackUserDefineEvent_Ex("first_charge", "first_charge_get");
             // Set before refreshTown, so that the town's icons are redrawn with the award already
             // marked as taken.
             UserModel::instance().firstRechargeAward = 1;
             UserModel::instance().doWithAward(reply.data);
             GetSomethingView::ShowView(Reward::Awards, shown(data));
             refreshTown();
             HideView();
         }));
}

// The limited packs.

namespace {

// One entry per pack, in the order of the indexes that the panel passes around: index 1, for
// example, is toggle2 with activity row 21 and claim type 1.
const std::array<FirstAwardView::Pack, 3>& packs() {
    static const std::array<FirstAwardView::Pack, 3> all{{
        {"toggle1", PayConst::XIANSHILIBAO, "xianShiLiBao", 1, "Textures/UI/huodongtu", " I", 0,
         &UserTimesVO::xianShiLiBao},
        {"toggle2", PayConst::XIANSHILIBAO1, "xianShiLiBao1", 21, "Textures/UI/huodongtu02", " II", 1,
         &UserTimesVO::xianShiLiBao1},
        {"toggle3", PayConst::XIANSHILIBAO2, "xianShiLiBao2", 22, "Textures/UI/huodongtu03", " III", 2,
         &UserTimesVO::xianShiLiBao2},
    }};
    return all;
}

// A constant that is not found gives an empty price text.
std::string priceOf(const FirstAwardView::Pack& pack) {
    return tables().findConstant(pack.priceKey).value_or("");
}

}  // namespace

void FirstAwardView::ShowView(Callback closeCallBack) {
    if (isOpen(_this)) return;
    _this = openScreen<FirstAwardView>("FirstAward/FirstAward");
    _this->_closeCallBack = std::move(closeCallBack);
    _this->init();
}

void FirstAwardView::HideView() {
    if (!isOpen(_this)) return;
    // Unsubscribes first, so that a payment reported while the callback runs no longer reaches
    // this panel.
    LotteryModel::instance().OnRechargeSuccess.remove(bind(_this.get(), &FirstAwardView::PaySuccessCallBack));
    // What waits for the panel runs while it still stands, as the first-purchase award's does.
    std::exchange(_this->_closeCallBack, {})();
    // The callback may itself have closed the panel, so _this is checked again before it is used.
    if (!isOpen(_this)) return;
    _this->close();
    _this = nullptr;
}

bool FirstAwardView::isShowing() {
    return isOpen(_this);
}

// Reads the counter through the pack's member pointer. While timesVO is null, a pack counts as for
// sale.
int FirstAwardView::stateOf(int pack) {
    const auto& times = UserModel::instance().timesVO;
    return times ? (*times).*packs()[std::size_t(pack)].state : kForSale;
}

// The sale is counted in seconds from the profile's ct: with ct at 1000000 and a length of 259200
// it ends at 1259200.
double FirstAwardView::saleEnd() const {
    return double(UserModel::instance().profile().ct) + _xianShiLiBaoTime;
}

void FirstAwardView::init() {
    wayOut("btn_close", [] { HideView(); });
    _xianShiLiBaoTime = tables().intConstant("xianShiLiBaoTime");
    UI_remain_time = lan("UI_remain_time");
    LotteryModel::instance().OnRechargeSuccess.add(bind(this, &FirstAwardView::PaySuccessCallBack));
    label("label_title").setText("[b]" + lan("UI_frist_buy"));
    label("label_limit").setText(lan("UI_pay_warn"));
    // Counted before choose is called below, because showButton reads dt to decide whether the
    // pack can be bought.
    dt = saleEnd() - TimeFormatUtil::serverTime();
    for (int pack = 0; pack < int(packs().size()); ++pack) {
        const Pack& info = packs()[std::size_t(pack)];
        label(fmt::format("{}/Label", info.toggle)).setText(CT::FrTxtReplace(lan("UI_format_money", priceOf(info))));
        Toggle& toggle = this->toggle(info.toggle);
        toggle.onChange.clear();
        toggle.whenChosen(bind(this, [this, pack] { choose(pack); }));
    }
    SelfAnalyze::trackEvent("flow", "showFirstAward");
    // Draws the pack whose toggle is already on. With none on, the pack's contents wait for the
    // first choice.
    if (const auto on = chosen()) choose(*on);
}

std::optional<int> FirstAwardView::chosen() const {
    for (int pack = 0; pack < int(packs().size()); ++pack)
        if (toggle(packs()[std::size_t(pack)].toggle).value()) return pack;
    return std::nullopt;
}

// Redraws the panel for one pack. It also runs on opening, so the click event is tracked for the
// pack shown first as well.
void FirstAwardView::choose(int pack) {
    const Pack& info = packs()[std::size_t(pack)];
    if (const auto price = PayUtil::priceOf(info.purchaseKey, 0))
        PlatformInterface::instance().trackUserDefineEvent_Ex("limittime_package", "package_click",
                                                              PlatformInterface::kNone, *price);
    picture("Texture_hero").setImage(ResUtil::getOtherTexture(info.picture));
    // One button serves all the packs, so each choice binds it to the pack now on.
    onClick("btn_get", [this, pack] { onButton(pack); });
    showButton(pack);

    _cfg = tables().cfgActivityDict.at(info.row);
    // Kept in the view because the claim's reply shows these items as the award.
    data = itemsOf(*_cfg);
    label("label_desc").setText(_cfg->desc());
    const auto slots = object("Panel/slots").children();
    // Goes through the slots rather than the items, so that slots filled for a larger pack are
    // hidden again. With six slots and four items, slots 0 to 3 are filled and 4 and 5 are hidden.
    drawEach(std::views::iota(std::size_t{0}, slots.size()), [&](std::size_t i) {
        SceneObject& slot = *slots[i];
        slot.setActive(i < data.size());
        if (i >= data.size()) return;
        ItemRender& icon = slot.require<ItemRender>();
        icon.initWithVO(data[i]);
        icon.SetLabel(std::to_string(data[i].count));
        icon.AddEquipTips();
    });
    label("label_title").setText("[b]" + lan("UI_frist_buy") + std::string(info.titleSuffix));
}

void FirstAwardView::showButton(int pack) {
    const int state = stateOf(pack);
    Button& get = button("btn_get");
    if (state == kForSale) {
        // A pack can still be bought at dt = 0 but not at dt = -1. A bought one can be collected
        // whatever dt is, for as long as onUpdate keeps the panel open.
        get.setInteractable(dt >= 0);
        label("btn_get/label_btn").setText(lan("UI_activity_recharge_1"));
        sprite("btn_get").setSprite("anniou03");
    } else if (state == kBought) {
        get.setInteractable(true);
        label("btn_get/label_btn").setText(lan("UI_task_btn_1"));
        sprite("btn_get").setSprite("anniu_02");
    } else {
        get.setInteractable(false);
        label("btn_get/label_btn").setText("[b]" + lan("UI_got"));
        sprite("btn_get").setSprite("Button");
    }
}

void FirstAwardView::onButton(int pack) {
    // Read at the tap, not when the button was drawn. A collected pack matches neither case below,
    // so the tap does nothing.
    const int state = stateOf(pack);
    if (state == kForSale) return PayUtil::BuyGiftCard(packs()[std::size_t(pack)].purchaseKey, 0);
    if (state == kBought) GetFirstRechargeAward(packs()[std::size_t(pack)].claimType);
}

void FirstAwardView::GetFirstRechargeAward(int type) {
    post(ActionConfig::USERRECHARGEAWARD_GETFIRSTRECHARGEAWARD, {{"type", type}},
         bind(this, [this, type](const Response& reply) {
             // The counter is set here without another fetch, and before refreshTown, so that the
             // redraw meets the new state.
             for (const Pack& pack : packs())
                 if (pack.claimType == type && UserModel::instance().timesVO)
                     (*UserModel::instance().timesVO).*pack.state = 2;
             UserModel::instance().doWithAward(reply.data);
             GetSomethingView::ShowView(Reward::Awards, shown(data));
             refreshTown();
             HideView();
         }));
}

void FirstAwardView::PaySuccessCallBack() {
    // The counters tell which pack is now bought; the one on screen is then collected without a further tap.
    UserModel::instance().GetUserTimes(bind(this, [this] {
        // Read when the counters arrive, so a pack chosen while they were on their way is the one
        // looked at.
        const auto on = chosen();
        if (!on) return;
        showButton(*on);
        if (stateOf(*on) == kBought) onButton(*on);
    }));
}

void FirstAwardView::onUpdate() {
    if (!_gtime.isTimePast()) return;
    dt = saleEnd() - TimeFormatUtil::serverTime();
    const bool anyBought = std::ranges::any_of(std::views::iota(0, int(packs().size())),
                                               [](int pack) { return stateOf(pack) == kBought; });
    // Past the end of the sale the panel stays only for a bought pack. At dt = -1 it closes if no
    // pack is in the bought state and stays otherwise; at dt = -86401 it closes in either case.
    if ((dt < 0 && !anyBought) || dt < -kCollectingTime) return HideView();
    label("label_remain").setText("[b]" + UI_remain_time + "  " + TimeFormatUtil::FormatTimeToRemain(dt));
}

void FirstAwardView::onDestroy() {
    // Covers a panel destroyed without HideView, whose listener would otherwise outlive it.
    LotteryModel::instance().OnRechargeSuccess.remove(bind(this, &FirstAwardView::PaySuccessCallBack));
}

}  // namespace velmora

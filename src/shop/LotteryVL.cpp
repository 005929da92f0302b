/*
 * Sells diamonds and the month card, and carries a purchase from the tap to the check of its
 * order. LotteryVL adds LotteryConvertMoney to itself once; that fills a list with tier ids, and
 * each cell looks up its own row. A tap goes through buyTier() to buy(), whose completion hands
 * the pay form to LotteryModel. When the model tells of a credit, RechargeRefresh() fills the
 * whole sale anew. Both views listen to shared models, so each takes its handler off when it is
 * destroyed.
 */
#include "shop/LotteryVL.h"

#include <cctype>
#include <cmath>

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "foundation/util/CT.h"
#include "foundation/util/SelfAnalyze.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "player/records/PlainRecords.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageText.h"
#include "screen/list/UIList.h"
#include "shop/LotteryController.h"
#include "shop/LotteryModel.h"
#include "shop/PayUtil.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

constexpr int kOneTimeTier = 7;
constexpr float kSecondsADay = 86400;
/// The badges of the one-time offer and of a recommended tier.
constexpr std::string_view kOneTimeBadge = "duihuan_03x", kRecommendBadge = "duihuan_11";

/// The month card's description, and the diamonds in it: the first number between "]" and "[".
std::pair<std::string, std::string> monthCard() {
    // Only the part before the first "#" is used. Without the constant both results are empty.
    const auto parts = text::split(tables().findConstant("monthCard").value_or(""), '#');
    const std::string desc = parts.empty() ? std::string{} : parts.front();
    std::string diamonds;
    // Looks behind each "]" in turn. In "[00ff00]now[-] [ff0000]300[-]" it passes over "now" and
    // the blank, which are not all digits, and stops at "300".
    for (std::size_t close = desc.find(']'); close != std::string::npos; close = desc.find(']', close + 1)) {
        const std::size_t open = desc.find('[', close);
        // With no "[" left, no later "]" can have one behind it either.
        if (open == std::string::npos) break;
        const std::string between = desc.substr(close + 1, open - close - 1);
        if (!between.empty() && std::ranges::all_of(between, [](unsigned char c) { return std::isdigit(c); })) {
            diamonds = between;
            break;
        }
    }
    return {desc, diamonds};
}

void buy(const config_recharge& tier, std::string_view key) {
    const bool oneTime = key == PayConst::YIYUANCHONGZHI;
    // The event carries the price rounded to a whole number, so 4.99 ends in "_5".
    const std::string event = fmt::format("rechargeSuccess{}_{}", key, std::lround(tier.money));
    // The completion captures values and nothing of the cell, which may be refilled or gone by the
    // time the store answers.
    PlatformInterface::instance().pay(float(tier.money), key, [oneTime, event](const std::string& payForm) {
        // Kept while the order is pending; a refusal gives it back.
        if (oneTime && UserModel::instance().timesVO) UserModel::instance().timesVO->yiyuanBought = 1;
        SelfAnalyze::trackEvent("flow", "rechargeSuccess");
        SelfAnalyze::trackEvent("flow", event);
        // The 0 marks a fresh completion, for which the model takes the purchase's veil down at
        // the first answer.
        LotteryModel::instance().commitUserPay(payForm, 0);
    });
}

}  // namespace

// Compares whole runs of digits, so "1,12" holds 1 and 12 but not 2. Whatever is not a digit
// separates, and an empty list holds nothing.
bool listsNumber(std::string_view list, int id) {
    std::size_t at = 0;
    while (at < list.size()) {
        // The cast is needed because std::isdigit is undefined for a negative char, which bytes
        // outside ASCII can be.
        if (!std::isdigit(static_cast<unsigned char>(list[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < list.size() && std::isdigit(static_cast<unsigned char>(list[end])))
            ++end;
        if (tryParseInt(list.substr(at, end - at)) == id) return true;
        at = end;
    }
    return false;
}

VELMORA_COMPONENT(LotteryConverMoneyRender);
VELMORA_COMPONENT(LotteryConvertMoney);
VELMORA_COMPONENT(LotteryVL);

void LotteryConverMoneyRender::installData(const int& tierId, bool) {
    cfg = tables().recharge.at(tierId);
    picture("baoxiang").setImage(ResUtil::getIconTexture(cfg->icon));
    show("youhui", cfg->recommend == 1 || cfg->id == kOneTimeTier);
    // Decides between the repeat bonus and the first-purchase bonus of this tier.
    const bool boughtBefore = listsNumber(VIPModel::instance().buyList, cfg->id);
    label("label_desc")
        .setText("[b]" + (boughtBefore ? lan("UI_extra_recharge_desc", cfg->second_rmb)
                                       : lan("UI_frist_recharge_desc", cfg->first_rmb)));
    label("label_price").setText("[b]x" + std::to_string(cfg->rmb));
    label("label_desc2").setText("");
    label("label_buy").setText("[b]" + CT::FrTxtReplace(lan("UI_format_money", numberText(cfg->money))));
    const auto descParts = text::split(cfg->desc(), '#');
    if (cfg->id == kOneTimeTier) {
        sprite("youhui").setSprite(kOneTimeBadge);
        // The wording on the badge is the second "#" part of the description, and is left empty
        // when there is none.
        label("label_zekou").setText(descParts.size() > 1 ? descParts[1] : "");
    } else {
        sprite("youhui").setSprite(kRecommendBadge);
        label("label_zekou").setText("");
    }
}

void LotteryConverMoneyRender::Buy() {
    buy(*cfg, PayConst::RECHARGE);
}

// Differs from Buy() in the key alone, by which buy() knows to mark the one-time offer as bought.
void LotteryConverMoneyRender::BuyOne() {
    buy(*cfg, PayConst::YIYUANCHONGZHI);
}

void LotteryVL::init() {
    label("label_title").setText(lan("UI_exchange_money"));
    caption("btn_return").setText(lan("UI_common_btn_0"));
    label("label_title_2").setText(lan("UI_pay_warn"));
    onClick("btn_return", &LotteryVL::OnClickReturn);
    UserModel::instance().userChange.add(bind(this, &LotteryVL::change));
}

void LotteryVL::installData(std::shared_ptr<UserVO> user, int selectPage) {
    _selectPage = selectPage;
    installUser(std::move(user));
    installList();
}

void LotteryVL::installUser(std::shared_ptr<UserVO> user) {
    _user = std::move(user);
    // Without a user the label keeps the amount it had.
    if (_user) label("label_rmb").setText(std::to_string(_user->rmb));
}

void LotteryVL::installList() {
    // The component itself is the mark that the sale is there, so filling the screen again does
    // not subscribe to the model twice.
    if (object().get<LotteryConvertMoney>()) return;
    object().add<LotteryConvertMoney>().Init();
}

void LotteryVL::change(UserChangeType type) {
    if (type == UserChangeType::info) installUser(UserModel::instance().userInfo());
}

void LotteryConvertMoney::Init() {
    component<UIList>("Scroll View").onSelect(this, &LotteryConvertMoney::buyTier);
    // Subscribed before the first fill, which the call below makes with the same method as later
    // refreshes.
    LotteryModel::instance().OnRechargeSuccess.add(bind(this, &LotteryConvertMoney::RechargeRefresh));
    RechargeRefresh();
}

void LotteryConvertMoney::buyTier(LotteryConverMoneyRender& cell) {
    cell.cfg->id == kOneTimeTier ? cell.BuyOne() : cell.Buy();
}

void LotteryConvertMoney::RechargeRefresh() {
    std::vector<int> tiers;
    const auto& times = UserModel::instance().timesVO;
    // The one-time offer leads the list until it is bought, and is offered too while the counts
    // have not arrived. The loop below skips it so that it is not listed twice.
    if (!times || times->yiyuanBought == 0) tiers.push_back(kOneTimeTier);
    for (const auto& tier : tables().recharge.rows())
        if (tier->id != kOneTimeTier) tiers.push_back(tier->id);

    const auto& user = UserModel::instance().userInfo();
    const int cardEnd = user ? user->vipEndTime : 0;
    const auto [desc, diamonds] = monthCard();
    label("yueka/label_desc").setText(desc);
    label("yueka/label_price").setText("[b]X" + diamonds);
    label("yueka/label_act").setText(lan("UI_common_activate"));
    label("yueka/label_count").setText(lan("UI_common_total", user ? user->yuekaleiji : 0));
    label("yueka/label_yueka").setText("[b]" + lan("UI_card_type_0"));
    label("yueka/label_buy")
        .setText("[b]" + CT::FrTxtReplace(lan("UI_format_money", tables().findConstant("yuekaPrice").value_or(""))));
    // In seconds. Without a user cardEnd is 0, so the card counts as not held.
    const int left = cardEnd - int(TimeFormatUtil::serverTime());
    if (left >= 1) {
        // Started days count as whole ones: 90000 seconds are 1.04 days and show as 2, and the
        // last second still shows 1.
        label("yueka/label_remain")
            .setText("[b]" + lan("UI_common_remain", int(std::ceil(float(left) / kSecondsADay))));
    }
    show("yueka/label_remain", left >= 1);
    show("yueka/label_yueka", left < 1);
    onClick("yueka", [] { PayUtil::BuyGiftCard(PayConst::YUEKA, 0); });

    component<UIList>("Scroll View").show(std::move(tiers));

    // The first refresh finds -1 and stays silent, so a card held already is not announced. Later
    // an end that moved from 1000 to 1500 is a new purchase. The new end is stored after the
    // comparison, which needs the old one.
    if (vipEndTime >= 0 && cardEnd > vipEndTime) MessageText::AddMessageText(lan("UI_card_success"));
    vipEndTime = cardEnd;
}

void LotteryVL::OnClickReturn() {
    LotteryController::instance().hideLottery();
}

void LotteryVL::onDestroy() {
    // The same pair of object and method as in init() names the handler to take off.
    UserModel::instance().userChange.remove(bind(this, &LotteryVL::change));
    View::onDestroy();
}

void LotteryConvertMoney::onDestroy() {
    // Without this the model would call into a destroyed view at the next credit.
    LotteryModel::instance().OnRechargeSuccess.remove(bind(this, &LotteryConvertMoney::RechargeRefresh));
    View::onDestroy();
}

}  // namespace velmora

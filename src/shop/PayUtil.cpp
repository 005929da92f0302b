/*
 * Starts purchases for the scripts. A payment in money first settles its price, taking it from the
 * game constants when the key has one there, then goes to the platform, and the platform's
 * callback reports the sale and hands the payment form to the lottery model. Purchases of energy,
 * challenges and forge counts are passed with their callback to the model that owns them. Nothing
 * is stored here between calls.
 */
#include "shop/PayUtil.h"

#include <cmath>

#include "campaign/DungeonModel.h"
#include "crafting/ForgeModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/util/SelfAnalyze.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/script/ScriptClass.h"
#include "player/UserModel.h"
#include "pvp/arena/BattleAreaModel.h"
#include "shop/LotteryModel.h"

namespace velmora {
namespace {

/// The game constant that prices each key that has one.
std::optional<std::string_view> priceConstant(std::string_view key) {
    using namespace PayConst;
    if (key == YUEKA) return "yuekaPrice";
    if (key == YEAR) return "foreverYueKaPrice";
    if (key == CHENGZHANGJIJIN) return "chengZhangJiJinPrice";
    if (key == XIANSHILIBAO) return "xianShiLiBao";
    if (key == XIANSHILIBAO1) return "xianShiLiBao1";
    if (key == XIANSHILIBAO2) return "xianShiLiBao2";
    // A key without a constant, such as `RECHARGE`, ends here, and `priceOf` then returns the
    // price that the caller gave.
    return std::nullopt;
}

bool isLimitedPack(std::string_view key) {
    using namespace PayConst;
    return key == XIANSHILIBAO || key == XIANSHILIBAO1 || key == XIANSHILIBAO2;
}

}  // namespace

std::optional<float> PayUtil::priceOf(std::string_view productKey, float given) {
    const auto constant = priceConstant(productKey);
    if (!constant) return given;
    const std::string value = tables().findConstant(*constant).value_or("");
    // The fund lists its price first, before what it gives.
    const std::string_view price = std::string_view(value).substr(0, value.find(','));
    // Only the fund's text is cut at the comma: "98,1000" would give 98. For the other keys the
    // whole text has to be a number.
    return tryParseFloat(productKey == PayConst::CHENGZHANGJIJIN ? price : std::string_view(value));
}

void PayUtil::BuyGiftCard(std::string_view productKey, float price) {
    const auto known = priceOf(productKey, price);
    // Nothing is sold at a price that the tables do not give.
    if (!known) throw KeyError(fmt::format("{} has no price", productKey));
    const float charged = *known;
    // `productKey` is only a view of the caller's text, which need not live until the payment is
    // done, so the callback captures a copy that owns its text.
    const std::string key(productKey);
    PlatformInterface::instance().pay(charged, key, [key, charged](const std::string& payForm) {
        if (isLimitedPack(key))
            PlatformInterface::instance().trackUserDefineEvent_Ex("limittime_package", "package_buy",
                                                                  PlatformInterface::kNone, charged);
        SelfAnalyze::trackEvent("flow", "rechargeSuccess");
        // The event's name carries the price as a whole number: a charge of 29.99 for `YUEKA` is
        // reported as "rechargeSuccess_yueka_30".
        SelfAnalyze::trackEvent("flow", fmt::format("rechargeSuccess_{}_{}", key, std::lround(charged)));
        LotteryModel::instance().commitUserPay(payForm, 0);
    });
}

void PayUtil::BuyEnergy(Callback callback) {
    UserModel::instance().BuyEnergy(std::move(callback));
}

void PayUtil::BuyChapterCount(int chapterId, Callback callback) {
    DungeonModel::instance().BuyChapterChallageCount(chapterId, std::move(callback));
}

void PayUtil::BuyChallageCount(Callback callback) {
    BattleAreaModel::instance().BuyChallageCount(std::move(callback));
}

void PayUtil::BuyForgePoint(int forgeId, Callback callback) {
    ForgeModel::instance().BuyForgeTime(forgeId, std::move(callback));
}

void PayUtil::describe(Members<PayUtil>& members) {
    VELMORA_METHODS(members, BuyGiftCard, BuyEnergy, BuyChapterCount, BuyChallageCount, BuyForgePoint, BuySkillPoint);
}

VELMORA_SCRIPT_CLASS(PayUtil);

}  // namespace velmora

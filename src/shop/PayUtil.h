#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/Members.h"

namespace velmora {

/// The purchase keys: which seller a payment comes from. Compared as exact text.
namespace PayConst {
inline constexpr std::string_view RECHARGE = "recharge", YIYUANCHONGZHI = "yiyuanchongzhi", YUEKA = "yueka",
                                  YEAR = "foreverYueKa", CHENGZHANGJIJIN = "chengzhangjijin",
                                  XIANSHILIBAO = "xianshilibao", XIANSHILIBAO1 = "xianshi(libao)1",
                                  XIANSHILIBAO2 = "xianshi(libao)2", MONTHLY_LIBAO = "meiyuelibao";
}  // namespace PayConst

/// What scripts may buy: packs for money, and a few allowances for diamonds.
struct PayUtil {
    /// The price of a key that has one in the game constants comes from there; any other keeps the one given.
    static void BuyGiftCard(std::string_view productKey, float price);
    static void BuyEnergy(Callback callback = {});
    static void BuyChapterCount(int chapterId, Callback callback = {});
    /// One more arena challenge today.
    static void BuyChallageCount(Callback callback = {});
    /// Buys back a forge recipe's count of the day.
    static void BuyForgePoint(int forgeId, Callback callback = {});
    /// Skill points are not for sale.
    static void BuySkillPoint() {}

    /// The price that `BuyGiftCard` charges for a key; none when the constant that prices it is missing or no number.
    static std::optional<float> priceOf(std::string_view productKey, float given);

    static void describe(Members<PayUtil>& members);
};

}  // namespace velmora

// What the purchase road reads: a bought product's receipt, which becomes the pay form, and the file of purchases that
// the game server has not yet settled, where the forms wait for their checks. The first bytes are that file.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "foundation/json/JsonMapper.h"
#include "net/bridge/IAPUtil.h"
#include "net/bridge/PendingPurchases.h"
#include "net/bridge/VantorSDKCallBack.h"
#include "platform/base/Files.h"
#include "platform/engine/Folders.h"

using namespace velmora;

namespace {

/// The readers of the file answer with what they find, whatever is in it.
template <class Read>
void mustRead(Read&& read, const char* what) {
    try {
        read();
    } catch (const std::exception& error) {
        fuzz::note(what, error.what());
        fuzz::require(false, "the file of purchases reads, however damaged");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::makeDataFolder("store");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    files::write(folders::data() / "purchases.txt", input.ConsumeRandomLengthString(4096));
    StorePurchase purchase{.productId = input.ConsumeRandomLengthString(40),
                           .storeSpecificId = input.ConsumeRandomLengthString(40),
                           .transactionId = input.ConsumeRandomLengthString(40),
                           .receipt = input.ConsumeRemainingBytesAsString()};

    const std::string form = IAPUtil::GenPayForm(purchase);
    if (!form.empty()) {
        const JsonData read = JsonMapper::ToObject(form);
        const JsonData receipt = JsonMapper::ToObject(purchase.receipt);
        fuzz::require(read["productId"].toText() == purchase.productId &&
                          read["storeSpecificId"].toText() == purchase.storeSpecificId &&
                          read["developerPayload"].toText() == receipt["Payload"].toText() &&
                          read["store"].toText() == receipt["Store"].toText(),
                      "the pay form holds what the receipt and the product say");
    }

    PendingPurchases& pending = PendingPurchases::instance();
    mustRead([&] { pending.byTransaction(purchase.transactionId); }, "By transaction");
    mustRead([&] { pending.byForm(form); }, "By form");
    mustRead([&] { pending.paidOf(7); }, "Of a player");
    // An order of this product, then its payment: the form must come back as it went in.
    mustRead([&] { pending.ordered("recharge_4.99_1700000000_7", purchase.productId); }, "Ordered");
    std::optional<PendingPurchase> paid;
    mustRead([&] { paid = pending.paid(purchase.productId, purchase.transactionId, form); }, "Paid");
    fuzz::require(paid.has_value(), "the order just made awaits its payment");
    mustRead([&] { pending.settled(paid->orderId); }, "Settled");

    // The form as the bridge hands it on; its reader keeps every failure to itself.
    static const VantorSDKCallBack bridge;
    if (!form.empty())
        bridge.OnSDKCallBack(
            JsonData::object({{"callback", "pay_finish"}, {"data", JsonMapper::ToObject(form)}}).ToJson());
    bridge.OnSDKCallBack(purchase.receipt);
    return 0;
}

/*
 * Joins the game to the publisher's SDK for login, payment, sharing and events. Payment, social
 * login and sharing each park the caller's callback in a slot and start the SDK call; the matching
 * answer method later empties the slot and runs the callback. Events are built by eventRecord(),
 * which adds what is known of the account and the player, and leave through sendEvent(). init()
 * comes before purchases, because it fills productsIds, from which productIdOf() and the store's
 * catalogue take their ids.
 */
#include "net/bridge/PlatformInterface.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/PlayerIdentity.h"
#include "net/Settings.h"
#include "net/UrlConfig.h"
#include "net/bridge/Attribution.h"
#include "net/bridge/PendingPurchases.h"
#include "net/bridge/VantorSDK.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/host/CredentialStore.h"
#include "platform/host/Device.h"
#include "platform/script/ScriptClass.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

constexpr std::string_view kCurrency = "USD";
constexpr const char* kUnknownProduct = "item1";

// The record travels as JSON text under the event's own type, as in {"3-12": "{...}"}, because
// trackRichEvent() takes an object of texts.
void sendEvent(std::string_view type, const JsonData& record) {
    attribution::trackRichEvent(type, JsonData::object({{std::string(type), record.ToJson()}}));
}

}  // namespace

// The uid "abc" gives {"uid":"abc"}. loginCallB() reads the "uid" member back out of the answer,
// so the name must stay the same in both.
std::string loginTokenOf(std::string_view uid) {
    return JsonData::object({{"uid", uid}}).ToJson();
}

PlatformInterface& PlatformInterface::instance() {
    static PlatformInterface platform;
    return platform;
}

void PlatformInterface::init() {
    VantorSDK::init();
    // The keys are the purchase keys that pay() gets. Several keys may share a product, as
    // "xianshilibao" and "9.99(libao)" do; the store's catalogue then holds it once.
    productsIds = {
        {"yueka", "com.vantor.velmora.00"},
        {"chengzhangjijin", "com.vantor.velmora.pro10"},
        {"xianshilibao", "com.vantor.velmora.pro15"},
        {"9.99(libao)", "com.vantor.velmora.pro15"},
        {"xianshi(libao)1", "com.vantor.velmora.pro18"},
        {"xianshi(libao)2", "com.vantor.velmora.pro19"},
        {"1.99(libao)", "com.vantor.velmora.11"},
        {"3.99(libao)", "com.vantor.velmora.pro12"},
        {"4.99(libao)", "com.vantor.velmora.pro13"},
        {"6.99(libao)", "com.vantor.velmora.pro14"},
        {"14.99(libao)", "com.vantor.velmora.pro16"},
        {"19.99(libao)", "com.vantor.velmora.pro17"},
    };
    attribution::start(VantorSDK::getAndroidId());
}

void PlatformInterface::login(const TextCallback& callback) {
    log::info("login call");
    callback(loginTokenOf(Device::instance().uniqueIdentifier()));
}

void PlatformInterface::logout() {
    VantorSDK::logout();
    sid.clear();
    vantrUid.clear();
    // Clearing sid and vantrUid affects only this run, so the stored token has to be removed as
    // well.
    CredentialStore::instance().remove(kSocialTokenKey);
}

void PlatformInterface::setPlayerInfo(std::string_view roleId, std::string_view roleName, std::string_view serverId) {
    VantorSDK::setPlayerInfo(roleId, roleName, serverId);
}

void PlatformInterface::showInStore() {
    VantorSDK::showInMarket();
}

// Decides what trackUserDefineEvent() sends; an event it does not know is dropped without a log
// line. The two _Ex methods do not ask it.
bool PlatformInterface::isVantrEvent(std::string_view eventType) {
    static constexpr std::array kMilestones{
        TRACK_LOGINED,    TRACK_STAR_CURTAIN, TRACK_END_CURTAIN, TRACK_CREATE_ROLE, TRACK_START_TUTORIAL,
        TRACK_START_GAME, TRACK_SERVER_LOGIN, SKIP_CURTAIN,      LOGIN_SERVER,      FIGHTING_DEMO};
    if (std::ranges::find(kMilestones, eventType) != kMilestones.end()) return true;
    if (eventType.starts_with("relic_") || eventType.starts_with("palace_") || eventType.starts_with("Level"))
        return true;
    // Accepts a chapter and a dungeon number: "3-12" passes, while "3-x" and "3-12-1" do not.
    const std::vector<std::string> chapterAndDungeon = text::split(eventType, '-');
    return chapterAndDungeon.size() == 2 && tryParseInt(chapterAndDungeon[0]) && tryParseInt(chapterAndDungeon[1]);
}

void PlatformInterface::trackUserDefineEvent(std::string_view eventType) {
    if (!isVantrEvent(eventType)) return;
    JsonData record = eventRecord("flow", eventType);
    // UrlConfig::server holds its initial "s2" until a server is chosen, so a record sent before
    // that would name that one.
    if (eventType != TRACK_LOGINED) record.set("server", UrlConfig::server);
    log::info(">>>>:{}", eventType);
    sendEvent(eventType, record);
}

void PlatformInterface::trackUserDefineEvent_Ex(std::string_view event_name, std::string_view event_type, int diamonds,
                                                float amount, int vip_level, std::string_view product_id) {
    trackSpending(event_name, event_type, "diamonds", diamonds, amount, vip_level, product_id);
}

void PlatformInterface::trackUserDefineEvent_Ex_Gold(std::string_view event_name, std::string_view event_type, int gold,
                                                     float amount, int vip_level, std::string_view product_id) {
    trackSpending(event_name, event_type, "gold", gold, amount, vip_level, product_id);
}

void PlatformInterface::trackIapProductClicked(std::string_view productId, double price, std::string_view currency) {
    VantorSDK::trackIapProductClicked(productId, price, currency);
}

// The account and the player are both optional, so that events can be sent before either is known:
// "uid" is left out while vantrUid is empty, and the role's members while there is no player.
JsonData PlatformInterface::eventRecord(std::string_view name, std::string_view type) const {
    JsonData record = JsonData::object({{"event_name", name}, {"event_type", type}});
    if (!vantrUid.empty()) record.set("uid", vantrUid);
    if (const auto player = PlayerIdentity::source()) {
        record.set("role_id", player->uid);
        record.set("role_name", player->name);
        record.set("level", player->level);
    }
    return record;
}

void PlatformInterface::trackSpending(std::string_view name, std::string_view type, std::string_view currency,
                                      int spent, float amount, int vipLevel, std::string_view productId) const {
    JsonData record = eventRecord(name, type);
    // kNone marks a figure that does not apply; its member is then left out of the record instead
    // of being sent as a number.
    if (spent != kNone) record.set(currency, spent);
    if (amount != kNone) record.set("amount", double{amount});
    if (vipLevel != kNone) record.set("vip_level", vipLevel);
    if (!productId.empty()) record.set("product_id", productId);
    log::info(">>>>-Ex:{}", type);
    sendEvent(type, record);
}

// Works out the product and a unique order id, records the order, and only then turns to the
// store. The veil shown here is taken away later, by IAPUtil::release() or by the reply to the
// order check.
void PlatformInterface::pay(float price, std::string_view purchaseKey, TextCallback callback, int id) {
    LoadingController::instance().showLoading();
    awaitingPayment_ = std::move(callback);

    const std::string productId = productIdOf(purchaseKey, price, id);
    // Going through text with two decimals removes the float's rounding error: 4.99f widened
    // directly would be 4.98999977, while "4.99" reads back as the double 4.99, which is what the
    // order id and the tracking get.
    const double charged = parseDouble(formatNumber(price, "F2"));
    // An order is told apart by its second: two purchases within one second would share an id, and the second would
    // take the place of the first, whose payment would then be lost. Each order gets a second of its own; a clock
    // that went back by more than a minute is another server's, and starts afresh.
    const int now = TimeFormatUtil::serverTime();
    constexpr int kLongestLead = 60;
    // With 1000 as the last order's second, a clock at 1003 gives 1003, and one at 1000 or 950
    // gives 1001. A clock at 930 lies 70 seconds back, more than the 60 allowed, and gives 930.
    lastOrderTime_ = now > lastOrderTime_ || lastOrderTime_ - now > kLongestLead ? now : lastOrderTime_ + 1;
    // Gives for example "yueka_4.99_1700000000_77". PendingPurchases reads the uid as the fourth
    // part, so the optional id may only follow it.
    std::string orderId = fmt::format("{}_{}_{}_{}", purchaseKey, numberText(charged), lastOrderTime_,
                                      PlayerIdentity::currentOrNobody().uid);
    if (id != kNone) orderId += fmt::format("_{}", id);

    // Kept before the store is asked, so that a payment always finds its order, even after a restart.
    PendingPurchases::instance().ordered(orderId, productId);
    VantorSDK::trackIapProductClicked(productId, charged, kCurrency);
    VantorSDK::pay(productId);
    buildOrder(orderId);
}

// Looks first in productsIds, then by price among the recharge offers or by id among the gifts,
// depending on the key.
std::string PlatformInterface::productIdOf(std::string_view purchaseKey, float price, int id) const {
    if (const auto listed = productsIds.find(purchaseKey); listed != productsIds.end()) return listed->second;
    if (purchaseKey == "recharge" || purchaseKey == "yiyuanchongzhi") {
        // The table's price is cast to float because the given one is a float: 4.99 as a double
        // would not equal 4.99f. The first offer with that price wins.
        for (const auto& offer : tables().recharge.rows())
            if (static_cast<float>(offer->money) == price) return offer->pay_sku;
    } else if (purchaseKey == "meiyuelibao") {
        if (const auto gift = tables().rechargeGift.find(id)) return gift->pay_sku;
    }
    // A key that is not listed, a price without an offer and an unknown gift id all end here.
    return kUnknownProduct;
}

void PlatformInterface::facebooklogin(std::string_view permissions, CallbackOf<const JsonData&> callback) {
    awaitingSocialLogin_ = std::move(callback);
    VantorSDK::facebookLogin(permissions);
}

void PlatformInterface::facebookShare(std::string_view title, std::string_view desc, std::string_view imgurl,
                                      std::string_view linkurl, std::string_view ids, TextCallback callback) {
    awaitingShare_ = std::move(callback);
    VantorSDK::facebookShare(title, desc, imgurl, linkurl, ids);
}

// The page asked for is ignored; the address comes from the settings.
void PlatformInterface::facebookLikePage(std::string_view /*page*/) {
    Device::instance().openUrl(Settings::current().socialPageUrl);
}

void PlatformInterface::loginCallB(const JsonData& answer) {
    sid = answer.toText();
    // The slot is emptied before the callback runs, so the callback may set a new one without its
    // being wiped afterwards. It sees the new sid, but vantrUid is read from the answer only after
    // it returns.
    std::exchange(loginCallback, {})(sid);
    vantrUid = JsonMapper::ToObject(answer.toText())["uid"].toText();
}

void PlatformInterface::payCallBack(const std::string& receipt) {
    // The callback is moved out first, so a later receipt cannot run it a second time, and the
    // callback itself may start another payment.
    std::exchange(awaitingPayment_, {})(receipt);
}

void PlatformInterface::facebookloginCallB(const JsonData& answer) {
    std::exchange(awaitingSocialLogin_, {})(answer);
}

void PlatformInterface::facebookShareCallB(const std::string& postId) {
    std::exchange(awaitingShare_, {})(postId);
}

// Scripts reach the single object through "instance". A method that is not listed here, such as
// login() or logout(), is not offered to them by this list.
void PlatformInterface::describe(Members<PlatformInterface>& members) {
    members.property("instance", &instance);
    members.property("platformName", [] { return std::string(platformName); });
    VELMORA_METHODS(members, trackUserDefineEvent, trackUserDefineEvent_Ex, trackUserDefineEvent_Ex_Gold, pay,
                    facebookLikePage);
}

VELMORA_SCRIPT_CLASS(PlatformInterface);

}  // namespace velmora

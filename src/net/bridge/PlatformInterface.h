#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"
#include "net/bridge/PlatformNameConst.h"
#include "net/bridge/VantorSDKCallBack.h"
#include "platform/base/Callback.h"

namespace velmora {

/// Where the game reaches its publisher: the platform account, analytics events, purchases and the social page.
/// A request that awaits an answer replaces an earlier one of its kind, and is answered once.
class PlatformInterface {
public:
    using TextCallback = CallbackOf<const std::string&>;

    static constexpr std::string_view platformName = PlatformNameConst::PLATFORM_Borvane;

    static constexpr std::string_view TRACK_LOGINED = "logined", TRACK_STAR_CURTAIN = "star_curtain",
                                      TRACK_END_CURTAIN = "end_curtain", TRACK_CREATE_ROLE = "create_role",
                                      TRACK_START_TUTORIAL = "start_tutorial", TRACK_START_GAME = "start_game",
                                      TRACK_SERVER_LOGIN = "server_login", SKIP_CURTAIN = "skip_curtain",
                                      LOGIN_SERVER = "login_server", FIGHTING_DEMO = "fighting_demo";
    /// Patterns for `formatText`.
    static constexpr std::string_view CHAPTER_DUNGEON_FROMAT = "{0}-{1}", ACTIVITY_FROMAT = "relic_{0}",
                                      PALACE_FROMAT = "palace_{0}", HALVEX_LEVEL = "Level{0}";
    /// For a figure that an event does not carry, and for a purchase without an id.
    static constexpr int kNone = -1;
    /// The credential under which the last social login's token is kept.
    static constexpr const char* kSocialTokenKey = "fbUid";

    static PlatformInterface& instance();

    /// Binds the publisher's SDK, fills the product table and starts the install attribution.
    void init();

    /// Answers at once, with the device's token.
    void login(const TextCallback& callback);
    void logout();
    void setPlayerInfo(std::string_view roleId, std::string_view roleName, std::string_view serverId);
    void showInStore();

    /// Only milestones pass (see `isVantrEvent`); any other type is dropped.
    void trackUserDefineEvent(std::string_view eventType);
    void trackUserDefineEvent_Ex(std::string_view event_name, std::string_view event_type, int diamonds = kNone,
                                 float amount = kNone, int vip_level = kNone, std::string_view product_id = {});
    void trackUserDefineEvent_Ex_Gold(std::string_view event_name, std::string_view event_type, int gold = kNone,
                                      float amount = kNone, int vip_level = kNone, std::string_view product_id = {});
    void trackIapProductClicked(std::string_view productId, double price, std::string_view currency);
    static bool isVantrEvent(std::string_view eventType);

    /// Shows the veil, starts the store's purchase and registers the order. The price is in US dollars, and the
    /// callback gets the receipt as JSON text.
    void pay(float price, std::string_view purchaseKey, TextCallback callback, int id = kNone);

    void facebooklogin(std::string_view permissions, CallbackOf<const JsonData&> callback);
    /// The callback gets the post's id.
    void facebookShare(std::string_view title, std::string_view desc, std::string_view imgurl, std::string_view linkurl,
                       std::string_view ids, TextCallback callback);
    void facebookLikePage(std::string_view page = {});

    /// This channel has nothing to do at these moments.
    void submitExtendData() {}
    void exitGame() {}
    void loginHelpShift() {}

    void loginCallB(const JsonData& answer);
    void payCallBack(const std::string& receipt);
    void facebookloginCallB(const JsonData& answer);
    void facebookShareCallB(const std::string& postId);

    /// The store's product id for each purchase key.
    std::map<std::string, std::string, std::less<>> productsIds;
    /// The publisher's last login answer, and the platform account's user id; empty when there is none.
    std::string sid, vantrUid;
    TextCallback loginCallback;
    /// Registers an order id with the game server. The shop fills it.
    TextCallback buildOrder;
    VantorSDKCallBack vantorSDKCallBack;

    static void describe(Members<PlatformInterface>& members);

private:
    PlatformInterface() = default;

    JsonData eventRecord(std::string_view name, std::string_view type) const;
    void trackSpending(std::string_view name, std::string_view type, std::string_view currency, int spent, float amount,
                       int vipLevel, std::string_view productId) const;
    std::string productIdOf(std::string_view purchaseKey, float price, int id) const;

    TextCallback awaitingPayment_, awaitingShare_;
    CallbackOf<const JsonData&> awaitingSocialLogin_;
    /// The server second in the id of the latest order.
    int lastOrderTime_ = 0;
};

/// The login token of a guest's device or of an account.
std::string loginTokenOf(std::string_view uid);

}  // namespace velmora

/*
 * Runs the login screen from process set-up to the handover into the game. After the logos the
 * account panel appears; a login there leaves a token in `LoginModel::loginData`, and hiding the
 * panel calls back here to fetch the server list. The reply is filtered, one server is handed to
 * `UrlConfig`, and the login to that server leads on to `enterGame`. Replies arrive through
 * callbacks bound to this view, and the token has to be stored before the list is fetched.
 */
#include "login/Login.h"

#include <cctype>

#include "foundation/text/Lan.h"
#include "foundation/util/SelfAnalyze.h"
#include "login/GameEntry.h"
#include "login/LoginModel.h"
#include "login/LoginNew.h"
#include "login/PreLoaderController.h"
#include "login/ServerListView.h"
#include "net/CrashReportLog.h"
#include "net/UrlConfig.h"
#include "net/bridge/ExpansionFiles.h"
#include "net/bridge/PlatformInterface.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Display.h"
#include "platform/host/Device.h"
#include "platform/network/Url.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/tween/Tweens.h"
#include "screen/SoundManager.h"
#include "screen/dialogs/MessageText.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

// Settled at compile time. It gates the expansion file check in `onStart` and the automatic login
// of a first visit.
constexpr bool kIsOwnChannel = PlatformInterface::platformName == PlatformNameConst::PLATFORM_Borvane;
constexpr bool kMayChangeAccount = PlatformInterface::platformName != PlatformNameConst::PLATFORM_HALVEX;

constexpr Vec3 kChineseTitlePlace{8, 76}, kEnglishTitlePlace{0, 86};
constexpr float kFadeSeconds = 1, kLogoRest = 1, kPauseBetweenLogos = 0.8f;
/// Fades count frames, so that a slow start does not swallow them.
constexpr int kFadeFrameRate = 30;
// Seconds for which `loginAGSL` leaves its veil up before it takes it down and sends the request.
constexpr float kVeilLead = 0.1f;
// Holds back taps on the fetch button only; the account panel and the corner taps fetch without
// this limit.
constexpr double kSecondsBetweenFetches = 10;
constexpr int kNoInvitation = 0;

// Runs before `init`, because `placeTitle` reads the language from the `Lan` that is set up here.
void setUpProcess() {
    PlatformInterface::instance().init();
    // A reload can come in the middle of a fight that runs unseen at full speed.
    Display::instance().targetFrameRate = Display::kDefaultFrameRate;
    Device::instance().keepScreenAwake();
    CrashReportLog::addExceptionLog();
    log::guarded([] {
        Lan::instance().autoUseLan(false);
        SoundManager::Instance().playMusic("sound/bg_login");
    });
}

// Ends once the tween has switched itself off, so a caller can await one fade after another. The
// logo is taken by value because the coroutine's frame outlives the call, and a reference to a
// temporary would dangle.
Routine fade(Ref<SceneObject> logo, float alpha, float delay) {
    TweenAlpha& tween = TweenAlpha::begin(*logo, kFadeSeconds, alpha);
    tween.delay = delay;
    tween.frameRate = kFadeFrameRate;
    co_await until([&] { return !tween.isEnabled(); });
}

/// Whether a host can name a machine: labels of letters, digits and inner hyphens, and a numeric last label only in a
/// whole address of four numbers, as no name ends in one. An address of another form is let through.
bool namesAMachine(std::string_view host) {
    // A colon cannot stand in a host name, but it does in an IPv6 address, which the label rules
    // below would refuse.
    if (host.find(':') != host.npos) return true;
    const std::vector<std::string> labels = text::split(host, '.');
    const auto isNumber = [](const std::string& label) {
        return !label.empty() && label.find_first_not_of("0123456789") == label.npos;
    };
    for (const std::string& label : labels) {
        // 63 characters is the DNS limit for a label. The cast matters: `isalnum` is undefined for
        // a negative `char`, which a byte beyond ASCII can be.
        const bool isLabel = !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
                             std::ranges::all_of(label, [](char c) { return std::isalnum(uint8_t(c)) || c == '-'; });
        if (!isLabel) return false;
    }
    if (!isNumber(labels.back())) return true;
    // The length is tested before `parseInt`, so a long run of digits never reaches the
    // conversion.
    return labels.size() == 4 && std::ranges::all_of(labels, [&](const std::string& label) {
               return isNumber(label) && label.size() <= 3 && parseInt(label) <= 255;
           });
}

}  // namespace

// Keeps the order of the entries, which `entryOrLast` relies on when it falls back to the last
// one.
JsonData usableServers(const JsonData& entries) {
    JsonData usable = JsonData::array();
    for (const JsonData& entry : entries.elements()) {
        const auto reads = [&](std::string_view field) {
            const auto url = Url::tryParse(entry[field].toText());
            return url && url->isWeb() && !url->host.empty() && namesAMachine(url->host);
        };
        // `url` is required, while `cdn_root` may be missing. One that is present but does not
        // read still drops the entry.
        if (reads("url") && (entry["cdn_root"].isAbsent() || reads("cdn_root")))
            usable.Add(entry);
        else
            log::warning("The server list's entry {} has an address that does not read", entry.ToJson());
    }
    return usable;
}

namespace {

/// The entry of that id, or else the last; absent for an empty list.
JsonData entryOrLast(const JsonData& entries, std::string_view id) {
    // Each pass overwrites the result, so a loop that finds no match leaves the last entry. With
    // the ids 1, 2 and 3, "2" stops at the second, and "9" gives the third.
    JsonData found;
    for (const JsonData& entry : entries.elements()) {
        found = entry;
        if (entry["sid"].toText() == id) break;
    }
    return found;
}

}  // namespace

VELMORA_COMPONENT(Login);

void Login::onStart() {
    instance = *this;
    // When this returns true, the rest of the start is skipped: no button is bound and no logo
    // plays.
    if (kIsOwnChannel && fetchMissingExpansionFile()) return;
    setUpProcess();
    init();
    startRoutine(showLogoAni());
    SelfAnalyze::init();
}

void Login::init() {
    placeTitle();
    show("btn_change", kMayChangeAccount);
    onClick("btn_change", &Login::changeAccount);
    // The two buttons differ by a suffix only: this one fetches the server list and is hidden once
    // a list has come, the next one logs in to the chosen server.
    onClick("btn_login_platform", &Login::fetchAgain);
    onClick("btn_login_platform_1", &Login::OnLogin);
    onClick("btn_change_svr", &Login::showServerList);

    auto& list = component<ServerListView>("list");
    list.onChoose = bind(this, &Login::chooseServer);
    list.onDismiss = bind(this, &Login::hideServerList);
    // The callback runs before `initRoles` returns, so this line only logs the time and holds
    // nothing up.
    PreLoaderController::instance().initRoles([] { log::info("角色初始化完毕{}", Time::realtime()); });
}

// In a language other than these the title stays where the scene has put it.
void Login::placeTitle() {
    const std::string& language = Lan::instance().nowLan;
    if (language == Lan::kSimplifiedChinese || language == Lan::kTraditionalChinese) {
        object("Texture_logotitle").setLocalPosition(kChineseTitlePlace);
    } else if (language == Lan::kEnglish) {
        object("Texture_logotitle").setLocalPosition(kEnglishTitlePlace);
    }
}

Routine Login::showLogoAni() {
    const Ref<SceneObject> publisher = object("Texture_logo1"), game = object("Texture_logo2");
    co_await fade(publisher, 0, kLogoRest);
    publisher->setActive(false);
    co_await fade(game, 1, kPauseBetweenLogos);
    co_await fade(game, 0, kLogoRest);
    hide("Panel_ani");

    // The first call also sets the account panel up, so its buttons are bound only from here on.
    if (LoginNew::instance) LoginNew::instance->OnVisible(true);
    log::info("showLogoAin callBack");
    SeeAllSever();
}

void Login::SeeAllSever() {
    // The index is captured when the handler is bound; the order of the children in the scene is
    // therefore the order in which they have to be tapped.
    for (SceneObject* corner : object("sec_root").children())
        corner->require<Button>().onClick = bind(this, [this, index = corner->siblingIndex()] { tapCorner(index); });
}

// `cornersTapped_` is both the count so far and the index expected next. With four corners, the
// taps 0, 1, 2, 3 bring it to 4 and go on. A tap out of turn sets it to 0 and is not itself
// counted: after 0, 1, 0 the player has to tap corner 0 once more.
void Login::tapCorner(int index) {
    cornersTapped_ = index == cornersTapped_ ? cornersTapped_ + 1 : 0;
    if (cornersTapped_ != object("sec_root").childCount()) return;
    UrlConfig::SPP_ROOT = UrlConfig::ALL_SPP_ROOT;
    // Without a token there is nothing to ask with yet, and the account step will fetch the list.
    if (!LoginModel::instance().loginData.token.empty()) loginAndGetServerList();
}

void Login::fetchAgain() {
    // `lastLoginTime_` starts at -100, so the first tap passes even right after the launch.
    if (Time::realtime() - lastLoginTime_ < kSecondsBetweenFetches) return;
    lastLoginTime_ = Time::realtime();
    loginAndGetServerList();
}

void Login::loginAndGetServerList() {
    startRoutine(loginAGSL());
}

Routine Login::loginAGSL() {
    LoadingController::instance().showLoading({.text = lan("UI_loging")});
    co_await seconds(kVeilLead);
    log::info("platform login");
    // The veil comes down before the request because `postLogin` asks for one with its own text.
    LoadingController::instance().hideLoading();
    PlatformInterface::instance().trackUserDefineEvent(PlatformInterface::TRACK_LOGINED);
    SelfAnalyze::trackEvent("flow", PlatformInterface::TRACK_LOGINED);

    LoginModel& model = LoginModel::instance();
    // The token is read here, after the wait, and not when the routine was started.
    model.loginAndGetServerList(model.loginData.token, PlatformInterface::platformName,
                                bind(this, &Login::getSerListCallBack));
}

void Login::getSerListCallBack(const Response& reply) {
    // A refusal changes nothing on the screen: an earlier list and the chosen server stay.
    if (!reply.isSuccess()) return;
    servers_ = usableServers(reply.data["serverList"]);
    for (const JsonData& entry : servers_.elements())
        log::info("{}", entry.ToJson());
    component<ServerListView>("list").clear();
    hide("btn_login_platform");
    hideServerList();

    // "12,7" gives 12 as the latest server, and that one is preselected. If the list no longer
    // holds it, the last entry is taken instead.
    recentServers_ = text::split(reply.data["lastLogin"].toText(), ',');
    const JsonData entry = entryOrLast(servers_, recentServers_.front());
    // An empty list, or one whose entries were all dropped, locks the login button, as there is no
    // server to log in to.
    button("btn_login_platform_1").setInteractable(entry.isPresent());
    if (entry.isAbsent()) return label("label_login").setKey("UI_server_none");
    chooseServer(entry);

    const bool isFirstVisit = recentServers_.front().empty();
    if (!isFirstVisit) return;
    // Has to follow `chooseServer`, which hands the entry to `UrlConfig`. The blank id is
    // replaced, so that the server list gets the current server as the recent one.
    recentServers_.front() = UrlConfig::server;
    if (kIsOwnChannel) OnLogin();
}

void Login::chooseServer(const JsonData& entry) {
    UrlConfig::choose(entry);
    label("label_login").setText(UrlConfig::serverName);
    sprite("state_login").setSprite(stateLightOf(entry));
}

void Login::showServerList() {
    show("list");
    hide("login_svr");
    // Filled at each opening, because the choice may have changed and a new reply clears the view.
    component<ServerListView>("list").fill(servers_, recentServers_, UrlConfig::server);
}

void Login::hideServerList() {
    hide("list");
    show("login_svr");
}

void Login::changeAccount() {
    if (LoginNew::instance) {
        LoginNew::instance->Logout();
        LoginNew::instance->OnVisible(true);
    }
    PlatformInterface::instance().logout();
    // With an empty token `OnLogin` returns at once and the corner taps fetch nothing, until the
    // account panel stores a new one.
    LoginModel::instance().loginData = {};
    for (const char* name : {"platformPanel", "btn_login_platform", "Texture_logotitle"})
        show(name);
    hide("login_svr");
    hide("list");
}

void Login::Invate() {
    show("invite");
    for (const char* name : {"btn_change", "login_svr", "Texture_logotitle"})
        hide(name);
    onClick("btn_invite_close", &Login::closeInvitation);
    onClick("btn_close_invite", &Login::closeInvitation);
}

void Login::closeInvitation() {
    // Text that is not a number keeps the earlier value: after "42", closing with "abc" leaves 42.
    invite = tryParseInt(input("label_input").value()).value_or(invite);
    hide("invite");
    show("login_svr");
    show("Texture_logotitle");
    // `Invate` hid the button whatever the channel, so the channel's rule is applied again here.
    show("btn_change", kMayChangeAccount);
}

void Login::OnLogin() {
    LoginModel& model = LoginModel::instance();
    // Without a token there is no account to log in with, so the tap does nothing.
    if (model.loginData.token.empty()) return;
    log::info("login type : {}", model.loginData.kind);
    model.loginWithSid(model.loginData.token, PlatformInterface::platformName, kNoInvitation,
                       bind(this, &Login::loginBack));
}

void Login::loginWithUserNameAndPass(const std::string& userName, const std::string& passWord) {
    LoginModel::instance().loginWithUserNameAndPassWord(userName, passWord, bind(this, &Login::loginBack));
}

void Login::loginBack(const Response& reply) {
    PlatformInterface::instance().trackUserDefineEvent(PlatformInterface::LOGIN_SERVER);
    // A new player's reply does not count as a success, yet the login is accepted; its outcome
    // goes on to `enterGame`. Other refusals are shown here, because `postLogin` sends its
    // requests with `Refusal::Silent`.
    if (!reply.isSuccess() && reply.outcome() != Response::kNewPlayer)
        return MessageText::AddMessageText(reply.message);
    hideLogin();
    if (LoginNew::instance) LoginNew::instance->OnClose();
    enterGame(reply.outcome());
}

void Login::hideLogin() {
    object().setParent(nullptr);
    close();
    if (SceneObject* frameCounter = SceneObject::findActive("FPSLabel")) frameCounter->destroy();
}

void Login::describe(Members<Login>& members) {
    members.inherit<View>();
    VELMORA_METHODS(members, Invate);
}

}  // namespace velmora

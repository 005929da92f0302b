/*
 * Gets the player's network user id from the host in two asynchronous steps. logIn keeps the
 * callback and asks for authorisation; takeAnswer receives each reply and, after a successful
 * authorisation, asks for the user info. Once that succeeds too, readUserId fetches the
 * authorisation data and calls back. On a refusal, cancel or failure the callback is not called.
 */
#include "login/SocialLogin.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/engine/ComponentType.h"
#include "platform/host/HostBridge.h"
#include "screen/dialogs/MessageText.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

constexpr std::string_view kAuthorise = "authorize", kUserInfo = "getUserInfo";

Value callHost(std::string_view method) {
    return HostBridge::instance().call(SocialLogin::kHostClass, method, {"Facebook"});
}

}  // namespace

VELMORA_COMPONENT(SocialLogin);

void SocialLogin::logIn(CallbackOf<const std::string&> done) {
    done_ = std::move(done);
    request(kAuthorise);
}

void SocialLogin::cancelAuthorisation() {
    callHost("cancelAuthorize");
}

void SocialLogin::onCreate() {
    HostBridge::instance().listen(kHostClass, bind(this, &SocialLogin::takeAnswer));
}

void SocialLogin::request(std::string_view method) {
    // A host that does not take the request would never answer it.
    if (!callHost(method).toBool()) return MessageText::AddMessageText(lan("UI_login_no_social"));
    isWaiting_ = true;
    LoadingController::instance().showLoading();
}

void SocialLogin::takeAnswer(const std::string& message) {
    // Each request accepts one answer. The flag is cleared before the answer is handled, because a
    // successful authorisation sends the next request, which sets it again.
    if (!std::exchange(isWaiting_, false)) return;
    LoadingController::instance().hideLoading();

    const JsonData answer = JsonMapper::ToObject(message);
    const std::string state = answer["state"].toText();
    if (state == "cancel") {
        log::info("cancel !");
    } else if (state != "success") {
        log::warning("fail! throwable stack = {}; error msg = {}", answer["stack"].toText(), answer["msg"].toText());
    } else if (answer["request"].toText() == kAuthorise) {
        log::info("authorize success !");
        request(kUserInfo);
    } else {
        readUserId();
    }
}

void SocialLogin::readUserId() {
    const JsonData authorisation = JsonMapper::ToObject(callHost("getAuthInfo").toText());
    if (authorisation.isAbsent()) return log::warning("ssdk.GetAuthInfo(type) is null");
    // The keys are tried in this order and the first with text wins: an empty "uid" beside an "id"
    // of 42 reports 42.
    for (const std::string_view key : {"uid", "id", "userID"})
        if (const std::string id = authorisation[key].toText(); !id.empty()) return done_(id);
    log::warning("The social network's authorisation names no user");
}

}  // namespace velmora

#include "net/http/HttpClient.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "net/Post.h"
#include "net/SideChannel.h"
#include "net/UrlConfig.h"
#include "net/bridge/PlatformInterface.h"
#include "net/http/EncryptUtils.h"
#include "net/http/QueueLoader.h"
#include "platform/base/Text.h"
#include "platform/network/WebRequest.h"
#include "platform/script/ScriptClass.h"
#include "screen/dialogs/MessageBox.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

/// One at a time, so that the server sees the player's actions in order.
constexpr int kPostSlots = 1, kPostAttempts = 3;
constexpr int kDownloadSlots = 3, kDownloadAttempts = 5;
constexpr int kAboveTheVeil = 1200;
constexpr int kRetriesBeforeLoggingInAgain = 3;

/// The posts given up since a reply last came.
int failuresInARow = 0;

void addQueryFields(WebForm& form, std::string_view query) {
    for (const std::string& item : text::split(query, '&')) {
        const std::size_t equals = item.find('=');
        if (equals == item.npos) throw ArgumentError("A request's query item has no value: " + item);
        form.AddField(item.substr(0, equals), item.substr(equals + 1));
    }
}

void addCommonFields(WebForm& form) {
    form.AddField("version", UrlConfig::kClientVersion);
    form.AddField("runTimePlatform", UrlConfig::kPlatform);
    form.AddField("platformName", PlatformInterface::platformName);
    form.AddField("loginServerId", UrlConfig::server);
}

std::string decipher(std::string_view body) {
    try {
        return EncryptUtils::decrypt(body);
    } catch (const FormatError& error) {
        throw DamagedReply(error.what());
    }
}

std::optional<Response> parseReply(std::string_view text) try {
    const JsonData json = JsonMapper::ToObject(text);
    if (!json.Contains("code")) return std::nullopt;
    return Response{.code = json["code"].toInt(),
                    .message = json["message"].toText(),
                    .data = json["data"],
                    .sys = json["sys"],
                    .currentTime = json["currentTime"].toInt(),
                    .timeZone = json["timeZone"].toText(),
                    .request_SID = json["request_SID"].toInt()};
} catch (const Error&) {
    return std::nullopt;
}

void takeServerState(const Response& reply, std::string_view url) {
    if (!reply.isLoginLost()) SideChannel::instance().apply(reply.sys, url);
    // A reply whose time a damaged byte spoilt would put the clock back to 1970, and the orders made then would share
    // their ids; the clock stays as it was.
    if (reply.currentTime > 0) TimeFormatUtil::setServerTime(reply.currentTime);
    if (!reply.timeZone.empty()) TimeFormatUtil::timeZone = reply.timeZone;
}

void sendToStore(const Response& reply) {
    MessageBox::showMessage(lan("UI_goTo_stroe_update", reply.message), MessageBox::kGoToStore, [] {
        PlatformInterface::instance().showInStore();
    }).hideCloseButton();
    LoadingController::instance().hideLoading();
}

void offerRetry(Ref<QueueLoader> queue, std::shared_ptr<Loader> loader) {
    // A game server that is down, or that a damaged server list named wrongly, is not reached however often the
    // player retries; logging in again asks for the list anew and lets them choose another.
    if (++failuresInARow > kRetriesBeforeLoggingInAgain) {
        failuresInARow = 0;
        MessageBox::showMessage(
            lan("UI_net_error"), MessageBox::kLogInAgain, [] { reloadGameHook(); }, "", kAboveTheVeil);
        return;
    }
    const auto retry = [queue, loader] { queue->fromFailArrayToReTry(loader); };
    MessageBox::showMessage(lan("UI_net_error"), MessageBox::kRetry, retry, "", kAboveTheVeil).hideCloseButton();
}

void forgetBatch(QueueLoader& queue) {
    queue.clearCurrentBatchProgress();
}

}  // namespace

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() = default;

QueueLoader& HttpClient::posts() {
    if (!dynamicQueue_) dynamicQueue_ = QueueLoader::createLoader(forgetBatch, {}, kPostSlots, kPostAttempts);
    return *dynamicQueue_;
}

QueueLoader& HttpClient::downloads() {
    if (!staticQueue_) staticQueue_ = QueueLoader::createLoader(forgetBatch, {}, kDownloadSlots, kDownloadAttempts);
    return *staticQueue_;
}

void HttpClient::Request(const std::string& url, WebForm formData, RequestCallBack callback, bool noJsonPrase) {
    const std::size_t mark = url.find('?');
    if (mark == url.npos) throw ArgumentError("A request's address names no action: " + url);
    addQueryFields(formData, std::string_view(url).substr(mark + 1));
    addCommonFields(formData);

    const auto onReply = [url, callback, noJsonPrase](const std::shared_ptr<WebRequest>& answered) {
        takeReply(answered->bytes(), url, callback, noJsonPrase);
    };
    const auto onFailure = [this](const std::shared_ptr<WebRequest>&, const LoadRequest& request) {
        offerRetry(posts(), request.useredLoader.lock());
    };
    posts().addOneRequest({.url = url.substr(0, mark),
                           .form = std::move(formData),
                           .successCallBack = onReply,
                           .failCallBack = onFailure,
                           .encrypt = EncryptUtils::openEncrypt});
    posts().start();
}

void HttpClient::StaticRequest(std::string url, StaticRequestCallBack callback) {
    downloads().addOneRequest({.url = std::move(url),
                               .successCallBack = callback,
                               .failCallBack = [callback](std::shared_ptr<WebRequest> last,
                                                          const LoadRequest&) { callback(std::move(last)); },
                               .type = LOAD_DATA_TYPE::RESOURCE_DATA});
    downloads().start();
}

bool HttpClient::isIdle() const {
    return !dynamicQueue_ || dynamicQueue_->isIdle();
}

void HttpClient::takeReply(const std::string& body, std::string_view url, const RequestCallBack& callback,
                           bool wantsRawData) {
    failuresInARow = 0;
    std::string text = decipher(body);
    if (wantsRawData) return callback({.rawData = body});

    const std::optional<Response> parsed = parseReply(text);
    Response reply = parsed ? *parsed : Response{.message = std::move(text)};
    reply.rawData = body;
    if (parsed) takeServerState(reply, url);
    if (!callback) return;
    if (reply.outcome() == Response::kClientTooOld) return sendToStore(reply);
    callback(reply);
}

void HttpClient::describe(Members<HttpClient>& members) {
    members.property("Instance", &Instance);
    members.method("Request", [](HttpClient& client, const std::string& url, std::shared_ptr<WebForm> form,
                                 RequestCallBack callback, bool noJsonPrase) {
        client.Request(url, form ? *form : WebForm(), std::move(callback), noJsonPrase);
    });
    VELMORA_METHODS(members, StaticRequest);
}

VELMORA_SCRIPT_CLASS(HttpClient);
VELMORA_SCRIPT_CLASS(WebForm);

}  // namespace velmora

#include "net/Post.h"

#include "net/UrlConfig.h"
#include "net/http/HttpClient.h"
#include "screen/dialogs/MessageText.h"
#include "screen/loading/LoadingController.h"

namespace velmora {
namespace {

void tellOfRefusal(const Response& reply, const PostOptions& options) {
    switch (options.refusal) {
        case Refusal::Box: MessageBox::showMessage(reply.message, options.refusalWord); break;
        case Refusal::FloatingMessage: MessageText::AddMessageText(reply.message); break;
        case Refusal::Silent: break;
    }
}

}  // namespace

void post(ActionConfig::Action action, WebForm fields, PostOptions options, RequestCallBack onSuccess) {
    const std::string url =
        (options.toAccountServer ? UrlConfig::SPP_ROOT : UrlConfig::SERVER_ROOT) + std::string(action);
    HttpClient::Instance().Request(url, std::move(fields), [options, onSuccess](const Response& reply) {
        if (options.veil) LoadingController::instance().hideLoading();
        options.onAnyReply(reply);
        (acceptReply(reply, options) ? onSuccess : options.onFailed)(reply);
    });
    if (options.veil) LoadingController::instance().showLoading({.text = options.veilText});
}

void post(ActionConfig::Action action, WebForm fields, RequestCallBack onSuccess) {
    post(action, std::move(fields), {}, std::move(onSuccess));
}

bool acceptReply(const Response& reply, const PostOptions& options) {
    if (reply.isLoginLost() && !options.neverReloads) {
        offerReload(reply.message, options.reloadWord);
        return false;
    }
    if (reply.isSuccess() || reply.outcome() == options.alsoSuccess) return true;
    tellOfRefusal(reply, options);
    options.onRefused(reply);
    return false;
}

void offerReload(std::string message, std::string_view okWord) {
    MessageBox::showMessage(std::move(message), okWord, [] { reloadGameHook(); });
}

void abandonStartUp(std::string message, std::string_view okWord) {
    LoadingController::instance().clear();
    MessageBox::showMessage(std::move(message), okWord, [] { reloadGameHook(); }).hideCloseButton();
}

}  // namespace velmora

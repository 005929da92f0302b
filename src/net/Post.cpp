#include "net/Post.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "net/UrlConfig.h"
#include "net/http/HttpClient.h"
#include "platform/base/Log.h"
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

struct HeldQuestion {
    std::string action;
    WebForm fields;
    std::vector<RequestCallBack> askers;
};

int togetherDepth = 0;
std::vector<HeldQuestion> heldQuestions;

/// Every asker hears the reply, even when one before them throws; the first exception goes on afterwards.
RequestCallBack answeringAll(std::vector<RequestCallBack> askers) {
    return [askers = std::move(askers)](const Response& reply) {
        std::exception_ptr failure;
        for (const RequestCallBack& asker : askers) {
            try {
                asker(reply);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    };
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

void postOnce(ActionConfig::Action action, WebForm fields, RequestCallBack onSuccess) {
    if (togetherDepth == 0) return post(action, std::move(fields), std::move(onSuccess));
    const auto held = std::ranges::find_if(heldQuestions, [&](const HeldQuestion& question) {
        return question.action == action && question.fields.data() == fields.data();
    });
    if (held != heldQuestions.end()) return held->askers.push_back(std::move(onSuccess));
    heldQuestions.push_back({std::string(action), std::move(fields), {std::move(onSuccess)}});
}

AskingTogether::AskingTogether() {
    ++togetherDepth;
}

AskingTogether::~AskingTogether() {
    if (--togetherDepth > 0) return;
    for (HeldQuestion& question : std::exchange(heldQuestions, {})) {
        try {
            post(question.action, std::move(question.fields), answeringAll(std::move(question.askers)));
        } catch (const std::exception& error) {
            log::error("Could not ask {}: {}", question.action, error.what());
        }
    }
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

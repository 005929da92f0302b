/*
 * Sends actions to the game or account server and sorts each reply into success, refusal or lost
 * login. A reply passes `onAnyReply`, then `acceptReply`, and then either the success step or
 * `onFailed`; a success step that throws is turned back into the refusal path. Questions asked
 * through `postOnce` inside an `AskingTogether` scope wait in a shared list until the outermost
 * scope ends. That list and its depth counter have no lock, so scopes and questions belong on one
 * thread.
 */
#include "net/Post.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/text/Lan.h"
#include "net/UrlConfig.h"
#include "net/http/HttpClient.h"
#include "platform/base/Log.h"
#include "platform/base/ThrowTrace.h"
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

/// "?act=UserChest.open" is "UserChest.open".
std::string_view nameOf(ActionConfig::Action action) {
    // Without a "=", `find` gives `npos`, and adding 1 wraps it to 0, so the whole action is
    // returned.
    return action.substr(action.find('=') + 1);
}

void refuse(const Response& reply, const PostOptions& options) {
    tellOfRefusal(reply, options);
    options.onRefused(reply);
}

/// A success whose step threw fails like a refusal: the player hears that the answer could not be read, and the failure
/// steps run as for any other refusal. The step is never run again, since the server has acted.
void failInPlaceOf(const Response& reply, std::string_view action, const std::exception& error,
                   const PostOptions& options) {
    // Logged before the failure steps run, so the entry is there even if one of them throws.
    // `CrashReportLog` hooks this level.
    log::write({log::Level::Exception,
                fmt::format("The reply to {} could not be taken: {}: {}", action, readableName(typeid(error).name()),
                            error.what()),
                lastThrowTrace()});
    // Without the data, so that a failure step that takes a refusal's data as an answer does not run the step again.
    Response refusal = reply;
    // The reply came with a success code, which the failure steps must not see.
    refusal.code = Response::kNotTaken;
    refusal.message = lan("UI_reply_not_taken");
    refusal.data = {};
    refusal.sys = {};
    refuse(refusal, options);
    // `refuse` runs only `onRefused`. On the ordinary path `post` calls `onFailed` itself, so it
    // has to be called here as well.
    options.onFailed(refusal);
}

struct HeldQuestion {
    std::string action;
    WebForm fields;
    std::vector<RequestCallBack> askers;
};

// Counts the living scopes; questions are held only while it is above 0.
int togetherDepth = 0;
std::vector<HeldQuestion> heldQuestions;

/// Every asker hears the reply, even when one before them throws; the first exception goes on afterwards.
RequestCallBack answeringAll(std::vector<RequestCallBack> askers) {
    // If the first of three askers throws, the other two still get the reply. Then the exception
    // reaches `post`, which handles it once for the whole request.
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
    HttpClient::Instance().Request(url, std::move(fields),
                                   [action = std::string(nameOf(action)), options, onSuccess](const Response& reply) {
                                       // Hidden before anything else, so that no message box or
                                       // later step has the veil over it.
                                       if (options.veil) LoadingController::instance().hideLoading();
                                       options.onAnyReply(reply);
                                       // A refusal has already been told and has run `onRefused`
                                       // by now; a lost login has only had its box. `onFailed`
                                       // follows both.
                                       if (!acceptReply(reply, options)) return options.onFailed(reply);
                                       try {
                                           onSuccess(reply);
                                       } catch (const std::exception& error) {
                                           failInPlaceOf(reply, action, error, options);
                                       }
                                   });
    // Comes after the request, so a `Request` that throws leaves no veil behind.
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
    // The new asker's own fields are dropped, as they equal the held ones.
    if (held != heldQuestions.end()) return held->askers.push_back(std::move(onSuccess));
    heldQuestions.push_back({std::string(action), std::move(fields), {std::move(onSuccess)}});
}

AskingTogether::AskingTogether() {
    ++togetherDepth;
}

AskingTogether::~AskingTogether() {
    // With two nested scopes, the inner end brings the depth from 2 to 1 and sends nothing; the
    // outer brings it to 0.
    if (--togetherDepth > 0) return;
    // The list is emptied before sending, so a scope opened meanwhile cannot change the one being
    // walked.
    for (HeldQuestion& question : std::exchange(heldQuestions, {})) {
        // An exception that left a destructor would end the process, and the remaining questions
        // would go unsent.
        try {
            post(question.action, std::move(question.fields), answeringAll(std::move(question.askers)));
        } catch (const std::exception& error) {
            log::error("Could not ask {}: {}", question.action, error.what());
        }
    }
}

bool acceptReply(const Response& reply, const PostOptions& options) {
    // Tested first, so a lost login gets the reload box and never runs `onRefused`. With
    // `neverReloads` it falls through to the refusal below.
    if (reply.isLoginLost() && !options.neverReloads) {
        offerReload(reply.message, options.reloadWord);
        return false;
    }
    if (reply.isSuccess() || reply.outcome() == options.alsoSuccess) return true;
    refuse(reply, options);
    return false;
}

void offerReload(std::string message, std::string_view okWord) {
    // The hook is looked up when the button is pressed, not when the box is made.
    MessageBox::showMessage(std::move(message), okWord, [] { reloadGameHook(); });
}

void abandonStartUp(std::string message, std::string_view okWord) {
    LoadingController::instance().clear();
    MessageBox::showMessage(std::move(message), okWord, [] { reloadGameHook(); }).hideCloseButton();
}

}  // namespace velmora

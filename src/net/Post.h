#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "foundation/ActionConfig.h"
#include "net/http/Response.h"
#include "platform/network/WebForm.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {

/// How the player hears that the server refused an action.
enum class Refusal { Box, FloatingMessage, Silent };

/// The ways in which one action's reply is handled differently from the usual. Name them in this order.
struct PostOptions {
    /// Whether the veil covers the screen until the reply is there.
    bool veil = true;
    /// Its busy line; "Loading" when empty.
    std::string veilText;
    bool toAccountServer = false;
    /// A second ending of the code that counts as success.
    int alsoSuccess = Response::kSuccess;
    Refusal refusal = Refusal::Box;
    /// The OK words of the refusal box and of the box that reloads the game.
    std::string_view refusalWord = MessageBox::kClose;
    std::string_view reloadWord = MessageBox::kLogInAgain;
    /// Treats a code below 1 as one more refusal, with no offer to log in again.
    bool neverReloads = false;
    /// Runs once the player has been told of a refusal.
    RequestCallBack onRefused;
    /// Likewise, but also for a lost login.
    RequestCallBack onFailed;
    /// Runs for every reply, once the veil is hidden and before the code is looked at.
    RequestCallBack onAnyReply;
};

/// For what the player did not ask for: no veil, and no word of any failure.
inline const PostOptions kInBackground{.veil = false, .refusal = Refusal::Silent, .neverReloads = true};

/// Posts an action under the veil. A lost login offers to log in again, a refusal shows the server's message, and only
/// a success reaches `onSuccess`. A success step that throws is logged with the action's name and then fails like a
/// refusal (code `Response::kNotTaken`), told as the options tell one, with `onRefused` and `onFailed`; it is not run
/// again. So a step reads all that it stores before it stores any of it, and calls back last.
void post(ActionConfig::Action action, WebForm fields, PostOptions options, RequestCallBack onSuccess);
void post(ActionConfig::Action action, WebForm fields, RequestCallBack onSuccess = {});

/// For a callback that an action's success step and its failure steps both call: it runs once at most, so that a
/// success step that throws after calling back, or whose callback throws, is not followed by a second call from the
/// failure steps.
template <class... Args>
CallbackOf<Args...> atMostOnce(CallbackOf<Args...> callback) {
    if (!callback) return callback;
    return [callback = std::move(callback), called = std::make_shared<bool>(false)](Args... args) {
        if (!std::exchange(*called, true)) callback(args...);
    };
}

/// `post` with the usual handling, for a question that several parts of the game may ask at the same moment: while an
/// `AskingTogether` lives, the questions of one action and fields are held, and go as one request when it ends.
void postOnce(ActionConfig::Action action, WebForm fields, RequestCallBack onSuccess);

/// Holds the `postOnce` questions asked while it lives, and sends each of them once when it ends, after everything
/// else that was posted meanwhile, so that its one reply is as fresh as the last asker's own would have been; each
/// asker's callback gets that reply, in the order they asked. Scopes nest, and the outermost sends.
class AskingTogether {
public:
    AskingTogether();
    ~AskingTogether();
    AskingTogether(const AskingTogether&) = delete;
    AskingTogether& operator=(const AskingTogether&) = delete;
};

/// The result-code half of `post`, for a reply that came another way: tells the player of a failure and gives false.
bool acceptReply(const Response& reply, const PostOptions& options = {});

/// Shows a box whose answer goes back to the login screen.
void offerReload(std::string message, std::string_view okWord = MessageBox::kLogInAgain);

/// The same where no working screen is left: it takes the veil away, and the box cannot be closed unanswered.
void abandonStartUp(std::string message, std::string_view okWord = MessageBox::kLogInAgain);

/// Goes back to the login screen. The application fills it.
inline Callback reloadGameHook;

}  // namespace velmora

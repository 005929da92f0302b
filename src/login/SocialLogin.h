#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace velmora {

/// The host's Facebook login. The host answers a request by posting to `kHostClass` a JSON object with "request" (the
/// method's name), "state" ("success", "failure" or "cancel") and, after a failure, "stack" and "msg".
class SocialLogin : public Component {
public:
    static constexpr const char* kHostClass = "SocialLogin";

    /// Has the player authorise the game, under the veil. `done` gets the network's user id, and only after a success.
    void logIn(CallbackOf<const std::string&> done);
    void cancelAuthorisation();

protected:
    void onCreate() override;

private:
    void request(std::string_view method);
    void takeAnswer(const std::string& message);
    void readUserId();

    CallbackOf<const std::string&> done_;
    bool isWaiting_ = false;
};

}  // namespace velmora

#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"

namespace velmora {

class WebRequest;

/// A reply of the game or account server. One that is unreadable keeps these defaults, with its text as the message.
struct Response {
    /// What a code ends in.
    static constexpr int kSuccess = 11, kNewPlayer = 12, kClientTooOld = -99;
    /// A refusal of no particular kind: what a request's failure steps hear of a success whose own step threw.
    static constexpr int kNotTaken = 1;

    /// The last two digits of the code, with its sign.
    int outcome() const { return code % 100; }
    bool isSuccess() const { return outcome() == kSuccess; }
    bool isLoginLost() const { return code < 1; }

    int code = -1;
    std::string message = "request error";
    JsonData data;
    /// What the side channel has left of it.
    JsonData sys;
    int currentTime = 0;
    std::string timeZone;
    int request_SID = -1;
    /// As received, still enciphered.
    std::string rawData;

    static void describe(Members<Response>& members);
};

using RequestCallBack = CallbackOf<const Response&>;
using StaticRequestCallBack = CallbackOf<std::shared_ptr<WebRequest>>;

}  // namespace velmora

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Errors.h"
#include "platform/network/WebForm.h"

namespace velmora {

class Loader;
class WebRequest;

enum class LOAD_DATA_TYPE {
    /// A post of the form.
    DATA,
    /// Both are plain downloads: bundles are cached by whoever asks for them.
    RESOURCE,
    RESOURCE_DATA,
};

/// Thrown by a success callback to say that the body arrived damaged and is worth asking for again.
class DamagedReply : public Error {
public:
    using Error::Error;
};

/// What a `QueueLoader` is asked to fetch.
struct LoadRequest {
    using WebCallback = CallbackOf<std::shared_ptr<WebRequest>>;
    using FailCallback = CallbackOf<std::shared_ptr<WebRequest>, const LoadRequest&>;

    std::string url;
    /// With a form the request is a post, whatever its type.
    std::optional<WebForm> form;
    WebCallback successCallBack;
    /// Gets the last attempt; after a stall that has no error and is not done.
    FailCallback failCallBack;
    WebCallback progressCallback;
    LOAD_DATA_TYPE type = LOAD_DATA_TYPE::DATA;
    bool encrypt = false;
    /// Lock it to keep a request that was given up for `fromFailArrayToReTry`.
    std::weak_ptr<Loader> useredLoader;
};

}  // namespace velmora

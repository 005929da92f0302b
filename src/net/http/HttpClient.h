#pragma once

#include <string>

#include "net/http/Response.h"
#include "platform/network/WebForm.h"

namespace velmora {

class QueueLoader;

/// The road to the game and account servers. Features go through `post` (net/Post.h), which is built on it.
class HttpClient {
public:
    static HttpClient& Instance();

    /// Queues a post to a root address followed by "?act=" and the action. Requests go one at a time, in order. The
    /// callback runs after the side channel and the server clock; with `noJsonPrase` it gets only `rawData`. When the
    /// server cannot be reached the player is asked to retry, and the callback waits for that.
    void Request(const std::string& url, WebForm formData = {}, RequestCallBack callback = {},
                 bool noJsonPrase = false);
    /// A plain download. The callback gets the last attempt, which may have failed or stalled.
    void StaticRequest(std::string url, StaticRequestCallBack callback);

    /// Whether no post is under way or waiting.
    bool isIdle() const;

    /// What a post's reply goes through once it has come: it is deciphered and read, its side channel and the server
    /// clock are taken, and the callback gets it (with `wantsRawData`, only the bytes). Throws `DamagedReply` for bytes
    /// that do not decipher.
    static void takeReply(const std::string& body, std::string_view url, const RequestCallBack& callback,
                          bool wantsRawData = false);

    static void describe(Members<HttpClient>& members);

private:
    HttpClient();

    /// The queues live in the scene, and are made again for a client that starts after another has shut down.
    QueueLoader& posts();
    QueueLoader& downloads();

    Ref<QueueLoader> dynamicQueue_;
    Ref<QueueLoader> staticQueue_;
};

}  // namespace velmora

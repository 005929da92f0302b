/*
 * Plays the client's side of the protocol: a form is numbered, given a check byte, ciphered and
 * posted, and the reply is deciphered, unpacked if gzipped and parsed. The game server and the
 * account server share one cookie and one serial, so the order of posts matters. A character can
 * be created only once logIn() has been called.
 */
#include "support/WireClient.h"

#include <thread>

#include "platform/base/Encodings.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/network/WebRequest.h"

namespace velmora {
namespace {

using nlohmann::json;

// Blocks the calling thread and sets no time limit of its own.
std::shared_ptr<WebRequest> finished(std::shared_ptr<WebRequest> request) {
    while (!request->isDone())
        std::this_thread::yield();
    return request;
}

}  // namespace

WireClient::WireClient(const LocalServer& server, std::string serverId)
    : settings(json::parse(files::read(server.settingsFile()))), serverId_(std::move(serverId)) {}

json WireClient::logIn(const std::string& device) {
    return post("Login.loginWithSid", {{"imei", device}, {"sid", json{{"uid", device}}.dump()}});
}

json WireClient::createCharacter(std::map<std::string, std::string> changes) {
    // merge() adds only the keys that are not there yet, so the caller's values win over these
    // defaults.
    changes.merge(std::map<std::string, std::string>{{"imei", "x"},
                                                     {"name", "Mira"},
                                                     {"sex", "2"},
                                                     {"skin", "2"},
                                                     {"hair", "22"},
                                                     {"face", "33"},
                                                     {"headIcon", "101"},
                                                     {"weapon", "20001"},
                                                     {"language", "en_US"}});
    WebForm form;
    for (const auto& [name, value] : changes)
        form.AddField(name, value);
    return post("Create.createUser", form);
}

json WireClient::post(const std::string& action, WebForm form) {
    const std::string root = settings.at("serverRoot");
    // Swaps the last part of the root for the chosen server: a root ending in "/s1" becomes one
    // ending in "/s2".
    return postTo(root.substr(0, root.rfind('/') + 1) + serverId_, action, std::move(form));
}

json WireClient::postToAccountServer(const std::string& action, WebForm form) {
    return postTo(settings.at("accountRoot"), action, std::move(form));
}

json WireClient::postTo(const std::string& url, const std::string& action, WebForm form) {
    form.AddField("act", action);
    form.AddField("request_SID", ++serial);
    // Covers the whole plain form, so every field must be added before this. With seed 5 and the
    // form "ab", 0x05 ^ 0x61 ^ 0x62 gives 0x06. It is sent unciphered after the body.
    char check = char(settings.at("checkSeed").get<int>());
    for (const char byte : form.data())
        check ^= byte;

    const auto request =
        finished(WebRequest::post(url, cipher(form.data(), "requestKey") + check, {{"Cookie", cookie_}}));
    // The cookie and lastReplyText then keep their values from the post before.
    if (!request->error().empty()) return nullptr;
    if (const auto cookie = request->responseHeader("Set-Cookie")) cookie_ = text::split(*cookie, ';').front();
    lastReplyText = cipher(request->bytes(), "replyKey");
    if (hasGzipMagic(lastReplyText)) lastReplyText = gunzip(lastReplyText);
    return json::parse(lastReplyText);
}

// Sent without cookie or cipher. The root is joined as it stands, so it must end in a slash.
std::string WireClient::download(const std::string& name) const {
    return finished(WebRequest::get(settings.at("cdnRoot").get<std::string>() + "AssetBundles/Android/116/" + name))
        ->bytes();
}

// XOR with a repeating key, so the same call ciphers and deciphers. The key must not be empty.
std::string WireClient::cipher(std::string bytes, const std::string& keyName) const {
    const std::string key = settings.at(keyName);
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] ^= key[index % key.size()];
    return bytes;
}

}  // namespace velmora

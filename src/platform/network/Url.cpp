/*
 * Lets libcurl's parser split an address and keeps the scheme and host in lower case, as the
 * comparisons in `isWeb` and `isLoopback` need.
 */
#include "platform/network/Url.h"

#include <curl/curl.h>

#include <memory>

#include "platform/base/Pattern.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

std::string partOf(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(value, curl_free);
    return text::toLower(value);
}

}  // namespace

std::optional<Url> Url::tryParse(std::string_view address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // No flag asks for a guessed scheme, so "example.com/a" fails here.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) return std::nullopt;
    return Url{partOf(url.get(), CURLUPART_SCHEME), partOf(url.get(), CURLUPART_HOST)};
}

bool Url::isLoopback() const {
    // libcurl leaves an IPv6 host in its brackets.
    return Pattern(R"(^(localhost|\[::1\]|127(\.\d{1,3}){3})$)").isMatch(host);
}

}  // namespace velmora

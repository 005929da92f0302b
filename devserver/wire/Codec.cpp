/*
 * Turns posted bodies into form fields and reply texts into enciphered bytes, with a separate key
 * for each direction.
 */
#include "wire/Codec.h"

#include <charconv>
#include <numeric>

#include "core/Crypto.h"
#include "core/Text.h"

namespace velmora::server {
namespace {

constexpr std::size_t kWorthCompressing = 1024;

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A percent sign needs two characters after it, or it stays as it is; "%41" becomes "A".
        std::uint8_t byte = text[at] == '+' ? ' ' : text[at];
        if (byte == '%' && at + 2 < text.size()) {
            std::from_chars(text.data() + at + 1, text.data() + at + 3, byte, 16);
            at += 2;
        }
        plain += char(byte);
    }
    return plain;
}

}  // namespace

std::optional<Form> decodePost(const std::string& body, const Json& settings) {
    if (body.empty()) return std::nullopt;
    const std::string plain = xorWithKey(body.substr(0, body.size() - 1), settings.at("requestKey").get<std::string>());
    // The check folds every deciphered byte into the seed by XOR; only its low byte is compared
    // with the body's last, which is not enciphered.
    const int check = std::accumulate(plain.begin(), plain.end(), settings.at("checkSeed").get<int>(), std::bit_xor());
    if (char(check) != body.back()) return std::nullopt;

    Form form;
    // Splitting comes before unescaping, so an escaped "&" or "=" stays inside its value. Fields
    // without "=" are dropped.
    for (const std::string& field : split(plain, "&"))
        if (const std::size_t equals = field.find('='); equals != field.npos)
            form.emplace(unescape(field.substr(0, equals)), unescape(field.substr(equals + 1)));
    return form;
}

std::string encodeReply(const std::string& text, const Json& settings) {
    return xorWithKey(text.size() < kWorthCompressing ? text : gzip(text), settings.at("replyKey").get<std::string>());
}

}  // namespace velmora::server

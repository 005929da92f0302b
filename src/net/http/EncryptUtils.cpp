#include "net/http/EncryptUtils.h"

#include <algorithm>
#include <numeric>

#include "net/Settings.h"
#include "platform/base/Encodings.h"
#include "platform/base/Errors.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

std::string asValidText(std::string bytes) {
    const bool isAscii = std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
    return isAscii ? std::move(bytes) : text::fromCodePoints(text::codePoints(bytes));
}

}  // namespace

std::string xorWithKey(std::string_view bytes, std::string_view key) {
    if (key.empty()) throw StateError("The settings give no cipher key");
    std::string result(bytes);
    for (std::size_t start = 0; start < result.size(); start += key.size())
        for (std::size_t i = 0; i < std::min(key.size(), result.size() - start); ++i)
            result[start + i] ^= key[i];
    return result;
}

std::string EncryptUtils::decrypt(std::string_view para) {
    if (!openEncrypt) return asValidText(std::string(para));
    std::string bytes = xorWithKey(para, Settings::current().replyKey);
    const bool isPacked = bytes.size() > 2 && hasGzipMagic(bytes);
    return asValidText(isPacked ? gunzip(bytes) : std::move(bytes));
}

std::string EncryptUtils::encrypt(std::string_view data) {
    if (!openEncrypt) return std::string(data);
    const Settings& settings = Settings::current();
    const char checkByte = std::accumulate(data.begin(), data.end(), char(settings.checkSeed), std::bit_xor<char>());
    return xorWithKey(data, settings.requestKey) + checkByte;
}

}  // namespace velmora

/*
 * Deciphers a table's reply and checks its rows against the listed digest. The text is kept beside
 * the parsed JSON because the digest covers the rows as they were written, which writing the JSON
 * out again need not reproduce.
 */
#include "net/tables/TableReply.h"

#include "foundation/json/JsonMapper.h"
#include "net/http/EncryptUtils.h"
#include "platform/base/Encodings.h"
#include "platform/base/Text.h"

namespace velmora {
namespace {

constexpr std::string_view kBeforeRows = R"("data":{"data":)";

/// The server's digest sees a "?" for every UTF-16 unit beyond ASCII.
std::string asAscii(std::string_view text) {
    constexpr char16_t kLastAscii = 127;
    std::string ascii;
    // An accented letter gives one "?", an emoji outside the basic plane two.
    for (const char16_t unit : text::toUtf16(text))
        ascii += unit > kLastAscii ? '?' : char(unit);
    return ascii;
}

}  // namespace

std::optional<TableReply> TableReply::read(std::string_view enciphered) try {
    TableReply reply;
    reply.text_ = EncryptUtils::decrypt(enciphered);
    reply.json_ = JsonMapper::ToObject(reply.text_);
    reply.code_ = reply.json_["code"].toInt();
    return reply;
} catch (const Error&) {
    return std::nullopt;
}

bool TableReply::isCurrent(const ConfigChangeTime& table) const {
    // Unlike hasListedRows(), this refuses a table for which no digest was listed.
    return hasCode() && table.si && lastChangeTime() == table.lastChangeTime && digestOfRows() == table.si;
}

std::optional<std::string> TableReply::digestOfRows() const {
    const std::size_t opening = text_.find(kBeforeRows);
    // Searched from the end, since the rows may hold the same text. From
    // {"data":[1],"lastChangeTime":"5"} the part digested is [1], without the comma.
    const std::size_t closing = text_.rfind(R"("lastChangeTime":")" + lastChangeTime() + '"');
    if (opening == text_.npos || closing == text_.npos) return std::nullopt;

    const std::size_t first = opening + kBeforeRows.size();
    if (closing <= first) return std::nullopt;
    const std::size_t comma = closing - 1;
    return md5Hex(asAscii(std::string_view(text_).substr(first, comma - first)));
}

}  // namespace velmora

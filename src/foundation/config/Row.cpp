/*
 * Picks the text a row shows in the current language, and parses a row's JSON text when it is
 * first read.
 */
#include "foundation/config/Row.h"

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"

namespace velmora {

std::string localised(std::string_view keyPrefix, int id, const std::string& raw) {
    return localised(keyPrefix, std::to_string(id), raw);
}

std::string localised(std::string_view keyPrefix, std::string_view id, const std::string& raw) {
    const std::string key = std::string(keyPrefix).append(id);
    return Lan::instance().haveLan(key) ? lan(key) : raw;
}

JsonData ParsedOnce::of(const std::string& text) const {
    // Once something is parsed, `text` is ignored, so one instance must serve one column.
    if (parsed_.isAbsent() && !text.empty()) parsed_ = JsonMapper::ToObject(text);
    return parsed_;
}

}  // namespace velmora

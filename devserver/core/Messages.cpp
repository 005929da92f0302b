/*
 * Loads tables of translations into a map keyed by the English text, and looks messages up in it
 * by language. It also picks a language from the machine's locale variables.
 */
#include "core/Messages.h"

#include <cstdlib>

#include "core/Text.h"

namespace velmora::server {

Messages::Messages(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : filesBelow(folder)) {
        for (const std::string& line : split(readFile(file), "\n")) {
            const std::vector<std::string> columns = split(line, " | ");
            // The English stays at column 0. A later line with the same English replaces the
            // earlier one.
            if (!columns.empty()) lines_[columns.front()] = columns;
        }
    }
}

std::string Messages::translate(const std::string& english, const std::string& language) const {
    const std::size_t column = language == "zh_CN" ? 1 : language == "zh_TW" ? 2 : 0;
    const auto found = lines_.find(english);
    return found != lines_.end() && column < found->second.size() ? found->second[column] : english;
}

std::string Messages::ofThisMachine() {
    // The first variable that is set and not empty decides: LC_ALL=C gives en_US even when LANG is
    // zh_CN.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return std::string_view(locale).starts_with("zh") ? "zh_CN" : "en_US";
    return "en_US";
}

}  // namespace velmora::server

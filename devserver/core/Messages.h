#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velmora::server {

/// Translates what the server says to players. Each line of the folder's files is "English | 简体 | 繁體".
class Messages {
public:
    explicit Messages(const std::filesystem::path& folder);

    /// A message without a translation stays English.
    std::string translate(const std::string& english, const std::string& language) const;

    /// The language of this machine's locale, as the client reads it before a player has chosen one: simplified Chinese
    /// on any Chinese system, else English. The server runs beside the client, so this is the device's language.
    static std::string ofThisMachine();

private:
    std::map<std::string, std::vector<std::string>> lines_;
};

}  // namespace velmora::server

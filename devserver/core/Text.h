#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::server {

/// Keeps empty pieces, but an empty text has none.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Throws unless the whole text is an integer.
int toInt(std::string_view text);
/// "3,1,2"
std::vector<int> toInts(std::string_view text, std::string_view separator = ",");
/// How long a text is as the client counts it, in UTF-16 units.
int utf16Length(std::string_view text);

std::string readFile(const std::filesystem::path& file);
/// All the way down and sorted; none when there is no such folder.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

}  // namespace velmora::server

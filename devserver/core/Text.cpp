/*
 * Helpers for splitting, parsing and measuring text and for finding and reading files. The list
 * parser is the splitter followed by the strict integer parser, with empty pieces dropped in
 * between. Nothing here keeps state between calls.
 */
#include "core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace velmora::server {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // The separator must not be empty: it would be found at 0 each time and nothing would be cut
    // off.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

int toInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing `end` rejects "12a", where parsing stops after 12 without an error. A number too
    // large for an int sets `error`.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
    return number;
}

std::vector<int> toInts(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string& piece : split(text, separator))
        if (!piece.empty()) numbers.push_back(toInt(piece));
    return numbers;
}

int utf16Length(std::string_view text) {
    int length = 0;
    // Continuation bytes count 0 and other bytes 1, except that the first byte of a four-byte
    // character counts 2, for its surrogate pair. So "é" is 1 and a four-byte emoji 2.
    for (const unsigned char byte : text)
        length += byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80;
    return length;
}

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

}  // namespace velmora::server

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Small files in a folder of the cache. A name that would leave the folder throws `ArgumentError`.
class FileUtil {
public:
    static FileUtil& getInstance();

    /// A failure is logged.
    void writeBytes(std::string_view fileName, std::string_view bytes) const;
    std::optional<std::string> readBytes(std::string_view fileName) const;
    void writeString(std::string_view fileName, std::string_view text) const { writeBytes(fileName, text); }
    std::string readString(std::string_view fileName) const { return readBytes(fileName).value_or(""); }
};

}  // namespace velmora

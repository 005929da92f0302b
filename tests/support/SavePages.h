#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

/// The kinds of page of an SQLite file that tests change: the leaves of an index and of a table.
inline constexpr char kIndexLeaf = 0x0A, kTableLeaf = 0x0D;

/// Changes a text into another of its length wherever it stands in a page of that kind of the bytes of a save, as a
/// bad sector would. Tells how often it did.
inline int changeInPages(std::string& file, char kind, std::string_view from, std::string_view to) {
    const std::size_t pageSize = std::size_t(std::uint8_t(file[16]) << 8 | std::uint8_t(file[17]));
    int changed = 0;
    for (std::size_t page = pageSize; page < file.size(); page += pageSize) {
        if (file[page] != kind) continue;
        const std::string_view bytes = std::string_view(file).substr(page, pageSize);
        for (std::size_t at = bytes.find(from); at != bytes.npos; at = bytes.find(from, at + 1), ++changed)
            file.replace(page + at, to.size(), to);
    }
    return changed;
}

}  // namespace velmora

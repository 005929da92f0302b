/*
 * Reads files by name from a zip archive that is opened in the constructor and kept open,
 * read-only, for the object's life. A missing file is an ordinary empty result, while one that is
 * too large or does not read back completely throws.
 */
#include "platform/engine/resources/Bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include "platform/base/Errors.h"

namespace velmora {
namespace {

constexpr zip_uint64_t kLargestFile = 128 << 20;

}  // namespace

Bundle::Bundle(const std::filesystem::path& file)
    : name_(file.filename().string()), archive_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), &zip_discard) {
    if (!archive_) throw IoError(fmt::format("the bundle {} cannot be opened", file.string()));
}

std::vector<std::string> Bundle::files() const {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index)
        if (const char* name = zip_get_name(archive_.get(), zip_uint64_t(index), 0)) names.emplace_back(name);
    return names;
}

std::optional<std::string> Bundle::read(std::string_view file) const {
    zip_stat_t entry;
    if (zip_stat(archive_.get(), std::string(file).c_str(), 0, &entry) != 0) return std::nullopt;
    // Comes before the buffer is allocated, because the size is only what the archive states.
    if (entry.size > kLargestFile) throw IoError(fmt::format("{} in the bundle {} is too large", file, name_));

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(zip_fopen_index(archive_.get(), entry.index, 0),
                                                                   &zip_fclose);
    std::string bytes(entry.size, '\0');
    // The checksum is compared only by the read that meets the end.
    char beyond = 0;
    // The first read must fill the buffer exactly. The second must return 0: 1 would mean that the
    // data runs past the stated size, and a negative result is an error.
    if (!stream || zip_fread(stream.get(), bytes.data(), entry.size) != zip_int64_t(entry.size) ||
        zip_fread(stream.get(), &beyond, 1) != 0)
        throw IoError(fmt::format("{} in the bundle {} is damaged", file, name_));
    return bytes;
}

}  // namespace velmora

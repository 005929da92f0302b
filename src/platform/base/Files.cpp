#include "platform/base/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/base/Errors.h"
#include "platform/base/Text.h"

namespace velmora::files {

std::string read(const std::filesystem::path& file) {
    std::optional<std::string> bytes = tryRead(file);
    if (!bytes) throw IoError("Cannot read " + file.string());
    return std::move(*bytes);
}

std::optional<std::string> tryRead(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamsize size = stream.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(std::size_t(size), '\0');
    if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

void write(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // Named for the writing thread, so that concurrent writers never share a draft.
    const std::filesystem::path draft = file.parent_path() / fmt::format(".draft-{}", gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (stream) {
        std::filesystem::rename(draft, file, error);
    } else {
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (!error) return;

    const IoError failure(fmt::format("Cannot write {}: {}", file.string(), error.message()));
    std::filesystem::remove(draft, error);
    throw failure;
}

bool isSafeName(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\\') != name.npos || name.find('\0') != name.npos)
        return false;
    return std::ranges::count(text::split(name, '/'), "..") == 0;
}

std::filesystem::path inside(const std::filesystem::path& folder, std::string_view name) {
    if (!isSafeName(name)) throw ArgumentError(fmt::format("\"{}\" is not a safe file name", name));
    return folder / name;
}

}  // namespace velmora::files

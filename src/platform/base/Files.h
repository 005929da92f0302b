#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, whose bytes are held in a `std::string`.
namespace velmora::files {

/// Throws `IoError`.
std::string read(const std::filesystem::path& file);
/// Empty when there is no such regular file or it cannot be read.
std::optional<std::string> tryRead(const std::filesystem::path& file);

/// Makes the folders on the way and puts the file in place by a rename, so that a crash leaves the old content or the
/// new, never a part. Throws `IoError`.
void write(const std::filesystem::path& file, std::string_view bytes);

/// Whether a name from outside stays inside the folder it is joined to: it is not empty or absolute, and has no ".."
/// step, backslash or NUL.
bool isSafeName(std::string_view name);
/// `folder / name`. Throws `ArgumentError` for a name that is not safe.
std::filesystem::path inside(const std::filesystem::path& folder, std::string_view name);

}  // namespace velmora::files

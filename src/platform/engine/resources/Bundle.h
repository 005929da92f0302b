#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace velmora {

/// A downloaded zip archive of the same kinds of file as the built-in resources.
class Bundle {
public:
    /// Throws an `IoError` that names the file when it is absent or not an archive.
    explicit Bundle(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    /// The names of its files, with their extensions.
    std::vector<std::string> files() const;
    /// Empty when it has no such file. Throws `IoError` for one that is damaged or unreasonably large.
    std::optional<std::string> read(std::string_view file) const;

private:
    std::string name_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace velmora

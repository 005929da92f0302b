#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Errors.h"

namespace velmora {

/// A new empty folder that is removed, with its content, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
        if (!mkdtemp(name.data())) throw IoError("Cannot make " + name);
        path_ = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velmora

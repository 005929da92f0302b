#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace velmora::server {

/// What the asset server offers. Below its folder, "bundles/NAME/" holds the files of the bundle NAME, and "scripts/"
/// the modules that are served scrambled.
class Content {
public:
    Content(const std::filesystem::path& folder, std::string scriptKey);

    /// Adds or replaces a source file, named as below the folder.
    void setSource(const std::string& name, std::string bytes);
    /// Serves exactly these bytes under this name, which may be the manifest's.
    void setServed(const std::string& name, std::string bytes) { replaced_[name] = std::move(bytes); }

    /// A file of the manifest, or the manifest itself.
    std::optional<std::string> find(const std::string& name) const;

private:
    using Files = std::map<std::string, std::string>;

    void publish();

    std::string scriptKey_;
    Files sources_, published_, replaced_;
};

}  // namespace velmora::server

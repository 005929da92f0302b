#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/graphics/art/ArtAttributes.h"

namespace velmora {

struct AssetFile;

/// Pictures that need no file of their own: a pictogram on a plate, or a view of another picture. They are listed in
/// the resources below "Catalogue/"; see docs/pictures.md.
class Catalogue {
public:
    static Catalogue& instance();

    /// Throws `FormatError`.
    void add(const AssetFile& file);
    /// Null when there is no such entry, or when it is malformed, which is logged.
    std::shared_ptr<Image> find(std::string_view name);
    std::vector<std::string> names() const;

private:
    struct Entry {
        ArtAttributes attributes;
        std::shared_ptr<Image> image;
    };

    Catalogue();

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace velmora

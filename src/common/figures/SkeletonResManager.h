#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/PartAtlas.h"

namespace velmora {

/// Shares the art of the things that figures wear, for as long as anybody wears them.
class SkeletonResManager {
public:
    static SkeletonResManager& instance();

    /// Each takes one use of the part of that name. Null for an empty name, and for an atlas that does not exist.
    std::shared_ptr<PartAtlas> getAtlas(const std::string& name);
    std::shared_ptr<PartOffsets> getPosition(const std::string& name);

    /// Each gives one use back. Whoever still holds the part may go on using it.
    void releaseAtlas(const std::shared_ptr<PartAtlas>& atlas);
    void releasePosition(const std::shared_ptr<PartOffsets>& table);

    int atlasUseCount(std::string_view name) const;
    int positionUsecount(std::string_view name) const;

    /// Reads lines of the form "attachment_del:x,y,". Of two for one attachment the first counts.
    static PartOffsets parseOffsets(std::string_view text, std::string_view partName);

private:
    template <class T>
    class Shelf {
    public:
        /// Null when it is not on the shelf.
        std::shared_ptr<T> take(std::string_view name);
        std::shared_ptr<T> stock(const std::string& name, std::shared_ptr<T> part);
        void giveBack(const std::shared_ptr<T>& part);
        int users(std::string_view name) const;

    private:
        struct Entry {
            std::shared_ptr<T> part;
            int users = 1;
        };
        std::map<std::string, Entry, std::less<>> entries_;
    };

    Shelf<PartAtlas> atlases_;
    Shelf<PartOffsets> positions_;
};

}  // namespace velmora

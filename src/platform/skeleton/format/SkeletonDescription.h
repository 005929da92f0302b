#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace velmora {

struct SkeletonData;

/// The parsed text of a skeleton file. Parsing touches nothing shared, so a worker thread can do it ahead of time.
class SkeletonDescription {
public:
    /// The text of that skeleton resource. Main thread only. Throws `KeyError` when there is none.
    static std::string textOf(std::string_view name);

    /// Throws `FormatError`, which names the file.
    SkeletonDescription(std::string name, std::string_view text);

    /// Main thread only, since it loads included files and pictures. Throws `FormatError`, which names the file.
    std::shared_ptr<SkeletonData> build() const;

private:
    std::string name_;
    std::shared_ptr<const pugi::xml_document> document_;
};

}  // namespace velmora

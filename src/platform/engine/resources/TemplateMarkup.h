#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

struct AssetFile;

/// An element of a template once fragments, repeats, parameters and styles have been worked in.
struct TemplateElement {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    std::string component;
    Attributes attributes;
    /// What its styles add. Unlike its own attributes, these need not fit any of its components.
    Attributes styled;
    std::vector<TemplateElement> children;
};

/// Throws `FormatError`.
TemplateElement readTemplateMarkup(const AssetFile& file);

}  // namespace velmora

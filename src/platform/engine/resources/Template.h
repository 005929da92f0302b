#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace velmora {

class SceneObject;
struct AssetFile;
struct TemplateNode;

/// A stored tree of objects with their components and settings. docs/screens.md describes the XML.
class Template {
public:
    static constexpr std::string_view kind = "template";
    static constexpr std::array<std::string_view, 1> extensions{".xml"};
    /// As long as a closed screen's pictures are kept rendered, so that the screen opened again builds itself at once.
    static constexpr int kKeptFrames = 900;
    /// Throws `FormatError` for malformed XML and for an unknown component, setting, style or fragment.
    static std::shared_ptr<Template> decode(const AssetFile& file);

    explicit Template(std::shared_ptr<const TemplateNode> root) : root_(std::move(root)) {}

    /// A new copy, named with the suffix "(Clone)", whose root has its stored local placement under `parent`. A
    /// setting that its component refuses is logged and left out.
    SceneObject& instantiate(SceneObject* parent = nullptr) const;

private:
    std::shared_ptr<const TemplateNode> root_;
};

}  // namespace velmora

#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace velmora {

struct TemplateNode;

/// Makes a whole tree of objects in three passes: the objects with their components, the settings, the hooks.
class ObjectBuilder {
public:
    static SceneObject& build(const TemplateNode& root, SceneObject* parent);
    static SceneObject& copy(const SceneObject& original, SceneObject* parent);

private:
    SceneObject& makeTree(const TemplateNode& node, SceneObject* parent);
    SceneObject& makeTree(const SceneObject& original, SceneObject* parent);
    void applySettings(const TemplateNode& node, const SceneObject& object) const;
    void copySettings(const Component& original, Component& copy) const;
    Value resolve(const ValueShape& shape, const Value& written, const SceneObject& from) const;
    SceneObject* nearest(std::string_view path, const SceneObject& from) const;
    Value remap(Value value) const;
    SceneObject& wake() const;

    SceneObject* root_ = nullptr;
    std::vector<std::pair<const TemplateNode*, SceneObject*>> built_;
    std::vector<std::pair<const Component*, Component*>> copied_;
    /// By the address of the original object or component.
    std::unordered_map<const void*, Instance> copies_;
};

}  // namespace velmora

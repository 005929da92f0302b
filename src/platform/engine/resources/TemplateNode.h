#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/TypeInfo.h"
#include "platform/engine/Placement.h"

namespace velmora {

struct ComponentType;

/// One object of a template, with every name already looked up.
struct TemplateNode {
    struct Setting {
        const Member* member;
        Value value;
    };
    struct Carried {
        const ComponentType* type;
        /// In the order of the member table.
        std::vector<Setting> settings;
    };

    std::string name;
    std::string tag;
    /// The parent's, unless given.
    std::optional<int> layer;
    bool active = true;
    Placement placement{{}, {}, Vec3::all(1)};
    std::vector<Carried> components;
    std::vector<TemplateNode> children;
};

}  // namespace velmora

/*
 * Turns a template file into a tree of nodes whose component types and members are already looked
 * up, and builds objects from that tree on request. `decode` has the markup read into elements,
 * then `compile` walks them from the root down. Within one element the components are added before
 * the settings, because a component setting is accepted only if a component already on the node
 * has it. The finished tree is shared and const, so instantiating again repeats neither the
 * parsing nor the lookups.
 */
#include "platform/engine/resources/Template.h"

#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/TemplateMarkup.h"
#include "platform/engine/resources/TemplateNode.h"

namespace velmora {
namespace {

constexpr std::string_view kBareObject = "Object";

// Takes names separated by blanks and keeps the first mention of each, so "A B A" adds A and then
// B. That order matters later: an unqualified setting goes to the first component that knows it.
// `Object` adds nothing, which gives an element without any component.
void addComponents(TemplateNode& node, const std::string& names) {
    for (const std::string& name : text::withoutEmpty(text::split(names, ' '))) {
        if (name == kBareObject) continue;
        const ComponentType* type = ComponentType::named(name);
        if (!type) throw FormatError(fmt::format("there is no component {}", name));
        if (std::ranges::count(node.components, type, &TemplateNode::Carried::type) == 0)
            node.components.push_back({type});
    }
}

// Tells whether the name belongs to the object itself. A scale of two numbers gets a depth of 1,
// and a single rotation number turns about z, so "90" becomes (0, 0, 90). `with` counts as handled
// because its components have been added before any setting is tried.
bool setOnObject(TemplateNode& node, std::string_view name, const Value& value) {
    if (name == "name")
        node.name = value.toText();
    else if (name == "tag")
        node.tag = value.toText();
    else if (name == "layer")
        node.layer = value.toInt();
    else if (name == "active")
        node.active = value.toBool();
    else if (name == "at")
        node.placement.position = fromValue<Vec3>(value);
    else if (name == "scale")
        node.placement.scale = elementsOf(value).size() == 2 ? Vec3(fromValue<Vec2>(value), 1) : fromValue<Vec3>(value);
    else if (name == "rotation")
        node.placement.rotation = elementsOf(value).size() == 1 ? Vec3(0, 0, value.toFloat()) : fromValue<Vec3>(value);
    else
        return name == "with";
    return true;
}

// A name such as `Type.member` is split at its first dot and tried on that component alone.
// Without a dot, the first component in order that has such a setting takes it, and later ones
// stay untouched.
bool setOnComponent(TemplateNode& node, std::string_view name, const Value& value) {
    const std::size_t dot = name.find('.');
    const bool qualified = dot != std::string_view::npos;
    for (TemplateNode::Carried& carried : node.components) {
        if (qualified && carried.type->name != name.substr(0, dot)) continue;
        const Member* member = carried.type->members().findData(qualified ? name.substr(dot + 1) : name);
        if (!member || !member->isSetting) continue;
        // Dropping the earlier value keeps one entry per member, which `putInTableOrder` relies
        // on, and lets the last write win.
        std::erase_if(carried.settings, [&](const TemplateNode::Setting& held) { return held.member == member; });
        carried.settings.push_back({member, value});
        return true;
    }
    return false;
}

// Settings arrive in the alphabetical order of the attribute maps and leave in the order in which
// the component declares its members.
void putInTableOrder(TemplateNode::Carried& carried) {
    std::vector<TemplateNode::Setting> ordered;
    for (const Member& member : carried.type->members().members())
        if (const auto found = std::ranges::find(carried.settings, &member, &TemplateNode::Setting::member);
            found != carried.settings.end())
            ordered.push_back(std::move(*found));
    carried.settings = std::move(ordered);
}

void compileObject(const TemplateElement& element, TemplateNode& node) {
    addComponents(node, element.component);
    for (const auto* attributes : {&element.styled, &element.attributes})
        if (const auto with = attributes->find("with"); with != attributes->end()) addComponents(node, with->second);

    const auto set = [&](const std::string& name, const std::string& value) {
        return setOnObject(node, name, value) || setOnComponent(node, name, value);
    };
    // Styles are set first so that the element's own attributes overwrite them.
    for (const auto& [name, value] : element.styled)
        set(name, value);
    for (const auto& [name, value] : element.attributes)
        if (!set(name, value)) throw FormatError(fmt::format("no component has a setting \"{}\"", name));
    std::ranges::for_each(node.components, putInTableOrder);
}

TemplateNode compile(const TemplateElement& element, std::string defaultName) {
    TemplateNode node{std::move(defaultName)};
    try {
        compileObject(element, node);
    } catch (const Error& error) {
        const auto name = element.attributes.find("name");
        throw FormatError(fmt::format("<{} name=\"{}\">: {}", element.component,
                                      name == element.attributes.end() ? "" : name->second, error.what()));
    }
    // Children are compiled outside the `try`, so an error names the element it arose in and is
    // not wrapped again by each ancestor.
    for (const TemplateElement& child : element.children)
        node.children.push_back(compile(child, child.component));
    return node;
}

}  // namespace

std::shared_ptr<Template> Template::decode(const AssetFile& file) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    const std::string fileName = file.name.substr(file.name.rfind('/') + 1);
    return std::make_shared<Template>(std::make_shared<TemplateNode>(compile(readTemplateMarkup(file), fileName)));
}

SceneObject& Template::instantiate(SceneObject* parent) const {
    return ObjectBuilder::build(*root_, parent);
}

}  // namespace velmora

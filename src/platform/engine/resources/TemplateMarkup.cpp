/*
 * Unfolds template XML into a plain tree of elements in two stages: first includes, repeats,
 * conditions, `$` substitutions and `Set` changes, then styles. `unfoldFile` makes a scope of the
 * file's parameters with the palette behind it and walks the nodes. An `Include` calls it again
 * for another file under the same element budget and a growing depth. Styles wait until the tree
 * is complete, so that a `Set` can still add to an element's `style`. The style sheets are read
 * once, at first use.
 */
#include "platform/engine/resources/TemplateMarkup.h"

#include <pugixml.hpp>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TemplateScope.h"

namespace velmora {
namespace {

using Attributes = TemplateElement::Attributes;

// Downloaded templates are outside input, so what they can unfold into is bounded.
constexpr int kDeepestNesting = 64;
constexpr int kMostElements = 50'000;

// A parsed document. pugixml nodes are mere handles into `document`, so this object has to outlive
// all use of them; the unfolded elements hold copies of the text and do not depend on it.
struct XmlFile {
    static constexpr std::string_view kind = "template fragment";
    static constexpr auto extensions = Template::extensions;
    static std::shared_ptr<XmlFile> decode(const AssetFile& file) {
        auto xml = std::make_shared<XmlFile>();
        const pugi::xml_parse_result result = xml->document.load_buffer(file.bytes.data(), file.bytes.size());
        if (result) return xml;
        const std::string_view before = std::string_view(file.bytes).substr(0, std::size_t(result.offset));
        throw FormatError(fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, result.description()));
    }

    static std::shared_ptr<XmlFile> named(std::string_view name) {
        auto xml = Resources::instance().find<XmlFile>(name);
        if (!xml) throw FormatError(fmt::format("{} is missing or malformed", name));
        return xml;
    }

    pugi::xml_document document;
};

// Gives an empty string both for an absent attribute and for an empty one. Removing the attribute
// keeps it from being taken for a component setting later.
std::string takeOut(Attributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : std::move(attributes.extract(found).mapped());
}

Attributes attributesOf(pugi::xml_node node, const TemplateScope& scope) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view written = attribute.value();
        std::string value = scope.substitute(written);
        // A value that becomes empty through substitution counts as not written, so an empty
        // parameter leaves a default or a fragment's own value in place. An attribute written as
        // "" is kept and can clear one.
        if (!value.empty() || written.empty()) attributes[attribute.name()] = std::move(value);
    }
    return attributes;
}

/// Further components and styles add to those already there; any other attribute replaces its namesake.
void overlay(Attributes& target, const Attributes& changes) {
    for (const auto& [name, value] : changes) {
        // With "A" held and "B" added, `with` becomes "A B". If nothing was held, the result
        // starts with a blank, which does no harm because these lists are split and their empty
        // parts dropped.
        std::string& held = target[name];
        held = name == "with" || name == "style" ? held + ' ' + value : value;
    }
}

/// The palette and the styles of assets/Styles.
class StyleBook {
public:
    static const StyleBook& instance() {
        static const StyleBook book;
        return book;
    }

    const TemplateScope& palette() const { return palette_; }

    // Resolves the styles that a style builds on before laying its own attributes over them, so
    // the more specific value wins; among listed names the later one wins. A circle of styles is
    // noticed by its depth alone. The attributes are copied first because `takeOut` would
    // otherwise change the book.
    void apply(std::string_view names, Attributes& target, int depth = 0) const {
        for (const std::string& name : text::withoutEmpty(text::split(names, ' '))) {
            const auto found = styles_.find(name);
            if (found == styles_.end() || depth > kDeepestNesting)
                throw FormatError(fmt::format("the style \"{}\" is unknown or builds on itself", name));
            Attributes own = found->second;
            apply(takeOut(own, "style"), target, depth + 1);
            overlay(target, own);
        }
    }

private:
    StyleBook() {
        std::vector<std::shared_ptr<XmlFile>> sheets;
        for (const std::string& name : Resources::instance().list("Styles", ".xml"))
            sheets.push_back(XmlFile::named(name));
        // The palette is completed from all sheets before any style is read, so a style may use a
        // value from any sheet. A value can refer only to values defined before it, in sheet order
        // and then document order.
        for (const auto& sheet : sheets)
            for (const pugi::xml_node value : sheet->document.document_element().children("Value"))
                palette_.define(value.attribute("name").value(), palette_.substitute(value.attribute("is").value()));
        for (const auto& sheet : sheets) {
            for (const pugi::xml_node style : sheet->document.document_element().children("Style")) {
                Attributes attributes = attributesOf(style, palette_);
                const std::string name = takeOut(attributes, "name");
                styles_[name] = std::move(attributes);
            }
        }
    }

    TemplateScope palette_;
    std::map<std::string, Attributes> styles_;
};

// Searches depth first for the names in `path`, skipping levels that do not match: "panel/title"
// finds a `title` at any depth below a `panel`. If one `panel` holds no `title`, the search goes
// on to the next. The pointer leads into a `children` vector and is valid only until that vector
// grows.
TemplateElement* elementAt(TemplateElement& from, std::span<const std::string> path) {
    if (path.empty()) return &from;
    for (TemplateElement& child : from.children) {
        const auto name = child.attributes.find("name");
        const bool matches = name != child.attributes.end() && name->second == path.front();
        if (TemplateElement* found = elementAt(child, path.subspan(matches ? 1 : 0))) return found;
    }
    return nullptr;
}

class Unfolder {
public:
    /// A whole file. The arguments that it declares as parameters are taken out.
    TemplateElement unfoldFile(const XmlFile& file, Attributes& arguments, int depth) {
        const pugi::xml_node root = file.document.document_element();
        TemplateScope scope(&StyleBook::instance().palette());
        // Arguments were already substituted in the caller's scope. A default is substituted in
        // this one and may use the parameters declared above it, since they are defined one after
        // another.
        for (const pugi::xml_node parameter : root.children("Param")) {
            const std::string name = parameter.attribute("name").value();
            scope.define(name, arguments.contains(name) ? takeOut(arguments, name)
                                                        : scope.substitute(parameter.attribute("default").value()));
        }
        std::vector<TemplateElement> roots;
        unfold(root, scope, roots, depth);
        // A `Repeat` or an unmet `if` at the top can yield no element or several, and an empty
        // document yields none.
        if (roots.size() != 1) throw FormatError("a template has exactly one root object");
        return std::move(roots.front());
    }

private:
    // Without an `if` the node is wanted. Only an empty result or exactly "false" rejects it, so
    // "0" counts as true.
    static bool isWanted(pugi::xml_node node, const TemplateScope& scope) {
        if (!node.attribute("if")) return true;
        const std::string condition = scope.substitute(node.attribute("if").value());
        return !condition.empty() && condition != "false";
    }

    // Counts work and not just results: `Repeat` rounds and `Set` changes pay too, so a `Repeat`
    // without children still runs into the limit. A file that includes itself is stopped here as
    // well, because each inclusion goes one level deeper.
    void spend(int depth) {
        if (depth > kDeepestNesting || ++elements_ > kMostElements) throw FormatError("it is too deep or too large");
    }

    void unfold(pugi::xml_node node, const TemplateScope& scope, std::vector<TemplateElement>& into, int depth) {
        const std::string_view kind = node.name();
        if (node.type() != pugi::node_element || kind == "Param" || !isWanted(node, scope)) return;
        spend(depth);
        Attributes attributes = attributesOf(node, scope);
        attributes.erase("if");
        if (kind == "Repeat") return repeat(node, std::move(attributes), scope, into, depth);

        // `include` has to run before the overlay. It takes `template` and the declared parameters
        // out of `attributes`, and what is left is laid over the fragment's root. Child nodes are
        // then added to that same root.
        TemplateElement element = kind == "Include" ? include(attributes, depth) : TemplateElement{std::string(kind)};
        overlay(element.attributes, attributes);
        fill(element, node, scope, depth);
        into.push_back(std::move(element));
    }

    TemplateElement include(Attributes& attributes, int depth) {
        const std::string name = takeOut(attributes, "template");
        return unfoldFile(*XmlFile::named(name), attributes, depth + 1);
    }

    // Adds the children once per round directly to `into`, so the `Repeat` itself leaves no
    // element. With `first` 5 and `count` 3 the counter runs through 5, 6 and 7; a count of zero
    // or less adds nothing. Each round has its own scope, whose counter hides an outer name that
    // is the same.
    void repeat(pugi::xml_node node, Attributes attributes, const TemplateScope& scope,
                std::vector<TemplateElement>& into, int depth) {
        const std::int64_t first = parseInt(attributes.try_emplace("first", "1").first->second);
        const std::string counter = attributes.try_emplace("index", "i").first->second;
        const int count = parseInt(attributes["count"]);
        for (int round = 0; round < count; ++round) {
            spend(depth);
            TemplateScope inner(&scope);
            inner.define(counter, std::to_string(first + round));
            for (const pugi::xml_node child : node.children())
                unfold(child, inner, into, depth + 1);
        }
    }

    // Works in document order, so a `Set` finds the elements of an included fragment and the
    // siblings written above it, but none written below.
    void fill(TemplateElement& element, pugi::xml_node node, const TemplateScope& scope, int depth) {
        for (const pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) != "Set")
                unfold(child, scope, element.children, depth + 1);
            else if (isWanted(child, scope))
                change(element, child, scope, depth + 1);
        }
    }

    // Nested nodes are filled into the target: elements become its further children, and an inner
    // `Set` searches from the target and not from the outer element.
    void change(TemplateElement& element, pugi::xml_node node, const TemplateScope& scope, int depth) {
        spend(depth);
        Attributes changes = attributesOf(node, scope);
        changes.erase("if");
        const std::string path = takeOut(changes, "target");
        TemplateElement* target = elementAt(element, text::split(path, '/'));
        if (!target) throw FormatError(fmt::format("there is no \"{}\" to set", path));
        overlay(target->attributes, changes);
        fill(*target, node, scope, depth);
    }

    int elements_ = 0;
};

// Style values go into `styled` and stay apart from the element's own attributes, so that these
// can take precedence when the element is compiled.
void applyStyles(TemplateElement& element) {
    StyleBook::instance().apply(takeOut(element.attributes, "style"), element.styled);
    for (TemplateElement& child : element.children)
        applyStyles(child);
}

}  // namespace

TemplateElement readTemplateMarkup(const AssetFile& file) {
    Attributes noArguments;
    TemplateElement root = Unfolder().unfoldFile(*XmlFile::decode(file), noArguments, 0);
    applyStyles(root);
    return root;
}

}  // namespace velmora

/*
 * Turns the XML text of a skeleton resource into a `SkeletonData`. The constructor parses the text
 * once; `build` then walks the kept document with a fresh `SkeletonReader`, which writes bones,
 * slots and attachments straight into the data and hands poses and animations to an
 * `AnimationReader` on the same data. Included files are read in place, at the point where they
 * are named, so later elements can adjust what came before. A bone or slot must therefore be read
 * before an element refers to it.
 */
#include "platform/skeleton/format/SkeletonDescription.h"

#include "platform/engine/resources/Resources.h"
#include "platform/skeleton/format/AnimationReader.h"
#include "platform/skeleton/format/Markup.h"

namespace velmora {
namespace {

/// Deep enough for any figure; it stops files that include themselves and bones nested without end.
constexpr int kDeepestInclude = 6, kDeepestBone = 64;
constexpr float kSmallestScale = 0.01f;

class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : data_(data) {}

    void readFile(pugi::xml_node root, const std::string& variant = {}, int depth = 0) {
        // The values found so far are the fallback, so an included file that names a scale or mix
        // time overrides the file that includes it, whose attributes were read first.
        data_.scale = markup::number(root, "scale", data_.scale);
        data_.mixTime = markup::number(root, "mix", data_.mixTime);
        if (data_.scale < kSmallestScale) throw FormatError("the scale is too small");
        for (pugi::xml_node element : root.children()) {
            const std::string_view kind = element.name();
            if (kind == "include") {
                include(element, variant, depth + 1);
            } else if (kind == "bone") {
                readBone(element, parentOf(element));
            } else if (kind == "slot") {
                readSlot(element);
            } else if (kind == "attachment") {
                // One element may name several slots: `slot="a b"` gives both an attachment of
                // their own.
                for (const std::string& slot : markup::words(markup::required(element, "slot")))
                    attach(slotNamed(slot), element);
            } else if (kind == "pose") {
                animations_.readPose(element);
            } else if (kind == "animation") {
                animations_.readAnimation(element, variant);
            } else {
                throw FormatError(fmt::format("<{}> is unknown", kind));
            }
        }
    }

private:
    void include(pugi::xml_node element, const std::string& variant, int depth) {
        // The outermost file has depth 0, so six nested includes pass and the seventh throws.
        if (depth > kDeepestInclude) throw FormatError("the includes go too deep");
        const std::string name = markup::required(element, "skeleton");
        markup::blaming(name, [&] {
            const auto document = markup::parse(SkeletonDescription::textOf(name), "skeleton");
            // Without a `variant` of its own, an include passes on the one it was read with.
            readFile(document->document_element(), element.attribute("variant").as_string(variant.c_str()), depth);
        });
    }

    /// Naming a bone again changes its placement, which is how a figure gets proportions of its own.
    void readBone(pugi::xml_node element, std::optional<std::size_t> parent, int depth = 0) {
        if (depth > kDeepestBone) throw FormatError("the bones go too deep");
        const std::string name = markup::required(element, "name");
        // The parent is set only here, so naming a bone again cannot move it to another one. It is
        // found before its child is appended, which keeps parents ahead of their children in the
        // list.
        if (!data_.findBone(name)) data_.bones.push_back({.name = name, .parent = parent});
        const std::size_t index = boneNamed(name);
        BoneData& bone = data_.bones[index];
        bone.position = markup::pair(element, "at", bone.position);
        bone.rotation = markup::number(element, "rotation", bone.rotation);
        bone.scale = markup::pair(element, "scale", bone.scale);
        // Children get the index and not the reference, because adding them can move the bones in
        // memory.
        for (pugi::xml_node child : element.children("bone"))
            readBone(child, index, depth + 1);
    }

    void readSlot(pugi::xml_node element) {
        const std::string name = markup::required(element, "name");
        // Without a `bone` attribute the slot goes on the bone of its own name. A repeated slot
        // keeps its first bone.
        if (!data_.findSlot(name))
            data_.slots.push_back({.name = name, .bone = boneNamed(element.attribute("bone").as_string(name.c_str()))});
        SlotData& slot = slotNamed(name);
        slot.origin = markup::pair(element, "origin", slot.origin);
        if (element.attribute("color")) slot.color = markup::color(markup::required(element, "color"));
        if (element.attribute("additive").as_bool()) slot.blend = Blend::Additive;
        // Must follow the blend: an additive slot takes no outline unless the attribute asks for
        // one.
        slot.takesOutline = element.attribute("outline").as_bool(slot.takesOutline && slot.blend == Blend::Normal);
        slot.shows = element.attribute("shows").as_string(slot.shows.c_str());
        if (element.attribute("picture") || element.child("svg")) attach(slot, element);
    }

    void attach(SlotData& slot, pugi::xml_node element) const {
        const std::string name = markup::required(element, "name");
        slot.attachments.push_back({.name = name,
                                    .key = element.attribute("key").as_string(name.c_str()),
                                    .skin = element.attribute("skin").value(),
                                    .art = markup::art(element, data_.name)});
        // Until `shows` is given, the first attachment's key decides what the slot shows.
        if (slot.shows.empty()) slot.shows = slot.attachments.back().key;
    }

    std::optional<std::size_t> parentOf(pugi::xml_node bone) const {
        if (!bone.attribute("parent")) return std::nullopt;
        return boneNamed(markup::required(bone, "parent"));
    }

    std::size_t boneNamed(std::string_view name) const {
        if (const auto index = data_.findBone(name)) return *index;
        throw FormatError(fmt::format("there is no bone \"{}\"", name));
    }

    SlotData& slotNamed(std::string_view name) {
        if (const auto index = data_.findSlot(name)) return data_.slots[*index];
        throw FormatError(fmt::format("there is no slot \"{}\"", name));
    }

    SkeletonData& data_;
    AnimationReader animations_{data_};
};

}  // namespace

std::string SkeletonDescription::textOf(std::string_view name) {
    auto file = Resources::instance().read(name, SkeletonData::extensions);
    if (!file) throw KeyError(fmt::format("there is no skeleton \"{}\"", name));
    return std::move(file->bytes);
}

// `name_` is declared before `document_`, so it is already filled when the second initialiser uses
// it; the parameter has been moved from by then.
SkeletonDescription::SkeletonDescription(std::string name, std::string_view text)
    : name_(std::move(name)), document_(markup::blaming(name_, [&] { return markup::parse(text, "skeleton"); })) {}

std::shared_ptr<SkeletonData> SkeletonDescription::build() const {
    auto data = std::make_shared<SkeletonData>();
    // Set before reading, since `attach` passes it to `markup::art`.
    data->name = name_;
    markup::blaming(name_, [&] { SkeletonReader(*data).readFile(document_->document_element()); });
    return data;
}

}  // namespace velmora

#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonData.h"

// An attribute set is a JSON object from the name of a `config_att` column to a number.
namespace velmora {

struct config_att;
struct Member;

/// A fraction as it is, anything else as a whole number; 0 for an absent value.
double attributeValue(const JsonData& value);

/// Adds to the attribute, or enters it.
void addAttribute(JsonData& set, std::string_view name, const JsonData& amount);
void addAttributes(JsonData& set, const JsonData& more);

/// Null for a set without members. Names that are no attribute are ignored.
std::shared_ptr<config_att> toAttributeBlock(const JsonData& set);

/// An attribute set that is only summed and then made a block, kept by the block's columns and not as a JSON object:
/// the same additions in the same order give what `toAttributeBlock` gives for the JSON set, the same numbers and the
/// same errors, without the objects made and looked up on the way.
class AttributeSum {
public:
    bool Contains(std::string_view name) const;
    /// `attributeValue` of the attribute as the JSON set would hold it.
    double valueOf(std::string_view name) const;
    void set(std::string_view name, JsonData value);
    /// As `addAttribute`.
    void add(std::string_view name, const JsonData& amount);
    /// As `addAttributes`, from either kind of set.
    void addAll(const JsonData& more);
    void addAll(const AttributeSum& more);
    int Count() const { return static_cast<int>(entries_.size()); }
    /// The set mapped to a block, as `JsonData::GetType` maps the JSON set: never null.
    std::shared_ptr<config_att> block() const;

private:
    struct Entry {
        /// The block's column, or null for a name that is none of the block's: the block ignores it, but it counts
        /// and is read as before.
        const Member* member;
        /// Only for a name that is no column.
        std::string name;
        JsonData value;
    };

    static constexpr std::size_t kFirstRoom = 16;

    void enter(const Member* member, std::string_view name, JsonData value);
    Entry* find(const Member* member, std::string_view name);
    const Entry* find(std::string_view name) const;
    static double valueOf(const Entry* entry);

    /// In the order in which they were first entered, as the members of the JSON set are.
    std::vector<Entry> entries_;
};

/// The same operations on both kinds of set, for sums written once for either.
inline double attributeIn(const JsonData& set, std::string_view name) {
    return attributeValue(set[name]);
}
inline double attributeIn(const AttributeSum& set, std::string_view name) {
    return set.valueOf(name);
}
inline void addAttribute(AttributeSum& set, std::string_view name, const JsonData& amount) {
    set.add(name, amount);
}
inline void addAttributes(AttributeSum& set, const JsonData& more) {
    set.addAll(more);
}
inline void addAttributes(AttributeSum& set, const AttributeSum& more) {
    set.addAll(more);
}
/// A set without members.
template <class Set>
Set emptySet() {
    if constexpr (std::same_as<Set, JsonData>) {
        return JsonData::object();
    } else {
        return Set();
    }
}

/// In the current language.
std::string attributeName(std::string_view name);
/// Whether an attribute is shown as a plain number and not in per cent.
bool IsBaseAttInt(std::string_view name);

}  // namespace velmora

/*
 * Adds up attributes by name, either in a JSON object or in an `AttributeSum`, a short list
 * searched from the front. A name that `config_att` has is keyed by its member, and any other by
 * its text. A first amount is stored as it came; later ones are added as numbers. At the end
 * `block` writes the entries that have a member into a new `config_att`.
 */
#include "player/records/AttributeSet.h"

#include "foundation/config/rows/FighterRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "platform/base/Members.h"

namespace velmora {
namespace {

const Member* blockMember(std::string_view name) {
    static const TypeInfo& block = typeOf<config_att>();
    return block.findData(name);
}

/// What the record mapper does with a member of the JSON set.
void put(const Member& member, config_att& block, const JsonData& value) {
    try {
        if (!member.set) throw MemberError("it is read-only");
        // A whole number for a whole-number member needs no conversion and skips the mapper.
        if (value.IsInt() && member.shape->kind == Value::Kind::Int) return member.set(&block, value.toInt());
        member.set(&block, JsonMapper::map(value, *member.shape));
    } catch (const MemberError& error) {
        // Thrown again with the type and member in front, so the message tells which attribute
        // failed.
        throw MemberError(fmt::format("{}.{}: {}", typeOf<config_att>().name(), member.name, error.what()));
    }
}

}  // namespace

double attributeValue(const JsonData& value) {
    return value.isPresent() ? CT::JsonSum(value, {}) : 0;
}

void addAttribute(JsonData& set, std::string_view name, const JsonData& amount) {
    // The first amount keeps its JSON type, and the next turns it into a fraction: 5, then 3 more,
    // gives 8.0.
    set.set(name, set.Contains(name) ? JsonData(attributeValue(set[name]) + attributeValue(amount)) : amount);
}

void addAttributes(JsonData& set, const JsonData& more) {
    for (const auto& [name, amount] : more.members())
        addAttribute(set, name, amount);
}

std::shared_ptr<config_att> toAttributeBlock(const JsonData& set) {
    // An empty set gives null, not a block of zeros, so callers must check for it.
    return set.Count() > 0 ? set.GetType<config_att>() : nullptr;
}

AttributeSum::Entry* AttributeSum::find(const Member* member, std::string_view name) {
    for (Entry& entry : entries_)
        if (entry.member == member && (member || entry.name == name)) return &entry;
    return nullptr;
}

const AttributeSum::Entry* AttributeSum::find(std::string_view name) const {
    // The search changes nothing, and the result is const again.
    return const_cast<AttributeSum*>(this)->find(blockMember(name), name);
}

double AttributeSum::valueOf(const Entry* entry) {
    // Read from the JSON set, a member that is null is an absent value.
    return !entry || entry->value.GetJsonType() == JsonType::Null ? 0 : attributeValue(entry->value);
}

void AttributeSum::enter(const Member* member, std::string_view name, JsonData value) {
    // A fighter's set has a dozen or so attributes.
    if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
    entries_.push_back({member, member ? std::string() : std::string(name), std::move(value)});
}

bool AttributeSum::Contains(std::string_view name) const {
    return find(name) != nullptr;
}

double AttributeSum::valueOf(std::string_view name) const {
    return valueOf(find(name));
}

void AttributeSum::set(std::string_view name, JsonData value) {
    const Member* member = blockMember(name);
    if (Entry* entry = find(member, name)) {
        entry->value = std::move(value);
    } else {
        enter(member, name, std::move(value));
    }
}

void AttributeSum::add(std::string_view name, const JsonData& amount) {
    const Member* member = blockMember(name);
    if (Entry* entry = find(member, name)) {
        // A held null counts as 0 here, so adding 4 to it gives 4.
        entry->value = valueOf(entry) + attributeValue(amount);
    } else {
        enter(member, name, amount);
    }
}

void AttributeSum::addAll(const JsonData& more) {
    for (const auto& [name, amount] : more.members())
        add(name, amount);
}

void AttributeSum::addAll(const AttributeSum& more) {
    // Entries with a member carry no text, so the name is taken from the member.
    for (const Entry& entry : more.entries_)
        add(entry.member ? entry.member->name : std::string_view(entry.name), entry.value);
}

std::shared_ptr<config_att> AttributeSum::block() const {
    auto block = std::make_shared<config_att>();
    for (const auto& [member, name, value] : entries_) {
        // Attributes that `config_att` lacks count in the sum but have no place in the block.
        if (!member) continue;
        // Most of them are sums, which a column of fractions takes as they are.
        if (value.GetJsonType() == JsonType::Double && member->shape->kind == Value::Kind::Double) {
            member->set(block.get(), value.toDouble());
        } else {
            // Other pairings, such as a sum of 8.0 for a whole-number member, go through the
            // mapper and may throw.
            put(*member, *block, value);
        }
    }
    return block;
}

std::string attributeName(std::string_view name) {
    return lan(std::string("atts.").append(name));
}

bool IsBaseAttInt(std::string_view name) {
    // "hpV" is whole, while "hp" and "criOddsV" are not.
    return name.ends_with('V') && name != "criOddsV";
}

}  // namespace velmora

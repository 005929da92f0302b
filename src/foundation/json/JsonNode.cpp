/*
 * Stores the members of an object as two parallel sequences, names in `JsonKeys` and values in the
 * node, where one place number serves both. Lookups scan the names while there are few and probe a
 * hash index once there are more. Sets of names may be shared between objects, so changes to them
 * go through `ownKeys`, which copies a shared set first.
 */
#include "foundation/json/JsonNode.h"

#include <algorithm>
#include <bit>

namespace velmora {
namespace {

constexpr std::size_t kLongestScan = 8;
constexpr std::size_t kFirstRoom = 4;

std::size_t hashOf(std::string_view name) {
    return std::hash<std::string_view>()(name);
}

}  // namespace

std::optional<std::size_t> JsonKeys::find(std::string_view name) const {
    if (slots_.empty()) {
        const auto found = std::ranges::find(names_, name);
        return found == names_.end() ? std::nullopt : std::optional<std::size_t>(found - names_.begin());
    }
    const std::size_t mask = slots_.size() - 1;
    // Probing ends at an empty slot, and there is one because `append` keeps the table at most
    // half full.
    for (std::size_t slot = hashOf(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (names_[slots_[slot] - 1] == name) return slots_[slot] - 1;
    }
    return std::nullopt;
}

void JsonKeys::append(std::string_view name) {
    names_.emplace_back(name);
    if (names_.size() * 2 > slots_.size()) {
        rebuildIndex();
    } else {
        index(names_.size() - 1);
    }
}

void JsonKeys::erase(std::size_t place) {
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(place));
    // Later names have moved down by one, so the places stored in the index are stale.
    rebuildIndex();
}

void JsonKeys::rebuildIndex() {
    slots_.clear();
    if (names_.size() <= kLongestScan) return;
    // Nine names get 32 slots, which last until the seventeenth name asks for 64. A power of two
    // lets a mask replace the remainder.
    slots_.resize(std::bit_ceil(names_.size() * 3));
    for (std::size_t place = 0; place < names_.size(); ++place)
        index(place);
}

void JsonKeys::index(std::size_t place) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOf(names_[place]) & mask;
    while (slots_[slot] != 0)
        slot = (slot + 1) & mask;
    // Zero marks an empty slot, so place 0 is stored as 1.
    slots_[slot] = static_cast<std::uint32_t>(place + 1);
}

JsonData JsonNode::create(JsonType kind) {
    auto node = std::make_unique<JsonNode>();
    node->kind = kind;
    return JsonData(JsonData::Storage::Node, static_cast<JsonData::Shared*>(node.release()));
}

void JsonNode::set(std::string_view key, JsonData value) {
    if (const auto place = find(key)) {
        // Replacing a value leaves the names alone, so shared keys stay shared.
        values[*place] = std::move(value);
    } else {
        JsonKeys& own = ownKeys();
        // Objects built member by member mostly hold a few: room for those from the start spares them regrowing.
        if (values.capacity() == 0) {
            values.reserve(kFirstRoom);
            own.reserve(kFirstRoom);
        }
        own.append(key);
        values.push_back(std::move(value));
    }
}

void JsonNode::erase(std::size_t place) {
    ownKeys().erase(place);
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(place));
}

JsonKeys& JsonNode::ownKeys() {
    if (!keys) {
        keys = std::make_shared<JsonKeys>();
    } else if (keys.use_count() > 1) {
        keys = std::make_shared<JsonKeys>(*keys);
    }
    return *keys;
}

}  // namespace velmora

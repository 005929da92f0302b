#pragma once

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Errors.h"

namespace velmora {

/// A hash map that keeps the order in which keys were first added. Its entries lie in one vector, so adding or erasing
/// a key invalidates iterators and references, and erasing takes linear time. Never change a key through an iterator.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    /// Text keys are looked up without making a string.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            set(key, value);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(std::size_t count) { entries_.reserve(count); }

    iterator find(KeyView key) { return begin() + positionOf(key); }
    const_iterator find(KeyView key) const { return begin() + positionOf(key); }
    bool contains(KeyView key) const { return find(key) != end(); }

    /// Null for a missing key.
    const Mapped* tryGet(KeyView key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    Mapped* tryGet(KeyView key) { return const_cast<Mapped*>(std::as_const(*this).tryGet(key)); }

    Mapped valueOr(KeyView key, Mapped fallback = {}) const {
        const Mapped* value = tryGet(key);
        return value ? *value : fallback;
    }

    /// Throws `KeyError` for a missing key.
    const Mapped& at(KeyView key) const {
        if (const Mapped* value = tryGet(key)) return *value;
        throw KeyError("No entry has the key " + describe(key));
    }
    Mapped& at(KeyView key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }

    /// Adds a default value for a missing key.
    Mapped& operator[](KeyView key) {
        Mapped* value = tryGet(key);
        return value ? *value : append(Key(key), Mapped());
    }

    /// A key that is already there keeps its place.
    Mapped& set(Key key, Mapped value) {
        if (Mapped* held = tryGet(key)) return *held = std::move(value);
        return append(std::move(key), std::move(value));
    }

    /// Throws `ArgumentError` for a key that is already there.
    Mapped& add(Key key, Mapped value) {
        if (contains(key)) throw ArgumentError("An entry already has the key " + describe(key));
        return append(std::move(key), std::move(value));
    }

    /// Tells whether the key was there.
    bool erase(KeyView key) {
        const auto found = find(key);
        if (found == end()) return false;
        entries_.erase(found);
        reindex();
        return true;
    }

    void clear() {
        entries_.clear();
        slots_.clear();
    }

    std::vector<Key> keys() const { return column(&value_type::first); }
    std::vector<Mapped> values() const { return column(&value_type::second); }

    /// Order counts.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    /// Up to this size a scan beats hashing, and no index is kept.
    static constexpr std::size_t kScanLimit = 8;
    static constexpr std::uint32_t kFreeSlot = UINT32_MAX;

    static std::string describe(KeyView key) {
        if constexpr (std::is_arithmetic_v<KeyView> || std::is_same_v<KeyView, std::string_view>) {
            return fmt::to_string(key);
        } else {
            return "given";
        }
    }

    /// The slot that holds the key, or else the free one where it would go.
    std::size_t slotOf(KeyView key) const {
        // Integers hash to themselves; the multiplication spreads ids that share their low bits.
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = (std::hash<KeyView>{}(key)*kGoldenRatio >> 32) & mask;
        while (slots_[slot] != kFreeSlot && entries_[slots_[slot]].first != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    /// The size for a missing key.
    std::ptrdiff_t positionOf(KeyView key) const {
        if (!slots_.empty()) return std::min<std::ptrdiff_t>(slots_[slotOf(key)], std::ssize(entries_));
        auto entry = begin();
        while (entry != end() && entry->first != key)
            ++entry;
        return entry - begin();
    }

    Mapped& append(Key key, Mapped value) {
        entries_.emplace_back(std::move(key), std::move(value));
        if (size() * 2 > slots_.size()) {
            reindex();
        } else {
            index(size() - 1);
        }
        return entries_.back().second;
    }

    void index(std::size_t position) { slots_[slotOf(entries_[position].first)] = std::uint32_t(position); }

    void reindex() {
        slots_.clear();
        if (size() <= kScanLimit) return;
        slots_.resize(std::bit_ceil(size() * 3), kFreeSlot);
        for (std::size_t position = 0; position < size(); ++position)
            index(position);
    }

    template <class Part>
    std::vector<Part> column(Part value_type::*part) const {
        std::vector<Part> parts;
        parts.reserve(size());
        for (const value_type& entry : entries_)
            parts.push_back(entry.*part);
        return parts;
    }

    std::vector<value_type> entries_;
    /// Positions in `entries_`, by open addressing; at most half full.
    std::vector<std::uint32_t> slots_;
};

}  // namespace velmora

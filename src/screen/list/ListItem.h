#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Errors.h"

namespace velmora {

/// One entry of a recycled list, of any type. Entries compare as their type does: texts and numbers by value, shared
/// records by identity. Those of a type without `==` never compare equal.
class ListItem {
public:
    ListItem() = default;

    template <class T>
    static ListItem of(T value) {
        ListItem item;
        item.value_ = std::move(value);
        if constexpr (std::equality_comparable<T>)
            item.equals_ = [](const ListItem& a, const ListItem& b) { return a.as<T>() == b.as<T>(); };
        return item;
    }

    explicit operator bool() const { return value_.has_value(); }
    bool isComparable() const { return equals_ != nullptr; }
    bool operator==(const ListItem& other) const {
        return equals_ && value_.type() == other.value_.type() && equals_(*this, other);
    }

    /// Null when it is not exactly a `T`.
    template <class T>
    const T* getIf() const {
        return std::any_cast<T>(&value_);
    }
    template <class T>
    const T& as() const {
        if (const T* value = getIf<T>()) return *value;
        throw ArgumentError("a list item is not of the type that its cell or its comparison takes");
    }

private:
    std::any value_;
    bool (*equals_)(const ListItem&, const ListItem&) = nullptr;
};

/// A comparison of list items, negative when the first goes first. Two are equal when they are one function, or one
/// method on one owner.
class ListOrder {
public:
    ListOrder() = default;
    template <class T>
    ListOrder(Delegate<int(const T&, const T&)> compare)
        : identity_(ListItem::of(compare)),
          compare_([compare](const ListItem& a, const ListItem& b) { return compare(a.as<T>(), b.as<T>()); }) {}
    template <class T>
    ListOrder(int (*compare)(const T&, const T&)) : ListOrder(Delegate<int(const T&, const T&)>(compare)) {}

    explicit operator bool() const { return bool(compare_); }
    bool operator==(const ListOrder& other) const { return identity_ == other.identity_; }
    int operator()(const ListItem& a, const ListItem& b) const { return compare_(a, b); }

private:
    ListItem identity_;
    std::function<int(const ListItem&, const ListItem&)> compare_;
};

/// The entries of a recycled list, whatever their type.
class ListData {
public:
    virtual ~ListData() = default;

    /// The same for two of these that share their vector.
    virtual const void* identity() const = 0;
    virtual int size() const = 0;
    virtual ListItem at(int index) const = 0;
    /// Stable, and in place.
    virtual void sort(const ListOrder& order) = 0;
};

template <class T>
class ListDataOf final : public ListData {
public:
    explicit ListDataOf(std::shared_ptr<std::vector<T>> items) : items(std::move(items)) {}

    const void* identity() const override { return items.get(); }
    int size() const override { return int(items->size()); }
    ListItem at(int index) const override { return ListItem::of<T>(items->at(std::size_t(index))); }
    void sort(const ListOrder& order) override {
        std::vector<ListItem> sorted;
        for (const T& item : *items)
            sorted.push_back(ListItem::of(item));
        std::ranges::stable_sort(sorted, [&](const ListItem& a, const ListItem& b) { return order(a, b) < 0; });
        std::ranges::transform(sorted, items->begin(), &ListItem::as<T>);
    }

    const std::shared_ptr<std::vector<T>> items;
};

}  // namespace velmora

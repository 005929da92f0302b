#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "common/items/ItemVO.h"

namespace velmora {

class UserEquipVO;
struct RuneVO;
struct UserGemVO;
struct UserItemVO;
struct UserSkillVO;

template <class T>
struct ValueTraits;

/// Whatever an item icon can show: an award entry, one of the player's records, or nothing. It converts from each of
/// them, and compares by the record's identity.
class Goods {
public:
    using Record =
        std::variant<std::monostate, std::shared_ptr<ItemVO>, std::shared_ptr<UserItemVO>, std::shared_ptr<UserEquipVO>,
                     std::shared_ptr<UserSkillVO>, std::shared_ptr<RuneVO>, std::shared_ptr<UserGemVO>>;

    Goods() = default;
    Goods(ItemVO entry) : record_(std::make_shared<ItemVO>(std::move(entry))) {}
    template <class T>
    requires std::constructible_from<Record, std::shared_ptr<T>> Goods(std::shared_ptr<T> record) {
        if (record) record_ = std::move(record);
    }

    explicit operator bool() const { return record_.index() != 0; }
    bool operator==(const Goods&) const = default;

    /// Null when it is something else.
    template <class T>
    std::shared_ptr<T> as() const {
        const auto* record = std::get_if<std::shared_ptr<T>>(&record_);
        return record ? *record : nullptr;
    }
    const Record& record() const { return record_; }

    ItemType type() const;
    /// Its row in the table of that type.
    int rowId() const;

private:
    Record record_;
};

using GoodsList = std::vector<Goods>;

/// Scripts pass the record itself.
template <>
struct ValueTraits<Goods> {
    static const ValueShape shape;
    static Value wrap(const Goods& goods);
    static Goods unwrap(const Value& value);
};

}  // namespace velmora

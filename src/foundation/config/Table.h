#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/config/Row.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TypeInfo.h"

namespace velmora {

/// The received rows of the tables that have not been mapped yet, by table name, and the lock of the whole store.
struct RawTables {
    std::recursive_mutex mutex;
    OrderedMap<std::string, JsonData> rows;
};

/// When a table turns its JSON into rows.
enum class Mapping {
    AtInstall,
    /// A table that is read before it arrives stays empty until the next reset.
    AtFirstUse,
    /// Like `AtFirstUse`, but tried again for as long as the table is empty.
    UntilFilled,
};

/// What a row does to an earlier one of the same id.
enum class RepeatedId { Replaces, Fails, Follows };

/// The part of a `Table` that does not depend on its kind of row.
class AnyTable {
public:
    struct Rules {
        Mapping mapping = Mapping::AtInstall;
        RepeatedId repeatedId = RepeatedId::Replaces;
    };

    AnyTable() = default;
    AnyTable(const AnyTable&) = delete;
    AnyTable& operator=(const AnyTable&) = delete;

    int size() const { return static_cast<int>(contents().rows.size()); }
    bool empty() const { return size() == 0; }

    static void describe(Members<AnyTable>& members);

protected:
    using AnyRow = std::shared_ptr<void>;

    const std::vector<AnyRow>& anyRows() const { return contents().rows; }
    /// Null for an unknown id.
    const AnyRow* lookUp(int id) const;
    const AnyRow* lookUp(std::string_view id) const;
    const AnyRow& require(int id) const;
    const AnyRow& require(std::string_view id) const;

private:
    friend class ConfigManager;

    struct Contents {
        std::vector<AnyRow> rows;
        /// Positions in `rows`; a table uses one of the two, by the type of its id.
        OrderedMap<int, std::size_t> byNumber;
        OrderedMap<std::string, std::size_t> byText;
        bool isMapped = false;
    };

    void attach(const TypeInfo& rowType, Rules rules, RawTables& raw);
    /// A table bears the name of its row class.
    const std::string& name() const { return rowType_->name(); }
    void clear() { contents_ = {}; }
    /// Stops at the first row that cannot be mapped, and keeps those before it.
    void addRows(const JsonData& rows) const;
    void addRow(const JsonData& json) const;
    const Contents& contents() const;
    void mapRawRows() const;
    Value rowForScript(const Value& id) const;

    const TypeInfo* rowType_ = nullptr;
    Rules rules_;
    RawTables* raw_ = nullptr;
    mutable Contents contents_;
};

/// The rows of one configuration table, by id and in the order in which the server sent them.
template <class T>
class Table : public AnyTable {
public:
    using Id = std::conditional_t<std::is_same_v<decltype(T::id), int>, int, std::string_view>;

    bool contains(Id id) const { return lookUp(id) != nullptr; }
    /// Null for an unknown id.
    Row<T> find(Id id) const {
        const AnyRow* row = lookUp(id);
        return row ? typed(*row) : nullptr;
    }
    /// Throws `KeyError` for an unknown id.
    Row<T> at(Id id) const { return typed(require(id)); }

    std::vector<Row<T>> rows() const {
        std::vector<Row<T>> rows;
        rows.reserve(anyRows().size());
        for (const AnyRow& row : anyRows())
            rows.push_back(typed(row));
        return rows;
    }

private:
    static Row<T> typed(const AnyRow& row) { return std::static_pointer_cast<const T>(row); }
};

}  // namespace velmora

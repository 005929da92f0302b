/*
 * Builds rows from JSON and finds them by id without knowing their C++ type, which `rowType_`
 * stands in for. `attach` has to come before any row is added, as it supplies the type, the rules
 * and the raw store. Reads pass through `contents()`, which first maps waiting JSON if that is
 * due.
 */
#include "foundation/config/Table.h"

#include "foundation/json/JsonMapper.h"

namespace velmora {

void AnyTable::attach(const TypeInfo& rowType, Rules rules, RawTables& raw) {
    rowType_ = &rowType;
    rules_ = rules;
    raw_ = &raw;
}

// The pointer leads into the `rows` vector, so it holds only until rows are added or the table is
// cleared.
const AnyTable::AnyRow* AnyTable::lookUp(int id) const {
    const std::size_t* position = contents().byNumber.tryGet(id);
    return position ? &contents_.rows[*position] : nullptr;
}

const AnyTable::AnyRow* AnyTable::lookUp(std::string_view id) const {
    const std::size_t* position = contents().byText.tryGet(id);
    return position ? &contents_.rows[*position] : nullptr;
}

const AnyTable::AnyRow& AnyTable::require(int id) const {
    if (const AnyRow* row = lookUp(id)) return *row;
    throw KeyError(fmt::format("{} has no row {}", name(), id));
}

const AnyTable::AnyRow& AnyTable::require(std::string_view id) const {
    if (const AnyRow* row = lookUp(id)) return *row;
    throw KeyError(fmt::format("{} has no row \"{}\"", name(), id));
}

const AnyTable::Contents& AnyTable::contents() const {
    // `UntilFilled` goes by the rows and not by `isMapped`, so each read of a table that is still
    // empty takes the lock and tries again.
    const bool isDue = rules_.mapping == Mapping::AtFirstUse    ? !contents_.isMapped
                       : rules_.mapping == Mapping::UntilFilled ? contents_.rows.empty()
                                                                : false;
    if (isDue) mapRawRows();
    return contents_;
}

void AnyTable::mapRawRows() const {
    const std::lock_guard lock(raw_->mutex);
    // Set before the rows are added: if one of them throws, an `AtFirstUse` table keeps those
    // before it and is not mapped again by the next read.
    contents_.isMapped = true;
    addRows(raw_->rows.valueOr(name()));
    raw_->rows.erase(name());
}

void AnyTable::addRows(const JsonData& rows) const {
    // The outer key is ignored; a row is known by its own `id` column.
    for (const auto& [key, row] : rows.members())
        addRow(row);
}

void AnyTable::addRow(const JsonData& json) const {
    if (!json.IsObject()) throw FormatError(name() + " has a row that is not an object");
    const Instance row = rowType_->create();
    JsonMapper::fill(*rowType_, row.address, json);

    // Positions start out as `next`, so an id that is already known shows by keeping an earlier one.
    const std::size_t next = contents_.rows.size();
    // With three rows stored `next` is 3: a new id is entered at 3, while one already entered at 1
    // gives 1.
    const auto positionIn = [next](auto& index, const auto& key) {
        return index.contains(key) ? index.at(key) : index.add(key, next);
    };
    // The result is used unchecked, so every row type must describe an `id`. Its kind decides
    // which index the table uses.
    const Value id = rowType_->findData("id")->get(row.address);
    const std::size_t position = id.kind() == Value::Kind::Int ? positionIn(contents_.byNumber, id.toInt())
                                                               : positionIn(contents_.byText, id.toText());
    if (position == next || rules_.repeatedId == RepeatedId::Follows) {
        // Under `Follows` a repeated row joins the list, but its id still leads to the first one.
        contents_.rows.push_back(row.owner);
    } else if (rules_.repeatedId == RepeatedId::Replaces) {
        // The new row takes over the old one's place in the order; whoever holds the old row keeps
        // it.
        contents_.rows[position] = row.owner;
    } else {
        throw ArgumentError(fmt::format("{} has two rows with the id {}", name(), id.toText()));
    }
}

Value AnyTable::rowForScript(const Value& id) const {
    // `contents()` has to run before `byText` is looked at, or a table not yet mapped would seem
    // to have number ids.
    const AnyRow* row = contents().byText.empty() ? lookUp(id.toInt()) : lookUp(id.toText());
    return row ? Value(Instance{rowType_, row->get(), *row}) : Value();
}

void AnyTable::describe(Members<AnyTable>& members) {
    members.property("Count", &AnyTable::size);
    members.property("Values", [](const AnyTable& table) {
        Value::List rows;
        for (const AnyRow& row : table.anyRows())
            rows.emplace_back(Instance{table.rowType_, row.get(), row});
        return rows;
    });
    members.method("getItem", &AnyTable::rowForScript);
    members.method("ContainsKey", [](AnyTable& table, const Value& id) { return !table.rowForScript(id).isAbsent(); });
}

}  // namespace velmora

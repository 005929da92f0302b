/*
 * Turns JSON configuration files into tables, each with parsed rows, an index by id and the text
 * for the client. The folder is listed once, at construction; a table is parsed when first asked
 * for and then served from `loaded_`. A patch rebuilds a table from its wire text and stores the
 * result in `loaded_`, leaving the disk alone.
 */
#include "core/Tables.h"

#include <fmt/format.h>

#include <chrono>

#include "core/Text.h"

namespace velmora::server {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Ids are compared as text, so 7 and "7" find the same row.
template <class AnyJson>
std::string plainText(const AnyJson& value) {
    return value.is_string() ? value.template get<std::string>() : value.dump();
}

std::int64_t changeTimeOf(const std::filesystem::path& file) {
    const auto time = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

}  // namespace

Table::Table(std::string name, const std::string& source, std::int64_t changeTime)
    : name_(std::move(name)), changeTime_(changeTime) {
    // With exceptions off, broken JSON yields a discarded value, which the next check turns away
    // together with bare numbers and texts.
    const OrderedJson parsed = OrderedJson::parse(source, nullptr, false);
    if (!parsed.is_structured()) throw std::runtime_error(name_ + " is not valid JSON");
    std::vector<std::string> members;
    for (const auto& [key, row] : parsed.items()) {
        const std::string id = parsed.is_array() ? plainText(row.at("id")) : key;
        // `rows_.size()` is the index this row is about to get, so this must come before the row
        // is added.
        if (!positions_.emplace(id, rows_.size()).second)
            throw std::runtime_error(fmt::format("{} has two rows {}", name_, id));
        rows_.emplace_back(row);
        members.push_back(jsonText(Json(id)) + ':' + jsonText(row));
    }
    wireText_ = fmt::format("{{{}}}", fmt::join(members, ","));
}

const Json* Table::find(const Json& id) const {
    const auto found = positions_.find(plainText(id));
    return found == positions_.end() ? nullptr : &rows_[found->second];
}

const Json& Table::row(const Json& id) const {
    if (const Json* found = find(id)) return *found;
    throw std::out_of_range(fmt::format("{} has no row {}", name_, plainText(id)));
}

Tables::Tables(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : filesBelow(folder))
        if (file.extension() == ".json") files_[file.stem()] = file;
}

std::vector<std::string> Tables::names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : files_)
        names.push_back(name);
    return names;
}

// References into a table hold while others load, but patching that table replaces its rows.
const Table& Tables::operator[](const std::string& name) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    const auto file = files_.find(name);
    if (file == files_.end()) throw std::out_of_range("There is no table " + name);
    return loaded_.try_emplace(name, name, readFile(file->second), changeTimeOf(file->second)).first->second;
}

std::string Tables::constant(const std::string& id) {
    return plainText((*this)["config_base"].row(id).at("value"));
}

void Tables::patch(const std::string& name, const std::string& rows) {
    const Table old = files_.contains(name) ? (*this)[name] : Table(name, "{}", 0);
    OrderedJson merged = OrderedJson::parse(old.wireText());
    // A null removes: {"7":null} drops row 7, and {"7":{"a":null}} only its column a. Lists are
    // replaced whole.
    merged.merge_patch(OrderedJson::parse(rows));
    // A new table gets an empty path, just to be listed; `operator[]` looks in `loaded_` first and
    // so does not open it.
    files_.try_emplace(name);
    loaded_.insert_or_assign(name, Table(name, merged.dump(), old.changeTime() + 1));
}

}  // namespace velmora::server

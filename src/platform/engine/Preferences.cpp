/*
 * Keeps integers and texts by key in memory and writes the whole map to a text file after each
 * change. The constructor reads back what `save` writes, so the two must agree on the form of an
 * entry. A store without a file path works the same way but writes nothing.
 */
#include "platform/engine/Preferences.h"

#include <iomanip>
#include <sstream>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Folders.h"

namespace velmora {
namespace {

// Each entry is a line: the kind, the quoted key and the quoted value.
constexpr char kInteger = 'i';
constexpr char kText = 't';

}  // namespace

Preferences& Preferences::instance() {
    static Preferences store({});
    // A store whose file is not in the data folder, such as the first one, is replaced by what is
    // read from there, and its entries are not carried over. The assignment is made in place, so
    // references handed out earlier stay good.
    if (folders::hasData() && store.file_.parent_path() != folders::data())
        store = Preferences(folders::data() / "preferences.txt");
    return store;
}

std::vector<std::string> Preferences::keys() const {
    std::vector<std::string> found;
    for (const auto& entry : values_)
        found.push_back(entry.first);
    return found;
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::istringstream entries(files::tryRead(file_).value_or(""));
    char kind = 0;
    std::string key, value;
    // Stops at the first entry that does not fit the pattern and keeps those before it.
    // `std::quoted` undoes the escapes, so keys and texts may hold spaces, quotes and line breaks.
    while (entries >> kind >> std::quoted(key) >> std::quoted(value)) {
        if (kind == kText) values_[key] = value;
        // The kind decides, not the look of the value: i "a" "80" gives the number 80, t "a" "80"
        // the text. An integer entry that does not parse is dropped.
        if (const auto number = tryParseInt(value); number && kind == kInteger) values_[key] = *number;
    }
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::set(std::string_view key, Stored value) {
    // The kind is compared too, so the text "1" replaces the number 1. An equal value costs no
    // write.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_[std::string(key)] = std::move(value);
    save();
}

void Preferences::remove(std::string_view key) {
    if (values_.erase(std::string(key))) save();
}

void Preferences::clear() {
    values_.clear();
    save();
}

void Preferences::save() const {
    if (file_.empty()) return;
    std::ostringstream entries;
    for (const auto& [key, value] : values_) {
        const int* number = std::get_if<int>(&value);
        entries << (number ? kInteger : kText) << ' ' << std::quoted(key) << ' '
                << std::quoted(number ? std::to_string(*number) : std::get<std::string>(value)) << '\n';
    }
    // A full disk costs the setting, not the game.
    log::guarded([&] { files::write(file_, entries.str()); });
}

}  // namespace velmora

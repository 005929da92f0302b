#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

/// The key-value store that lasts between runs. Every change is saved at once; with no data folder it lives in memory.
class Preferences {
public:
    /// The store in the data folder.
    static Preferences& instance();

    /// A file that is absent or damaged gives an empty store.
    explicit Preferences(std::filesystem::path file);

    /// A key that holds the other kind of value gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool has(std::string_view key) const { return values_.contains(key); }
    std::vector<std::string> keys() const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void remove(std::string_view key);
    void clear();

private:
    using Stored = std::variant<int, std::string>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Stored value);
    void save() const;

    std::filesystem::path file_;
    std::map<std::string, Stored, std::less<>> values_;
};

}  // namespace velmora

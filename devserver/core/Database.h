#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace velmora::server {

/// Texts by key, in one SQLite file.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    std::optional<std::string> read(const std::string& key);
    /// All or nothing.
    void write(const std::map<std::string, std::string>& texts);

private:
    /// Gives the first column of the first row.
    std::optional<std::string> run(const char* statement, std::initializer_list<std::string_view> parameters = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace velmora::server

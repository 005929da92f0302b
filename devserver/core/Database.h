#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace velmora::server {

/// A save that is there but is not a sound one of this server. It is left as it was found.
struct DamagedSave : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Texts by key, in one SQLite file.
class Database {
public:
    /// Where there is no file, a new save. A file that is there is checked whole first, and one that fails is refused
    /// with `DamagedSave`, never served or started afresh: a lost index would make old players new ones, and lost
    /// orders would be credited again.
    explicit Database(const std::filesystem::path& file);

    /// Whether there was no save before.
    bool isNew() const { return isNew_; }

    std::optional<std::string> read(const std::string& key);
    /// All or nothing.
    void write(const std::map<std::string, std::string>& texts);
    /// Every document by its key.
    std::map<std::string, std::string> everything();
    /// Every document becomes one of these, and those that are not among them go: all or nothing.
    void replaceEverything(const std::map<std::string, std::string>& texts);

    /// Writes a copy of the save to that file, in place of any that was there, whole or not at all.
    void copyTo(const std::filesystem::path& file);
    /// Puts a copy that `copyTo` wrote in the place of the save, once it passes the same check; the save that was
    /// there moves aside to `damaged` with its journal, so that nothing is lost.
    static void restore(const std::filesystem::path& copy, const std::filesystem::path& save,
                        const std::filesystem::path& damaged);

private:
    /// Gives the first column of the first row.
    std::optional<std::string> run(const char* statement, std::initializer_list<std::string_view> parameters = {});
    /// Throws `DamagedSave` unless SQLite finds the file whole, its journal loses nothing written whole, and every
    /// document is JSON.
    void check();

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    bool isNew_ = false;
};

}  // namespace velmora::server

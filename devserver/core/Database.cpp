#include "core/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace velmora::server {

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    if (status != SQLITE_OK) throw std::runtime_error("Cannot open " + file.string());
    // A second server on the same save would undo this one's changes, so it must fail to start.
    run("PRAGMA locking_mode = EXCLUSIVE");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
    run("CREATE TABLE IF NOT EXISTS documents (key TEXT PRIMARY KEY, json TEXT NOT NULL)");
}

std::optional<std::string> Database::read(const std::string& key) {
    return run("SELECT json FROM documents WHERE key = ?", {key});
}

void Database::write(const std::map<std::string, std::string>& texts) {
    run("BEGIN");
    try {
        for (const auto& [key, text] : texts)
            run("REPLACE INTO documents VALUES (?, ?)", {key, text});
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> Database::run(const char* statement, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(prepared, sqlite3_finalize);
    int position = 0;
    for (const std::string_view parameter : parameters)
        sqlite3_bind_text(prepared, ++position, parameter.data(), int(parameter.size()), SQLITE_STATIC);

    const int status = prepared ? sqlite3_step(prepared) : SQLITE_ERROR;
    if (status == SQLITE_DONE) return std::nullopt;
    if (status == SQLITE_ROW) return reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    throw std::runtime_error(std::string("The save failed: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace velmora::server

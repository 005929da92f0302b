#include "core/Database.h"

#include <sqlite3.h>

#include <cstdint>

#include "core/Json.h"
#include "core/Text.h"

namespace velmora::server {
namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection open(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    Connection connection(opened, sqlite3_close);
    if (status != SQLITE_OK) throw std::runtime_error("Cannot open " + file.string());
    return connection;
}

/// What SQLite has written since its last checkpoint waits in this file beside the save, and is part of it.
fs::path journalOf(const fs::path& save) {
    return save.string() + "-wal";
}

/// A 32-bit word of the journal, in that byte order.
std::uint32_t wordAt(std::string_view bytes, std::size_t at, bool bigEndian = true) {
    std::uint32_t word = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        word = word << 8 | std::uint8_t(bytes[at + (bigEndian ? byte : 3 - byte)]);
    return word;
}

/// SQLite's running sums over pairs of words, by which its journal tells whole frames from torn or damaged ones.
struct Sums {
    std::uint32_t first = 0, second = 0;

    bool operator==(const Sums&) const = default;

    Sums over(std::string_view bytes, bool bigEndian) const {
        Sums sums = *this;
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            sums.first += wordAt(bytes, at, bigEndian) + sums.second;
            sums.second += wordAt(bytes, at + 4, bigEndian) + sums.first;
        }
        return sums;
    }
};

/// Where SQLite would silently drop from the journal what was written whole: a header that fails its sums, or a
/// frame of the journal's generation past one that fails them. A torn end, and frames of an earlier generation left
/// behind the current one, are normal. Empty when nothing is lost.
std::string damageIn(std::string_view journal) {
    constexpr std::size_t kHeader = 32, kFrameHeader = 24;
    if (journal.size() < kHeader) return "";
    const auto word = [&](std::size_t at) { return wordAt(journal, at); };
    if ((word(0) & ~1u) != 0x377f0682) return "Its journal has lost its header.";
    // The last bit of the magic number says in which byte order the sums read the words.
    const bool bigEndian = word(0) & 1;
    Sums sums = Sums{}.over(journal.substr(0, 24), bigEndian);
    if (sums != Sums{word(24), word(28)}) return "Its journal's header is damaged.";
    const std::size_t frame = kFrameHeader + word(8);
    bool ended = false;
    for (std::size_t at = kHeader; at + frame <= journal.size(); at += frame) {
        const bool ofThisGeneration = word(at + 8) == word(16) && word(at + 12) == word(20);
        if (ended && ofThisGeneration) return "A part of its journal is damaged, and what follows it would be lost.";
        if (ended || !ofThisGeneration) {
            ended = true;
            continue;
        }
        sums = sums.over(journal.substr(at, 8), bigEndian)
                   .over(journal.substr(at + kFrameHeader, frame - kFrameHeader), bigEndian);
        ended = sums != Sums{word(at + 16), word(at + 20)};
    }
    return "";
}

/// Page by page, in one step, by SQLite's backup, which reads what the journal holds too.
void copyPages(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) throw std::runtime_error(std::string("The copy failed: ") + sqlite3_errmsg(to));
    const int status = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (status != SQLITE_DONE) throw std::runtime_error(std::string("The copy failed: ") + sqlite3_errstr(status));
}

/// Writes the file beside its place and then moves it there, so that the place holds the old file or the new one.
void writeWhole(sqlite3* from, const fs::path& file) {
    const fs::path partial = file.string() + ".partial";
    fs::remove(partial);
    copyPages(from, open(partial).get());
    fs::rename(partial, file);
}

}  // namespace

Database::Database(const fs::path& file) : file_(file), connection_(nullptr, sqlite3_close), isNew_(!fs::exists(file)) {
    if (isNew_ && fs::exists(journalOf(file)))
        throw DamagedSave("Its journal " + journalOf(file).string() + " is there, but the save itself is missing.");
    connection_ = open(file);
    // A second server on the same save would undo this one's changes, so it must fail to start.
    run("PRAGMA locking_mode = EXCLUSIVE");
    if (!isNew_) check();
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
    run("CREATE TABLE IF NOT EXISTS documents (key TEXT PRIMARY KEY, json TEXT NOT NULL)");
    // What was checked moves from the journal into the file, so that the journal holds only what this run writes.
    run("PRAGMA wal_checkpoint(TRUNCATE)");
}

void Database::check() try {
    // Until the save has passed, closing it leaves its journal as it was found.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const auto verdict = run("PRAGMA integrity_check(1)"); verdict != "ok")
        throw DamagedSave("SQLite finds it damaged: " + verdict.value_or("it says nothing"));
    // SQLite has read the journal now, and holds the save, so that nobody else writes to it.
    const fs::path journal = journalOf(file_);
    if (const std::string damage = fs::exists(journal) ? damageIn(readFile(journal)) : ""; !damage.empty())
        throw DamagedSave(damage);
    if (!run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'documents'"))
        throw DamagedSave("It holds no documents of this server.");
    // By the reader that serves them, which is stricter than SQLite's, about UTF-8 for one.
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(connection_.get(), "SELECT key, json FROM documents", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(prepared, sqlite3_finalize);
    int status = SQLITE_ROW;
    while (prepared && (status = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column)),
                                    std::size_t(sqlite3_column_bytes(prepared, column)));
        };
        if (!Json::accept(text(1)))
            throw DamagedSave("Its document \"" + std::string(text(0)) + "\" is no longer JSON.");
    }
    if (status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
} catch (const DamagedSave&) {
    throw;
} catch (const std::runtime_error& error) {
    // A save that another server holds, for one, is not damaged.
    const int status = sqlite3_errcode(connection_.get());
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedSave(error.what());
    throw;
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

std::map<std::string, std::string> Database::everything() {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(connection_.get(), "SELECT key, json FROM documents", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(prepared, sqlite3_finalize);
    std::map<std::string, std::string> texts;
    int status = SQLITE_ROW;
    while (prepared && (status = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column)),
                               std::size_t(sqlite3_column_bytes(prepared, column)));
        };
        texts.emplace(text(0), text(1));
    }
    if (status != SQLITE_DONE)
        throw std::runtime_error(std::string("The save failed: ") + sqlite3_errmsg(connection_.get()));
    return texts;
}

void Database::replaceEverything(const std::map<std::string, std::string>& texts) {
    run("BEGIN");
    try {
        run("DELETE FROM documents");
        for (const auto& [key, text] : texts)
            run("INSERT INTO documents VALUES (?, ?)", {key, text});
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::copyTo(const fs::path& file) {
    writeWhole(connection_.get(), file);
}

void Database::restore(const fs::path& copy, const fs::path& save, const fs::path& damaged) {
    if (!fs::exists(copy)) throw std::runtime_error("There is no copy of the save at " + copy.string());
    Database source(copy);
    if (fs::exists(save)) fs::rename(save, damaged);
    if (fs::exists(journalOf(save))) fs::rename(journalOf(save), journalOf(damaged));
    writeWhole(source.connection_.get(), save);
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

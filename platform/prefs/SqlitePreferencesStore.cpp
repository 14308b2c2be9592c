/*
 * Keeps preference values as rows of key, type number and value in one SQLite table. The
 * constructor opens the file, checks it and hands all rows to Load at once; a file that is damaged
 * or is no database is moved aside, and a second open then creates an empty one. Later traffic is
 * Persist, which writes one set of changes in a transaction. Open sets the connection m_Db and
 * Close clears it, so it is null after an open that did not end in Ok, and Persist tests that
 * first.
 */
#include "platform/prefs/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "platform/DataFolders.h"

namespace platform {
namespace {

constexpr int kBusyTimeoutMs = 250;
// These numbers are stored in the type column, so changing one would make existing files read
// wrongly or count as damaged.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

// The first bytes of every SQLite database file.
constexpr char kHeader[] = "SQLite format 3";

// SQLite starts a database in an empty file but takes some other small files for one; any file
// with content but without the header is not a database.
bool IsForeignFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that is missing or cannot be read is left to SQLite, which creates it or reports the
    // error.
    if (!in) return false;
    // sizeof counts the terminating zero, which is part of the 16-byte header on disk.
    std::array<char, sizeof kHeader> head{};
    in.read(head.data(), head.size());
    // An empty file reads 0 bytes and passes; a file of 5 bytes leaves the rest of head zero and
    // fails the comparison.
    return in.gcount() > 0 && std::memcmp(head.data(), kHeader, sizeof kHeader) != 0;
}

// Moves a file to the first free name of the series, never over an existing file. A hard link claims
// the name atomically; where the file system has none, a name found free is taken by renaming.
bool MoveToFreeName(const std::filesystem::path& from, const std::string& stem, std::string& to,
                    std::error_code& error) {
    for (int n = 0;; ++n) {
        // The names tried are stem, stem-1, stem-2 and so on.
        to = n == 0 ? stem : fmt::format("{}-{}", stem, n);
        std::filesystem::create_hard_link(from, to, error);
        if (error == std::errc::file_exists) continue;
        if (!error) {
            // Both names now refer to the same file, so removing the old one completes the move.
            std::filesystem::remove(from, error);
            return !error;
        }
        if (std::filesystem::exists(to, error)) continue;
        std::filesystem::rename(from, to, error);
        return !error;
    }
}

bool IsDamage(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_Code = sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr); }
    // Finalizing null does nothing, so a statement that failed to prepare needs no test here.
    ~Statement() { sqlite3_finalize(m_Stmt); }
    // A copy would finalize the same statement a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return m_Code == SQLITE_OK; }
    int Code() const { return m_Code; }
    sqlite3_stmt* get() const { return m_Stmt; }

private:
    sqlite3_stmt* m_Stmt = nullptr;  // compiled statement, or null when preparing failed
    int m_Code;                      // result of preparing
};

}  // namespace

// Only Damaged leads to a fresh file. After Failed, for instance when the file is locked or access
// is denied, the file stays as it is and the store runs without a connection.
SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path file) : m_File(std::move(file)) {
    if (Open() != OpenResult::Damaged) return;
    MoveAside();
    if (Open() != OpenResult::Ok) engine::Debug::LogError("Preferences: cannot start an empty store");
}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    Close();
}

std::filesystem::path SqlitePreferencesStore::DefaultFile() {
    return DataFolders::PersistentDataPath() / "preferences.sqlite";
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::Open() {
    std::error_code error;
    // An error here is not examined, because opening the file below then fails and is reported.
    if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path(), error);
    if (IsForeignFile(m_File)) return OpenResult::Damaged;
    int code = sqlite3_open_v2(m_File.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(m_Db, kBusyTimeoutMs);
        // Opening alone does not read the file; this first statement does, so damage at the start
        // of the file shows up in its code.
        code = sqlite3_exec(m_Db,
                            "CREATE TABLE IF NOT EXISTS prefs("
                            "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                            nullptr, nullptr, nullptr);
    }
    OpenResult result = IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    if (code == SQLITE_OK) {
        // Rows are gathered in a local first, so a file that turns out damaged halfway passes
        // nothing to Load.
        Values values;
        result = ReadAll(values);
        if (result == OpenResult::Ok) {
            Load(std::move(values));
            return result;
        }
    }
    // Damaged is not logged here because MoveAside reports it.
    if (result == OpenResult::Failed) {
        // The message belongs to the connection and has to be fetched before Close.
        engine::Debug::LogError(fmt::format("Preferences: cannot open {}: {}", m_File.string(),
                                            m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(code)));
    }
    // SQLite can leave a handle even when opening fails. Closing it also releases the file before
    // MoveAside renames it.
    Close();
    return result;
}

// Reads every row. Damaged: the file fails its integrity check or holds rows we never write.
SqlitePreferencesStore::OpenResult SqlitePreferencesStore::ReadAll(Values& values) {
    const auto failure = [](int code) { return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed; };
    {
        // The check has a block of its own so that its statement is finalized before the rows are
        // read. An intact database gives a single row with the text "ok".
        Statement check(m_Db, "PRAGMA quick_check");
        if (!check.Ok()) return failure(check.Code());
        const int code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) return failure(code);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string_view(verdict) != "ok") return OpenResult::Damaged;
    }
    Statement select(m_Db, "SELECT key, type, value FROM prefs");
    if (!select.Ok()) return failure(select.Code());
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (!key) return OpenResult::Damaged;
        switch (sqlite3_column_int(select.get(), 1)) {
            case kInt:
                values[key] = static_cast<int32_t>(sqlite3_column_int(select.get(), 2));
                break;
            case kFloat:
                values[key] = static_cast<float>(sqlite3_column_double(select.get(), 2));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
                // The length comes from SQLite and not from a terminator, so text with embedded
                // zeros survives. The text is fetched before its byte count because fetching may
                // convert the value.
                values[key] = std::string(text ? text : "", sqlite3_column_bytes(select.get(), 2));
                break;
            }
            default:
                return OpenResult::Damaged;
        }
    }
    // The loop ends on any code but SQLITE_ROW, so a read error midway has to be told apart from
    // the normal end.
    return code == SQLITE_DONE ? OpenResult::Ok : failure(code);
}

// Gets the damaged file out of the way so that the next Open finds no file under m_File. The
// connection must be closed by then, which Open does before it returns Damaged.
void SqlitePreferencesStore::MoveAside() {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string aside;
    std::error_code error;
    const bool moved =
        MoveToFreeName(m_File, fmt::format("{}.damaged-{}", m_File.string(), stamp), aside, error);
    // A journal left beside the damaged file must not be replayed into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::filesystem::path journal = m_File.string() + suffix;
        std::error_code ignored;
        if (!std::filesystem::exists(journal, ignored)) continue;
        if (moved) std::filesystem::rename(journal, aside + suffix, ignored);
        // After a successful rename there is nothing left to remove; this acts when the database
        // was not moved or the rename failed.
        std::filesystem::remove(journal, ignored);
    }
    if (!moved) {
        engine::Debug::LogError(fmt::format("Preferences: {} is damaged and could not be moved aside: {}",
                                            m_File.string(), error.message()));
        // As a last resort the damaged file is deleted, since otherwise the second Open would meet
        // it again. The log line comes first because this call overwrites error.
        std::filesystem::remove(m_File, error);
    } else {
        engine::Debug::LogError(fmt::format("Preferences: {} is damaged; moved to {} and starting empty",
                                            m_File.string(), aside));
    }
}

// Applies the clear, then each written key, and commits; a failure after the begin rolls
// everything back, so the file keeps its former values.
bool SqlitePreferencesStore::Persist(const Changes& changes) {
    if (!m_Db) {
        engine::Debug::LogError("Preferences: not saved, the store is not open");
        return false;
    }
    const auto fail = [this](const char* step) {
        // The message is read before the rollback, which would replace it with its own result.
        engine::Debug::LogError(fmt::format("Preferences: save failed ({}): {}", step, sqlite3_errmsg(m_Db)));
        sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here, up to
    // the busy timeout, and not in the middle of the changes.
    if (sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // No transaction has started, so there is nothing to roll back and fail is not used.
        engine::Debug::LogError(fmt::format("Preferences: save failed (begin): {}", sqlite3_errmsg(m_Db)));
        return false;
    }
    // Clearing comes first; after the loop it would delete the values just written.
    if (changes.clearAll && sqlite3_exec(m_Db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("clear");
    }
    Statement upsert(m_Db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    Statement erase(m_Db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.Ok() || !erase.Ok()) return fail("prepare");
    for (const auto& [key, value] : changes.written) {
        // A null value marks a key to delete.
        sqlite3_stmt* stmt = value ? upsert.get() : erase.get();
        // A statement that has been stepped refuses new bindings until it is reset; resetting a
        // fresh one has no effect.
        sqlite3_reset(stmt);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the bytes must stay in
        // place until the step below.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* i = std::get_if<int32_t>(value)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(value)) {
                sqlite3_bind_int(stmt, 2, kFloat);
                sqlite3_bind_double(stmt, 3, *f);
            } else {
                const auto& s = std::get<std::string>(*value);
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        // Neither statement returns rows, so success is SQLITE_DONE, also when the key to delete
        // does not exist.
        if (sqlite3_step(stmt) != SQLITE_DONE) return fail("write");
    }
    if (sqlite3_exec(m_Db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
    return true;
}

// May be called repeatedly. Statements have to be finalized before this, as sqlite3_close refuses
// a connection that still has some; those of ReadAll are gone when it returns.
void SqlitePreferencesStore::Close() {
    if (!m_Db) return;
    sqlite3_close(m_Db);
    m_Db = nullptr;
}

}  // namespace platform

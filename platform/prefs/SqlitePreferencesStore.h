#pragma once

#include <filesystem>

#include "platform/prefs/PreferencesStore.h"

struct sqlite3;

namespace platform {

// Preferences kept in an SQLite file; each Save is one transaction, so a save cut short by a crash
// leaves the previous values. A damaged file is moved aside (logged) and an empty store starts.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    explicit SqlitePreferencesStore(std::filesystem::path file);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    // The default file in the user's data folder.
    static std::filesystem::path DefaultFile();
    // False when the file could not be opened at all; the store then keeps values in memory only
    // and every Save that has changes fails.
    bool IsOpen() const { return m_Db != nullptr; }

protected:
    bool Persist(const Changes& changes) override;

private:
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult Open();
    OpenResult ReadAll(Values& values);
    void MoveAside();
    void Close();

    std::filesystem::path m_File;  // the database file
    sqlite3* m_Db = nullptr;       // open connection, or null
};

}  // namespace platform

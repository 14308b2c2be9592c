/*
 * Forwards static preference calls to a single shared store. Each call goes through Store, which
 * creates the SQLite store if none is installed, so a caller needs no setup. SetStore and
 * ResetForTests swap the store underneath, and later calls see the new one at once.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace platform {

std::unique_ptr<IPreferencesStore> PlayerPrefs::s_Store;

IPreferencesStore& PlayerPrefs::Store() {
    // Even a read creates the default store, so a replacement must be installed before the first
    // call to keep the default file from being opened.
    if (!s_Store) s_Store = std::make_unique<SqlitePreferencesStore>(SqlitePreferencesStore::DefaultFile());
    return *s_Store;
}

void PlayerPrefs::SetStore(std::unique_ptr<IPreferencesStore> store) {
    // The old store is destroyed here, so references obtained from Store() dangle, and this method
    // does not call Save on it first. Passing null makes the next call create the default store
    // again.
    s_Store = std::move(store);
}

void PlayerPrefs::ResetForTests() {
    s_Store = std::make_unique<MemoryPreferencesStore>();
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}

}  // namespace platform

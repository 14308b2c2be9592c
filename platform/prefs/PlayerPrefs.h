#pragma once

#include <memory>

#include "platform/prefs/IPreferencesStore.h"

namespace platform {

// The process-wide preferences, over a swappable store. Until a store is installed, the first call
// opens the SQLite store in the user's data folder. Main thread only.
class PlayerPrefs {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when the write failed; the changes stay pending for the next save.
    static bool Save();

    static void SetStore(std::unique_ptr<IPreferencesStore> store);
    static IPreferencesStore& Store();
    // Installs a fresh in-memory store (between tests).
    static void ResetForTests();

private:
    static std::unique_ptr<IPreferencesStore> s_Store;  // the installed store, or null before first use
};

}  // namespace platform

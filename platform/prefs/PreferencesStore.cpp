/*
 * Holds preferences in a map and tracks what differs from the stored state. Setters and DeleteKey
 * change the map at once and note the key; DeleteAll replaces those notes with a single flag. Save
 * turns the notes into a Changes object for the subclass's Persist and forgets them only when that
 * succeeds. Load fills the map from storage with nothing pending.
 */
#include "platform/prefs/PreferencesStore.h"

namespace platform {
namespace {

// Null covers both a missing key and a value of another type, so GetFloat on a key set with SetInt
// returns the default and converts nothing.
template <typename T>
const T* Find(const std::map<std::string, PreferenceValue, std::less<>>& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

int32_t PreferencesStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(m_Values, key);
    return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(m_Values, key);
    return value ? *value : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(m_Values, key);
    return value ? *value : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}
void PreferencesStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto it = m_Values.find(key);
    // Deleting an absent key leaves nothing pending, so it does not cause a write.
    if (it == m_Values.end()) return;
    m_Values.erase(it);
    // A noted key with no value in the map is how Save recognises a deletion.
    m_Dirty.emplace(key);
}

void PreferencesStore::DeleteAll() {
    m_Values.clear();
    // The clear flag covers the earlier changes. Keys set afterwards are noted again, so Persist
    // must clear first and then write them.
    m_Dirty.clear();
    m_ClearedAll = true;
}

bool PreferencesStore::Save() {
    if (!m_ClearedAll && m_Dirty.empty()) return true;
    Changes changes;
    changes.clearAll = m_ClearedAll;
    for (const std::string& key : m_Dirty) {
        const auto it = m_Values.find(key);
        // Points into m_Values instead of copying, so the pointers are good only during the
        // Persist call below.
        changes.written.emplace(key, it == m_Values.end() ? nullptr : &it->second);
    }
    // Returning before the notes are cleared lets the next Save try the same changes again.
    if (!Persist(changes)) return false;
    m_Dirty.clear();
    m_ClearedAll = false;
    return true;
}

void PreferencesStore::Load(Values values) {
    m_Values = std::move(values);
    m_Dirty.clear();
    m_ClearedAll = false;
}

void PreferencesStore::Put(std::string_view key, PreferenceValue value) {
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        m_Values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // The key is noted even when the new value equals the old one.
    m_Dirty.emplace(key);
}

}  // namespace platform

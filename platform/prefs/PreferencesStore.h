#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/prefs/IPreferencesStore.h"

namespace platform {

using PreferenceValue = std::variant<int32_t, float, std::string>;

// The values and the pending changes; subclasses decide where Save writes them.
class PreferencesStore : public IPreferencesStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

protected:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    // One save's worth of changes.
    struct Changes {
        bool clearAll = false;                                  // everything stored before is gone
        std::map<std::string, const PreferenceValue*> written;  // key -> new value, or null when deleted
    };

    // Writes the changes durably and all at once; false leaves the stored state as it was.
    virtual bool Persist(const Changes& changes) = 0;
    // Replaces the values with stored ones, with nothing pending.
    void Load(Values values);

private:
    void Put(std::string_view key, PreferenceValue value);

    Values m_Values;                             // current values, saved or not
    std::set<std::string, std::less<>> m_Dirty;  // keys set or deleted since the last save
    bool m_ClearedAll = false;                   // DeleteAll called since the last save
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A key/value store of ints, floats and strings. A key holds one value of one type; setting it with
// another type replaces it. Changes live in memory until Save writes them all in one step.
class IPreferencesStore {
public:
    virtual ~IPreferencesStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change since the last save; false when the write failed (the changes stay pending).
    virtual bool Save() = 0;
};

}  // namespace platform

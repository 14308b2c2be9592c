#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Debug.h"
#include "platform/json/JsonRecord.h"
#include "state/DataSystem/FileSystemMode.h"

namespace state {

// Saved records as indented JSON texts in the preferences, one key per record. The mode and the folder
// are accepted and ignored.
class PersistentDataUtilities {
public:
    // The record stored under the key, as plain JSON or in its compressed form; none when nothing, an
    // empty text or null is stored. A text that reads neither way is kept under key + ".unreadable",
    // logged, and answers none.
    template <class T>
    static std::optional<T> Load(FileSystemMode mode, std::string_view key, std::string_view folder = {}) {
        (void)mode;
        (void)folder;
        std::optional<T> record;
        ReadStored(key, [&record](std::string_view json) {
            platform::JsonRecordRead<T> read = platform::JsonRecords::Read<T>(json);
            record = std::move(read.value);
            return read.error;
        });
        return record;
    }

    // Writes the record and flushes the preferences; false, logged, when the key is empty or the flush
    // fails.
    template <class T>
    static bool Save(const T& data, FileSystemMode mode, std::string_view key, std::string_view folder = {}) {
        (void)mode;
        (void)folder;
        if (key.empty()) {
            engine::Debug::LogError("FileName is null");
            return false;
        }
        return SaveFile(platform::JsonRecords::Write(data), key);
    }

    static bool SaveFile(std::string_view rawText, std::string_view key);

    // Where an unreadable text under the key is kept.
    static std::string UnreadableKey(std::string_view key);

private:
    // Reads a JSON text into the caller's record; answers why it is unreadable, empty when it was read.
    using JsonReader = std::function<std::string(std::string_view json)>;
    static void ReadStored(std::string_view key, const JsonReader& read);
};

}  // namespace state

/*
 * Writes records to the preferences as plain text and reads them back through a caller's reader,
 * which answers an empty string on success.
 */
#include "state/DataSystem/PersistentDataUtilities.h"

#include <fmt/format.h>

#include "platform/prefs/PlayerPrefs.h"
#include "state/DataSystem/DeflateCompression.h"

namespace state {

bool PersistentDataUtilities::SaveFile(std::string_view rawText, std::string_view key) {
    platform::PlayerPrefs::SetString(key, rawText);
    if (platform::PlayerPrefs::Save()) return true;
    engine::Debug::LogError(fmt::format("Could not write \"{}\" to the preferences store", key));
    return false;
}

std::string PersistentDataUtilities::UnreadableKey(std::string_view key) {
    return std::string(key) + ".unreadable";
}

void PersistentDataUtilities::ReadStored(std::string_view key, const JsonReader& read) {
    if (!platform::PlayerPrefs::HasKey(key)) return;
    const std::string text = platform::PlayerPrefs::GetString(key);
    if (text.empty()) return;
    const std::string error = read(text);
    if (error.empty()) return;
    // Plain text is tried first and the compressed form second, so both load. The reader may
    // therefore run twice and has to cope with a failed first pass.
    if (const std::optional<std::string> inflated = DeflateCompression::Decompress(text)) {
        if (read(*inflated).empty()) return;
    }
    // Copies the raw text aside, since the next SaveFile under this key would overwrite it.
    platform::PlayerPrefs::SetString(UnreadableKey(key), text);
    engine::Debug::LogError(
        fmt::format("Saved \"{}\" is unreadable ({}); kept as \"{}\"", key, error, UnreadableKey(key)));
}

}  // namespace state

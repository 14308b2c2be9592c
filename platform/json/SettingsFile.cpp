/*
 * Turns JSON text into a document whose root is known to be an object, and reports whatever does
 * not fit in it. Load reads the file and passes its text to Parse, which builds the instance once
 * the root has been checked. Callers then walk from Root through Object and Array, where null
 * means there is nothing to apply. Skip words the errors for single parts, while Load, Parse and
 * FilesIn log their own because they have no instance yet.
 */
#include "platform/json/SettingsFile.h"

#include <algorithm>
#include <system_error>

#include "engine/log/Debug.h"
#include "platform/files/TextFiles.h"

namespace platform {

SettingsFile::SettingsFile(Json root, std::string source, std::string owner)
    : m_Root(std::move(root)), m_Source(std::move(source)), m_Owner(std::move(owner)) {}

std::optional<SettingsFile> SettingsFile::Load(const std::filesystem::path& file, std::string owner) {
    const std::optional<std::string> text = TextFiles::Read(file);
    if (!text) {
        engine::Debug::LogError(owner + ": cannot read " + file.string() + ", using defaults");
        return std::nullopt;
    }
    return Parse(*text, file.string(), std::move(owner));
}

std::optional<std::vector<std::filesystem::path>> SettingsFile::FilesIn(const std::filesystem::path& folder,
                                                                       std::string_view owner) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // When the folder cannot be opened, the error_code constructor gives an end iterator, so the
    // loop body never runs and the check below reports it.
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".json") files.push_back(item.path());
    if (error) {
        engine::Debug::LogError(std::string(owner) + ": cannot read the folder " + folder.string());
        return std::nullopt;
    }
    // Directory iteration has no defined order; sorting makes the result repeatable, which matters
    // to callers that let later files replace earlier entries.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<SettingsFile> SettingsFile::Parse(std::string_view text, std::string source,
                                                std::string owner) {
    JsonParseResult parsed = JsonText::Parse(text);
    if (!parsed.ok() || !parsed.value->is_object()) {
        // Valid JSON with another root, such as [1, 2], has no parser error to quote, so the
        // reason stays empty.
        const std::string reason = parsed.ok() ? "" : " (" + parsed.error + ")";
        engine::Debug::LogError(owner + ": " + source + " is not a JSON object" + reason +
                                ", using defaults");
        return std::nullopt;
    }
    return SettingsFile(std::move(*parsed.value), std::move(source), std::move(owner));
}

const Json* SettingsFile::Object(const Json& object, std::string_view member) const {
    const Json* value = JsonText::Member(object, member);
    // An absent member leaves here too, as null and without a log line.
    if (!value || value->is_object()) return value;
    Skip("'" + std::string(member) + "' is not an object");
    return nullptr;
}

const Json* SettingsFile::Array(const Json& object, std::string_view member) const {
    const Json* value = JsonText::Member(object, member);
    if (!value || value->is_array()) return value;
    Skip("'" + std::string(member) + "' is not a list");
    return nullptr;
}

void SettingsFile::Skip(std::string_view what) const {
    engine::Debug::LogError(m_Owner + ": " + m_Source + ": " + std::string(what) + ", skipped");
}

}  // namespace platform

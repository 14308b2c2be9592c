/*
 * Loads localisation documents into a database, one file at a time, each as a whole. Load parses
 * the file, lets ReadTables fill a scratch database section by section, and merges that into the
 * caller's database only if no section reported a problem. The readers return the first problem as
 * text instead of logging it, so Load can write a single line for the file. LoadFolder repeats
 * this for each file in sorted order.
 */
#include "platform/localization/LocalizationTablesFile.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "platform/json/SettingsFile.h"

namespace platform {
namespace {

constexpr const char* kOwner = "Localisation tables";

using SetEntry = void (engine::LocalizationDatabase::*)(std::string_view, std::string_view, std::string_view,
                                                        std::string);

// What is wrong with a part, for the log; none when it reads.
using Problem = std::optional<std::string>;

// Reads the list in order and stops at the first bad item; locales added before it stay in
// `tables`, which the caller then discards.
Problem ReadLocales(const Json& root, engine::LocalizationDatabase& tables) {
    const Json* locales = JsonText::Member(root, "locales");
    if (!locales) return std::nullopt;
    if (!locales->is_array()) return "'locales' is not a list";
    for (size_t index = 0; index < locales->size(); ++index) {
        const Json& item = (*locales)[index];
        const std::string what = "locale " + std::to_string(index);
        engine::Locale locale;
        // A missing code and one of the wrong type both fail here and share the message.
        if (!JsonText::Read(item, "code", locale.code)) return what + " has no code";
        // Testing for the member first tells an absent name, which is fine, from a present one
        // that does not read, which rejects the file.
        if (JsonText::Member(item, "name") && !JsonText::Read(item, "name", locale.name))
            return what + " has a name that is not a text";
        if (JsonText::Member(item, "groupSeparator") &&
            !JsonText::Read(item, "groupSeparator", locale.groupSeparator))
            return what + " has a group separator that is not a text";
        tables.AddLocale(std::move(locale));
    }
    return std::nullopt;
}

// A section of entries by locale, table and entry name.
Problem ReadEntries(const Json& root, const std::string& section, SetEntry set,
                    engine::LocalizationDatabase& tables) {
    // Walks three nested objects and extends the path at each level, so the message points at the
    // exact spot: a number under strings, en, Menu, Play gives "'strings/en/Menu/Play' is not a
    // text". The section name picks the part to read and `set` the database method that stores it.
    const Json* byLocale = JsonText::Member(root, section);
    if (!byLocale) return std::nullopt;
    if (!byLocale->is_object()) return "'" + section + "' is not an object";
    for (const auto& [locale, byTable] : byLocale->items()) {
        const std::string localePath = section + "/" + locale;
        if (!byTable.is_object()) return "'" + localePath + "' is not an object";
        for (const auto& [table, entries] : byTable.items()) {
            const std::string tablePath = localePath + "/" + table;
            if (!entries.is_object()) return "'" + tablePath + "' is not an object";
            for (const auto& [entry, value] : entries.items()) {
                if (!value.is_string()) return "'" + tablePath + "/" + entry + "' is not a text";
                (tables.*set)(locale, table, entry, value.get<std::string>());
            }
        }
    }
    return std::nullopt;
}

// The whole document into `tables`, or the first thing wrong with it.
Problem ReadTables(const Json& root, engine::LocalizationDatabase& tables) {
    // A problem in one section ends the reading, so the later sections are not looked at.
    if (Problem problem = ReadLocales(root, tables)) return problem;
    if (Problem problem = ReadEntries(root, "strings", &engine::LocalizationDatabase::SetString, tables))
        return problem;
    return ReadEntries(root, "assets", &engine::LocalizationDatabase::SetAsset, tables);
}

}  // namespace

bool LocalizationTablesFile::Load(const std::filesystem::path& file, engine::LocalizationDatabase& database) {
    const std::optional<SettingsFile> document = SettingsFile::Load(file, kOwner);
    if (!document) return false;
    // Filling a separate database is what makes the merge all or nothing; reading straight into
    // `database` would leave half a file behind on a problem.
    engine::LocalizationDatabase tables;
    if (const Problem problem = ReadTables(document->Root(), tables)) {
        document->Skip("the whole file (" + *problem + ")");
        return false;
    }
    database.Merge(std::move(tables));
    return true;
}

bool LocalizationTablesFile::LoadFolder(const std::filesystem::path& folder,
                                        engine::LocalizationDatabase& database) {
    const auto files = SettingsFile::FilesIn(folder, kOwner);
    if (!files) return false;
    // A readable folder without .json files keeps this true and counts as success.
    bool ok = true;
    // Load stands to the left of && so that it runs for each file; the other way round, the first
    // failure would keep the remaining files from loading.
    for (const auto& file : *files) ok = Load(file, database) && ok;
    return ok;
}

}  // namespace platform

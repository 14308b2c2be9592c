#pragma once

#include <filesystem>

#include "engine/localization/LocalizationDatabase.h"

namespace platform {

// Localisation table files: JSON objects of this shape, every part optional:
//   { "locales": [ { "code": "en", "name": "English" } ],
//     "strings": { "<locale>": { "<table>": { "<entry>": "text with {variables}" } } },
//     "assets":  { "<locale>": { "<table>": { "<entry>": "<asset name>" } } } }
// A file merges whole or not at all: one that cannot be read, or has a part of another shape, is logged
// once and leaves the database as it was. A later file adds locales and replaces the entries it repeats.
class LocalizationTablesFile {
public:
    static bool Load(const std::filesystem::path& file, engine::LocalizationDatabase& database);
    // Every *.json file of the folder in name order; false when the folder or any file fails, while the
    // others still merge.
    static bool LoadFolder(const std::filesystem::path& folder, engine::LocalizationDatabase& database);
};

}  // namespace platform

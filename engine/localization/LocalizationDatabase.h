#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/Locale.h"

namespace engine {

// Locales, string tables and asset tables, merged from JSON documents of this shape (every part optional):
//   { "locales": [ { "code": "en", "name": "English" } ],
//     "strings": { "<locale>": { "<table>": { "<entry>": "text with {variables}" } } },
//     "assets":  { "<locale>": { "<table>": { "<entry>": "<asset name>" } } } }
// A later document adds locales and replaces the entries it repeats.
class LocalizationDatabase {
public:
    // Merges a document; a malformed one is logged and merges nothing.
    bool LoadJson(std::string_view json, std::string_view source = "tables");
    // Merges every *.json file of a folder in name order; false when the folder or any file fails.
    bool LoadFolder(const std::string& folder);
    void Clear();

    // Locales in the order they were first listed; pointers stay valid until Clear.
    std::vector<const Locale*> Locales() const;
    const Locale* FindLocale(std::string_view code) const;
    std::optional<std::string> FindString(std::string_view locale, std::string_view table,
                                          std::string_view entry) const;
    std::optional<std::string> FindAsset(std::string_view locale, std::string_view table,
                                         std::string_view entry) const;

private:
    // Entries of one table, then tables, then locales.
    using Table = std::map<std::string, std::string, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;
    using ByLocale = std::map<std::string, Tables, std::less<>>;

    static std::optional<std::string> Find(const ByLocale& data, std::string_view locale,
                                           std::string_view table, std::string_view entry);

    std::vector<std::unique_ptr<Locale>> m_Locales;  // available locales in order
    ByLocale m_Strings;                              // string tables
    ByLocale m_Assets;                               // asset tables: asset names
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/Locale.h"

namespace engine {

// Locales, string tables and asset tables. Entries are keyed by locale, table and entry; a string entry holds
// a text with {variables}, an asset entry the name of an asset.
class LocalizationDatabase {
public:
    // Lists a locale after the others; one without a code, or with a code already listed, is left out.
    void AddLocale(Locale locale);
    // Sets an entry, replacing the one it repeats.
    void SetString(std::string_view locale, std::string_view table, std::string_view entry, std::string text);
    void SetAsset(std::string_view locale, std::string_view table, std::string_view entry,
                  std::string assetName);
    // Adds the other's locales after these and its entries over the ones they repeat.
    void Merge(LocalizationDatabase other);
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

    static void Set(ByLocale& data, std::string_view locale, std::string_view table, std::string_view entry,
                    std::string value);
    static void MergeEntries(ByLocale&& from, ByLocale& into);
    static std::optional<std::string> Find(const ByLocale& data, std::string_view locale,
                                           std::string_view table, std::string_view entry);

    std::vector<std::unique_ptr<Locale>> m_Locales;  // available locales in order
    ByLocale m_Strings;                              // string tables
    ByLocale m_Assets;                               // asset tables: asset names
};

}  // namespace engine

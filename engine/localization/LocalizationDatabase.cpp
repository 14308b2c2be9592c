/*
 * Stores locales in an ordered list and texts and asset names in two nested maps of the same
 * shape. The public string and asset calls differ only in the map they hand to the shared Set,
 * MergeEntries and Find. Entries are not checked against the list, so a text can be stored for a
 * locale that is not listed yet.
 */
#include "engine/localization/LocalizationDatabase.h"

namespace engine {

void LocalizationDatabase::AddLocale(Locale locale) {
    // The first locale with a code wins. Keeping it, rather than replacing it, leaves pointers
    // already handed out valid.
    if (locale.code.empty() || FindLocale(locale.code)) return;
    // Each locale has its own allocation, so its address does not change when the list grows.
    m_Locales.push_back(std::make_unique<Locale>(std::move(locale)));
}

void LocalizationDatabase::SetString(std::string_view locale, std::string_view table, std::string_view entry,
                                     std::string text) {
    Set(m_Strings, locale, table, entry, std::move(text));
}

void LocalizationDatabase::SetAsset(std::string_view locale, std::string_view table, std::string_view entry,
                                    std::string assetName) {
    Set(m_Assets, locale, table, entry, std::move(assetName));
}

// The unique pointers make a database impossible to copy, so a caller has to move its own in and
// gives it up.
void LocalizationDatabase::Merge(LocalizationDatabase other) {
    // Ownership passes without moving the Locale itself, so its address holds. A locale whose code
    // is already listed stays in other and is destroyed with it.
    for (std::unique_ptr<Locale>& locale : other.m_Locales)
        if (!FindLocale(locale->code)) m_Locales.push_back(std::move(locale));
    // If both hold the same entry, "Hi" here and "Hello" in other, "Hello" remains; entries found
    // only here are untouched.
    MergeEntries(std::move(other.m_Strings), m_Strings);
    MergeEntries(std::move(other.m_Assets), m_Assets);
}

void LocalizationDatabase::Clear() {
    m_Locales.clear();
    m_Strings.clear();
    m_Assets.clear();
}

std::vector<const Locale*> LocalizationDatabase::Locales() const {
    std::vector<const Locale*> locales;
    for (const auto& locale : m_Locales) locales.push_back(locale.get());
    return locales;
}

const Locale* LocalizationDatabase::FindLocale(std::string_view code) const {
    for (const auto& locale : m_Locales)
        if (locale->code == code) return locale.get();
    return nullptr;
}

std::optional<std::string> LocalizationDatabase::FindString(std::string_view locale, std::string_view table,
                                                            std::string_view entry) const {
    return Find(m_Strings, locale, table, entry);
}

std::optional<std::string> LocalizationDatabase::FindAsset(std::string_view locale, std::string_view table,
                                                           std::string_view entry) const {
    return Find(m_Assets, locale, table, entry);
}

void LocalizationDatabase::Set(ByLocale& data, std::string_view locale, std::string_view table,
                               std::string_view entry, std::string value) {
    // Each [] creates the level it does not find, so the first text of a new locale also makes its
    // table.
    data[std::string(locale)][std::string(table)][std::string(entry)] = std::move(value);
}

void LocalizationDatabase::MergeEntries(ByLocale&& from, ByLocale& into) {
    for (auto& [locale, tables] : from)
        for (auto& [table, entries] : tables)
            for (auto& [entry, value] : entries) into[locale][table][entry] = std::move(value);
}

std::optional<std::string> LocalizationDatabase::Find(const ByLocale& data, std::string_view locale,
                                                      std::string_view table, std::string_view entry) {
    // Uses find, as [] would insert empty levels on a miss. The maps' std::less<> lets it compare
    // a string_view directly, without building a string.
    auto byLocale = data.find(locale);
    if (byLocale == data.end()) return std::nullopt;
    auto byTable = byLocale->second.find(table);
    if (byTable == byLocale->second.end()) return std::nullopt;
    auto byEntry = byTable->second.find(entry);
    if (byEntry == byTable->second.end()) return std::nullopt;
    // Returns a copy, so later changes to the tables do not affect it. An entry with an empty text
    // counts as found, unlike nullopt.
    return byEntry->second;
}

}  // namespace engine

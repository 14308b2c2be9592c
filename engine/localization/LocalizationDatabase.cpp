#include "engine/localization/LocalizationDatabase.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

using Json = nlohmann::json;

template <class ByLocale>
void MergeTables(const Json& section, ByLocale& target) {
    ByLocale parsed;
    for (const auto& [locale, tables] : section.items())
        for (const auto& [table, entries] : tables.items())
            for (const auto& [entry, value] : entries.items())
                parsed[locale][table][entry] = value.template get<std::string>();
    for (auto& [locale, tables] : parsed)
        for (auto& [table, entries] : tables)
            for (auto& [entry, value] : entries) target[locale][table][entry] = std::move(value);
}

}  // namespace

bool LocalizationDatabase::LoadJson(std::string_view json, std::string_view source) {
    std::vector<Locale> locales;
    ByLocale strings = m_Strings;
    ByLocale assets = m_Assets;
    try {
        const Json document = Json::parse(json);
        if (!document.is_object()) {
            Debug::LogError("Localisation tables in " + std::string(source) + " are not a JSON object.");
            return false;
        }
        if (document.contains("locales"))
            for (const Json& locale : document.at("locales"))
                locales.push_back(
                    {locale.at("code").get<std::string>(), locale.value("name", std::string())});
        if (document.contains("strings")) MergeTables(document.at("strings"), strings);
        if (document.contains("assets")) MergeTables(document.at("assets"), assets);
    } catch (const std::exception& e) {
        Debug::LogError("Localisation tables could not be read from " + std::string(source) + ": " +
                        e.what());
        return false;
    }
    for (Locale& locale : locales)
        if (!locale.code.empty() && !FindLocale(locale.code))
            m_Locales.push_back(std::make_unique<Locale>(locale));
    m_Strings = std::move(strings);
    m_Assets = std::move(assets);
    return true;
}

bool LocalizationDatabase::LoadFolder(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".json") files.push_back(item.path());
    if (error) {
        Debug::LogError("Localisation folder could not be read: " + folder);
        return false;
    }
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const auto& file : files) {
        ok = LoadJson(ReadTextFile(file).value_or(""), file.filename().string()) && ok;
    }
    return ok;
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

std::optional<std::string> LocalizationDatabase::Find(const ByLocale& data, std::string_view locale,
                                                      std::string_view table, std::string_view entry) {
    auto byLocale = data.find(locale);
    if (byLocale == data.end()) return std::nullopt;
    auto byTable = byLocale->second.find(table);
    if (byTable == byLocale->second.end()) return std::nullopt;
    auto byEntry = byTable->second.find(entry);
    if (byEntry == byTable->second.end()) return std::nullopt;
    return byEntry->second;
}

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Event.h"
#include "engine/localization/Locale.h"
#include "engine/localization/LocalizationDatabase.h"
#include "engine/localization/LocalizedVariables.h"

namespace engine {

// The localisation service: available and selected locale, string lookups with named variables, and
// localised assets. Initialisation runs the tables loader and selects the system's locale (else the
// first one) when none is selected yet; that selection counts as a change.
class LocalizationSettings {
public:
    // Fills the database with the game's tables; false when some could not be read.
    using TablesLoader = std::function<bool(LocalizationDatabase&)>;

    // What the initialisation runs first; unset means only the tables added by hand.
    static void SetTablesLoader(TablesLoader loader);
    static LocalizationDatabase& Database();
    // Starts the initialisation once; it finishes at the next frame start.
    static AsyncOperationHandle<void> InitializationOperation();

    static std::vector<const Locale*> AvailableLocales();
    static const Locale* GetLocale(std::string_view code);
    static const Locale* SelectedLocale();
    // Selects an available locale (or none); a change raises SelectedLocaleChanged once, then refreshes
    // every enabled string event.
    static void SetSelectedLocale(const Locale* locale);
    // Used when an entry is missing in the asked locale; the first available locale when unset.
    static void SetFallbackLocale(std::string code);
    static const Locale* FallbackLocale();
    // The string table of string events that name none.
    static void SetDefaultStringTable(std::string table);
    static const std::string& DefaultStringTable();

    // The entry's text in the locale (the selected one by default) with its variables filled in; a missing
    // entry reads "No translation found for '<entry>' in <table>".
    static std::string GetLocalizedString(std::string_view table, std::string_view entry,
                                          const LocalizedVariables& variables = {},
                                          const Locale* locale = nullptr);
    // The asset name of an asset-table entry, with the same fallback; none when missing.
    static std::optional<std::string> GetLocalizedAssetName(std::string_view table, std::string_view entry,
                                                            const Locale* locale = nullptr);
    // The asset by that name from Resources; null when either is missing.
    template <class T>
    static T* GetLocalizedAsset(std::string_view table, std::string_view entry,
                                const Locale* locale = nullptr) {
        const std::optional<std::string> name = GetLocalizedAssetName(table, entry, locale);
        return name ? Resources::Load<T>(*name) : nullptr;
    }

    static Event<const Locale*> SelectedLocaleChanged;

private:
    friend class LocalizeStringEvent;
    // Raised after SelectedLocaleChanged, so string events refresh once every listener has seen the change.
    static Event<> s_StringsChanged;
};

}  // namespace engine

/*
 * Chooses the current locale and looks up texts and asset names in the tables, trying the selected
 * locale first and the fallback second. Initialisation runs as a scheduled operation that loads
 * the tables and then picks a startup locale if none was selected. The state lives in one object
 * that an engine reset replaces. Changes of selection go through SetSelectedLocale, which checks
 * the locale and raises the events.
 */
#include "engine/localization/LocalizationSettings.h"

#include "engine/assets/OperationScheduler.h"
#include "engine/core/Engine.h"
#include "engine/localization/SystemLanguage.h"
#include "engine/log/Debug.h"

namespace engine {

Event<const Locale*> LocalizationSettings::SelectedLocaleChanged;
Event<> LocalizationSettings::s_StringsChanged;

namespace {

struct LocalizationState {
    LocalizationDatabase database;                    // tables loaded so far
    LocalizationSettings::TablesLoader tablesLoader;  // run by the initialisation
    std::shared_ptr<OperationState> init;             // the initialisation, once started
    // Points into database and does not own the locale, so it is valid only as long as the
    // database keeps its locales.
    const Locale* selected = nullptr;                 // the selected locale
    std::string fallbackCode;                         // locale of missing entries; first available when empty
    std::string defaultTable;                         // table of string events that name none
};

LocalizationState& State() {
    static LocalizationState state;
    // Installed once, with the first access to the state. The lambda can use state without
    // capturing it because it is static.
    static const bool installed = (Engine::AddResetHook([] {
                                       // Replaces the database and the selection together, so no
                                       // selection is left pointing at a locale of the old tables.
                                       // It also forgets the initialisation, so the next request
                                       // starts a new one.
                                       state = LocalizationState{};
                                       LocalizationSettings::SelectedLocaleChanged.Clear();
                                   }),
                                   true);
    (void)installed;
    return state;
}

// The system's locale when available (exact code, then its language, then a regional form of it),
// else the first available.
const Locale* StartupLocale() {
    const auto locales = LocalizationSettings::AvailableLocales();
    if (locales.empty()) return nullptr;
    const std::string system = SystemLanguage::LocaleCode();
    // Without a hyphen, find gives npos and substr keeps the whole code: "pt-BR" gives "pt", and
    // "pt" stays "pt".
    const std::string language = system.substr(0, system.find('-'));
    if (!system.empty()) {
        if (const Locale* exact = LocalizationSettings::GetLocale(system)) return exact;
        if (const Locale* plain = LocalizationSettings::GetLocale(language)) return plain;
        // For "pt-BR" with only "en" and "pt-PT" listed, the two lookups above fail and "pt-PT" is
        // taken here. The added hyphen stops "fi" from matching "fil".
        for (const Locale* locale : locales)
            if (locale->code.rfind(language + "-", 0) == 0) return locale;
    }
    return locales.front();
}

void LogException(const std::exception& e) {
    Debug::LogException(e);
}

}  // namespace

void LocalizationSettings::SetTablesLoader(TablesLoader loader) {
    State().tablesLoader = std::move(loader);
}
LocalizationDatabase& LocalizationSettings::Database() {
    return State().database;
}

AsyncOperationHandle<void> LocalizationSettings::InitializationOperation() {
    LocalizationState& s = State();
    // Later calls share the first operation, finished or not, so the loader does not run again
    // until a reset, even after a failure.
    if (!s.init) {
        s.init = OperationScheduler::Start("Localization", 1, 0, [](OperationState& op) {
            LocalizationState& state = State();
            // Having no loader counts as success, for tables that were put into the database
            // directly.
            const bool read = !state.tablesLoader || state.tablesLoader(state.database);
            // A locale selected before initialisation is kept. This runs even if reading failed,
            // and before the operation completes, so the change events are raised first. With no
            // locale listed it passes null, which changes nothing.
            if (!state.selected) SetSelectedLocale(StartupLocale());
            // A failed read is reported ahead of a missing locale, which may be just its
            // consequence.
            if (!read) {
                op.Fail("Localisation tables could not be read.");
            } else if (!state.selected) {
                op.Fail("No locale is available.");
            } else {
                op.Succeed({});
            }
        });
    }
    return AsyncOperationHandle<void>(s.init);
}

std::vector<const Locale*> LocalizationSettings::AvailableLocales() {
    return State().database.Locales();
}
const Locale* LocalizationSettings::GetLocale(std::string_view code) {
    return State().database.FindLocale(code);
}
const Locale* LocalizationSettings::SelectedLocale() {
    return State().selected;
}

void LocalizationSettings::SetSelectedLocale(const Locale* locale) {
    LocalizationState& s = State();
    // Compares addresses, not codes: a copy of a listed locale is refused, because the selection
    // must point into the database. Null is allowed and clears the selection.
    if (locale && GetLocale(locale->code) != locale) {
        Debug::LogError("Cannot select a locale that is not available: " + locale->code);
        return;
    }
    // Selecting the same locale again raises no events.
    if (locale == s.selected) return;
    // Stored before the events are raised, so listeners that look up a text already get the new
    // language.
    s.selected = locale;
    SelectedLocaleChanged.RaiseGuarded(LogException, locale);
    s_StringsChanged.RaiseGuarded(LogException);
}

void LocalizationSettings::SetFallbackLocale(std::string code) {
    // The code is not checked here, so it can be set before the tables are loaded. No event is
    // raised.
    State().fallbackCode = std::move(code);
}

const Locale* LocalizationSettings::FallbackLocale() {
    const LocalizationState& s = State();
    // A code that is set but not listed gives null; the first locale stands in only when no code
    // was set.
    if (!s.fallbackCode.empty()) return GetLocale(s.fallbackCode);
    const auto locales = AvailableLocales();
    return locales.empty() ? nullptr : locales.front();
}

void LocalizationSettings::SetDefaultStringTable(std::string table) {
    State().defaultTable = std::move(table);
}
const std::string& LocalizationSettings::DefaultStringTable() {
    return State().defaultTable;
}

std::string LocalizationSettings::GetLocalizedString(std::string_view table, std::string_view entry,
                                                     const LocalizedVariables& variables,
                                                     const Locale* locale) {
    const LocalizationDatabase& database = State().database;
    // This can still be null when nothing is selected; the lookup then relies on the fallback
    // alone.
    if (!locale) locale = SelectedLocale();
    std::optional<std::string> text;
    if (locale) text = database.FindString(locale->code, table, entry);
    // If "es" is selected and lacks the entry while the fallback "en" has "Hello", the result is
    // "Hello". A text already found is not replaced.
    if (const Locale* fallback = FallbackLocale(); !text && fallback)
        text = database.FindString(fallback->code, table, entry);
    if (!text) {
        std::string missing =
            "No translation found for '" + std::string(entry) + "' in " + std::string(table);
        Debug::LogWarning(missing);
        // The message itself is returned, so the gap shows up where the text would have been.
        // Variables are not applied to it.
        return missing;
    }
    return FormatLocalized(*text, variables);
}

std::optional<std::string> LocalizationSettings::GetLocalizedAssetName(std::string_view table,
                                                                       std::string_view entry,
                                                                       const Locale* locale) {
    const LocalizationDatabase& database = State().database;
    if (!locale) locale = SelectedLocale();
    std::optional<std::string> name;
    if (locale) name = database.FindAsset(locale->code, table, entry);
    if (const Locale* fallback = FallbackLocale(); !name && fallback)
        name = database.FindAsset(fallback->code, table, entry);
    // Unlike a missing text, a missing asset gives nullopt without a warning, and the caller
    // decides what to do.
    return name;
}

}  // namespace engine

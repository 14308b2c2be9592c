/*
 * Resolves a string-table entry to text and passes it to the virtual UpdateString, whose base
 * version raises OnUpdateString. Enabling subscribes RefreshString to the settings' strings event
 * and runs it once; disabling unsubscribes.
 */
#include "engine/localization/LocalizeStringEvent.h"

#include "engine/localization/LocalizationSettings.h"

namespace engine {

void LocalizeStringEvent::SetVariableReference(const std::string& name, std::string table, std::string entry) {
    // SetVariable does the reverse, so a name sits in one of the two maps only.
    m_Variables.erase(name);
    m_References[name] = {std::move(table), std::move(entry)};
}

void LocalizeStringEvent::RefreshString() {
    if (m_Entry.empty() || !LocalizationSettings::SelectedLocale()) return;
    const auto tableOrDefault = [](const std::string& table) -> const std::string& {
        return table.empty() ? LocalizationSettings::DefaultStringTable() : table;
    };
    if (m_References.empty()) {
        UpdateString(LocalizationSettings::GetLocalizedString(tableOrDefault(m_Table), m_Entry, m_Variables));
        return;
    }
    // References are resolved into a copy, so m_Variables keeps plain values only and the next
    // refresh looks each reference up again.
    LocalizedVariables variables = m_Variables;
    for (const auto& [name, reference] : m_References) {
        variables[name] = LocalizationSettings::GetLocalizedString(tableOrDefault(reference.table), reference.entry);
    }
    UpdateString(LocalizationSettings::GetLocalizedString(tableOrDefault(m_Table), m_Entry, variables));
}

void LocalizeStringEvent::OnEnable() {
    LocalizationSettings::s_StringsChanged.Add(this, &LocalizeStringEvent::RefreshString);
    // Catches up with locale changes raised while this was not subscribed.
    RefreshString();
}

void LocalizeStringEvent::OnDisable() {
    LocalizationSettings::s_StringsChanged.Remove(this, &LocalizeStringEvent::RefreshString);
}

void LocalizeStringEvent::UpdateString(const std::string& value) {
    OnUpdateString.Raise(value);
}

}  // namespace engine

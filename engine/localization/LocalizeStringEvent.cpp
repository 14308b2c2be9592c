#include "engine/localization/LocalizeStringEvent.h"

#include "engine/localization/LocalizationSettings.h"

namespace engine {

void LocalizeStringEvent::RefreshString() {
    if (m_Entry.empty() || !LocalizationSettings::SelectedLocale()) return;
    const std::string& table = m_Table.empty() ? LocalizationSettings::DefaultStringTable() : m_Table;
    UpdateString(LocalizationSettings::GetLocalizedString(table, m_Entry, m_Variables));
}

void LocalizeStringEvent::OnEnable() {
    LocalizationSettings::s_StringsChanged.Add(this, &LocalizeStringEvent::RefreshString);
    RefreshString();
}

void LocalizeStringEvent::OnDisable() {
    LocalizationSettings::s_StringsChanged.Remove(this, &LocalizeStringEvent::RefreshString);
}

void LocalizeStringEvent::UpdateString(const std::string& value) {
    OnUpdateString.Raise(value);
}

}  // namespace engine

/*
 * Keeps a pending language while the popup is open and applies it on confirmation. Activation of
 * the popup's element, listened for between OnEnable and OnDisable, loads the selected locale into
 * m_CurrentLocale, binds buttons to locales by position and scrolls to the current one. A tap
 * changes m_CurrentLocale and the marks; OnClick_OK commits it and releases the popup.
 */
#include "menus/Pickers/PopupLanguageManager.h"

#include <algorithm>

#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Debug.h"
#include "flow/ElementScripts/PopupLanguageElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Observer/FlowObservable.h"

namespace menus {

void PopupLanguageManager::OnEnable() {
    Travion::FlowObservable::Event<Travion::PopupLanguageElement>()->OnActive.Add(
        this, &PopupLanguageManager::OnActive);
}

void PopupLanguageManager::OnDisable() {
    Travion::FlowObservable::Event<Travion::PopupLanguageElement>()->OnActive.Remove(
        this, &PopupLanguageManager::OnActive);
}

void PopupLanguageManager::OnActive() {
    m_CurrentLocale = engine::LocalizationSettings::SelectedLocale();
    const std::vector<const engine::Locale*> locales = engine::LocalizationSettings::AvailableLocales();
    if (m_CurrentButton.size() < locales.size()) {
        engine::Debug::LogError("The language popup has " + std::to_string(m_CurrentButton.size()) +
                                " buttons for " + std::to_string(locales.size()) + " languages");
    }
    // The lists may differ in length, so pairing stops at the shorter; surplus locales get no
    // button.
    const size_t shown = std::min(m_CurrentButton.size(), locales.size());
    size_t selected = 0;
    for (size_t i = 0; i < shown; ++i) {
        if (LanguageButton* button = m_CurrentButton[i].Get()) button->SetUp(this, locales[i]);
        if (locales[i] == m_CurrentLocale) selected = i;
    }
    Redraw();
    if (m_ScrollRect) {
        // The first locale maps to 1 and the last to 0: index 1 of 5 gives 1 - 0.25 = 0.75. A
        // single locale is handled apart to avoid dividing by zero.
        const float position =
            locales.size() > 1 ? std::clamp(float(selected) / float(locales.size() - 1), 0.0f, 1.0f) : 0.0f;
        m_ScrollRect->SetVerticalNormalizedPosition(1.0f - position);
    }
}

void PopupLanguageManager::OnClickLanguage(const engine::Locale* locale) {
    m_CurrentLocale = locale;
    Redraw();
}

void PopupLanguageManager::OnClick_OK() {
    if (m_CurrentLocale && m_CurrentLocale != engine::LocalizationSettings::SelectedLocale()) {
        engine::LocalizationSettings::SetSelectedLocale(m_CurrentLocale);
    }
    Travion::GameCommand::Release<Travion::PopupLanguageElement>().Build();
}

void PopupLanguageManager::Redraw() {
    for (const engine::Ref<LanguageButton>& button : m_CurrentButton) {
        // A button that was not given a locale is skipped, so it cannot match a null
        // m_CurrentLocale.
        if (button && button->locale) button->OnValueChange(button->locale == m_CurrentLocale);
    }
}

}  // namespace menus

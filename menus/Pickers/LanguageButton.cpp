/*
 * Relays a tap on one language row to the popup manager and repaints the row when told whether it
 * is selected. SetUp has to come first, as a tap without a manager does nothing.
 */
#include "menus/Pickers/LanguageButton.h"

#include "engine/core/GameObject.h"
#include "menus/Pickers/PopupLanguageManager.h"

namespace menus {
namespace {
constexpr engine::Color kUnselected{68 / 255.0f, 116 / 255.0f, 160 / 255.0f, 1.0f};
}  // namespace

void LanguageButton::SetUp(PopupLanguageManager* manager, const engine::Locale* chosen) {
    m_Manager = manager;
    locale = chosen;
    if (m_CheckImage && m_Content) {
        // The x follows the label's width at this moment: a label 200 wide puts the tick at -100 -
        // 40 = -140.
        const engine::Vector2 at = m_CheckImage->anchoredPosition();
        m_CheckImage->SetAnchoredPosition({-m_Content->preferredWidth() / 2 - kTickGap, at.y});
    }
}

void LanguageButton::OnClick() {
    if (m_Manager) m_Manager->OnClickLanguage(locale);
}

void LanguageButton::OnValueChange(bool isSelected) {
    if (m_CheckImage) m_CheckImage->gameObject()->SetActive(isSelected);
    if (m_Content) m_Content->SetColor(isSelected ? engine::Color::white() : kUnselected);
}

}  // namespace menus
